// The match preview, the live match screen and the box score on the real
// shell, over a career of the tiny world.
#include "tests/shell/match_screen_fixture.h"

#include "common/frontend.h"
#include "match/players/match_player.h"
#include "shell/gadgets/mclistbox.h"
#include "views/box_score.h"
#include "world/records/game_stats.h"
#include "world/records/player.h"

#include <array>

namespace {

// Drives a match day through the real gadgets and compares what the screens show with the fixture
// and club records behind them. Each test starts a career and advances to the match day, which
// leaves currentFixture set; a test that plays the match keeps that pointer first, because
// currentFixture is null once the match is over. One test watches the match and reads the box
// score back, and another plays the same seed with and without a frontend and compares the two
// results.
ifsoGUI_MCListBox *MatchListNamed(const char *name) { return shell::GadgetAs<ifsoGUI_MCListBox>(name); }

TEST_F(MatchScreenTest, TheAdvanceStopsAtThePreviewWithBothLineUps)
{
    StartCareer();
    ASSERT_TRUE(ReachMatchDay());
    TFixture *f = currentFixture;
    EXPECT_TRUE(Shown("pnlGame", 0));
    EXPECT_FALSE(Shown("pnlMain"));
    EXPECT_EQ(simtodate, currentDay);
    for (auto [name, club] : {std::pair{"mclHomeSelection", f->hometeam}, std::pair{"mclAwaySelection", f->awayteam}}) {
        ifsoGUI_MCListBox *list = MatchListNamed(name);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->NumRows, 6) << name;
        for (int line = 0; line < 6; ++line)
            for (int k = 0; k < 3; ++k) {
                const TPlayer *p = club->selection[static_cast<size_t>(3 * line + k)];
                EXPECT_EQ(list->GetCellValueString(k + 1, line), p ? p->lastname : "") << name << line << k;
            }
    }
    const ifsoGUI_MCListBox *info = MatchListNamed("mclPreviewHomeInfo");
    ASSERT_GE(info->NumRows, 5);
    EXPECT_EQ(info->GetCellValueString(0, 0), "   FORM");
    EXPECT_EQ(info->GetCellValueString(0, 2), "   INJURIES AND SUSPENSIONS");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(shell::Gadget("lblPreviewStadium")->GetText().rfind("Live from ", 0), 0u);
    EXPECT_NE(shell::Gadget("lblPreviewBetting")->GetText().find("  Official betting line: "), std::string::npos);
    EXPECT_EQ(shell::Gadget("lblPreviewHomeTeam")->GetText(), f->hometeam->name + " " + f->hometeam->nickname);
}

TEST_F(MatchScreenTest, BackLeavesThePreviewForTheLastScreen)
{
    StartCareer();
    ASSERT_TRUE(ReachMatchDay());
    ASSERT_TRUE(ClickAndRun("btnPreviewBack"));
    EXPECT_EQ(currentFixture, nullptr);
    EXPECT_FALSE(Shown("pnlGame", 0));
    EXPECT_TRUE(Shown("pnlMain"));
}

TEST_F(MatchScreenTest, WatchPlaysToTheSirenAndTheBoxScoreAddsUp)
{
    StartCareer();
    ASSERT_TRUE(ReachMatchDay());
    TFixture *f = currentFixture;
    Watcher w;
    bool sawLiveScreen = false;
    w.onFrame = [&](Watcher &) {
        // Once true it stays true: the three panels must be up together in at least one frame, and
        // hiding them at the end does not undo it.
        sawLiveScreen = sawLiveScreen || (Shown("pnlMatchScoreBug") && Shown("pnlMatchRight") && Shown("pnlMatchLeft"));
    };
    WatchFromPreview(w);
    EXPECT_TRUE(w.left);
    EXPECT_TRUE(sawLiveScreen);
    EXPECT_EQ(f->finished, 1);
    EXPECT_EQ(currentFixture, nullptr);
    EXPECT_GE(w.homeScores.size() + w.awayScores.size(), 4u) << "the score changed during the match";
    if (shell::Gadget("pnlLeague")) {  // the league screen, once it is built
        EXPECT_TRUE(Shown("pnlLeague"));
    }
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_FALSE(Shown("pnlMatchRight"));

    LoadBoxScore(f);
    EXPECT_TRUE(Shown("pnlBoxScore"));
    const ifsoGUI_MCListBox *score = MatchListNamed("mclBoxScoreScore");
    ASSERT_EQ(score->NumRows, 2);
    EXPECT_EQ(score->GetCellValueString(5, 0), std::to_string(f->homescore));
    EXPECT_EQ(score->GetCellValueString(5, 1), std::to_string(f->awayscore));
    // Entry 3 is the last of four and serves as the full-match figure, so the entries are running
    // totals, not goals per quarter.
    EXPECT_EQ(score->GetCellValueString(4, 0),
              std::to_string(f->homegoals[3]) + "." + std::to_string(f->homebehinds[3]));

    // Every player's goals add up to his side's; the sides' team lists too.
    const ifsoGUI_MCListBox *players = MatchListNamed("mclBoxScorePlayerStats");
    ASSERT_EQ(players->NumRows, 44);
    int goals[2] = {0, 0};
    for (int row = 0; row < players->NumRows; ++row) {
        // Any row without the home abbreviation counts as away, so the two clubs must have
        // different abbreviations.
        const int side = players->GetCellValueString(1, row) == f->hometeam->abbr ? 0 : 1;
        goals[side] += players->GetCellValueInt(6, row);
    }
    EXPECT_EQ(goals[0], f->homegoals[3]);
    EXPECT_EQ(goals[1], f->awaygoals[3]);
    const ifsoGUI_MCListBox *stats = MatchListNamed("mclBoxScoreMatchStats");
    ASSERT_EQ(stats->NumRows, 15);
    EXPECT_EQ(stats->GetCellValueString(1, 0), "Kicks");
    int kicks[2] = {0, 0};
    for (int row = 0; row < players->NumRows; ++row)
        kicks[players->GetCellValueString(1, row) == f->hometeam->abbr ? 0 : 1] += players->GetCellValueInt(2, row);
    // The label sits in the middle column here, with home in column 0 and away in column 2.
    EXPECT_EQ(stats->GetCellValueInt(0, 0), kicks[0]);
    EXPECT_EQ(stats->GetCellValueInt(2, 0), kicks[1]);
}

}  // namespace

namespace {

// Holds copies and club ids instead of pointers, so a result can be compared with one from a
// career started later.
struct Played {
    int week = 0, home = 0, away = 0;
    int homescore = 0, awayscore = 0;
    std::array<int, 4> homegoals{}, awaygoals{}, homebehinds{}, awaybehinds{};
    bool operator==(const Played &) const = default;
};

Played ResultOf(const TFixture &f)
{
    // The order must follow the members of Played; swapped scores would still compile.
    return {f.week, f.hometeam->id, f.awayteam->id, f.homescore, f.awayscore,
            f.homegoals, f.awaygoals, f.homebehinds, f.awaybehinds};
}

// The same match watched on the live screen and played with no screen at all
// (the same engine, the same seeds) ends the same: watching changes nothing
// but the pace, whatever the screens do between the ticks.
TEST_F(MatchScreenTest, WatchingChangesNothingButThePace)
{
    for (uint32_t seed : {7u, 11u}) {
        StartCareer(seed);
        ASSERT_TRUE(ReachMatchDay());
        Watcher w;
        w.onFrame = [](Watcher &me) {
            // Look at every view while the match runs.
            static const char *const kViews[] = {"btnMatchPlayerStats", "btnMatchScoringChart",
                                                 "btnMatchTeamTactics", "btnMatchShowPitch"};
            GUI.QueueEvent({shell::Gadget(kViews[me.frames % 4]), ifsoGUI_EVENT_CLICK, 0, 0, 0});
        };
        TFixture *watched = currentFixture;
        WatchFromPreview(w);
        ASSERT_TRUE(w.left);
        ASSERT_EQ(watched->finished, 1);
        const Played onScreen = ResultOf(*watched);

        StartCareer(seed);
        ASSERT_TRUE(ReachMatchDay());
        TFixture *unseen = currentFixture;
        // Removed only after the match day is reached, so both runs get there the same way.
        SetFrontend(nullptr);  // no screen: no frames, no waiting
        AdvanceDay();
        ASSERT_EQ(unseen->finished, 1);
        EXPECT_EQ(ResultOf(*unseen), onScreen) << "seed " << seed;
        // Two scoreless results would be equal too, so this shows that something was played.
        EXPECT_GT(onScreen.homescore + onScreen.awayscore, 0);
        shell.ShutDown();
        Start();
    }
}

}  // namespace
