// The score map and the heat map of the live match screen, the box score's
// player order and the preview's prediction.
#include "match_views_fixture.h"

#include "common/frontend.h"
#include "common/lookup_tables.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "views/box_score.h"
#include "views/heat_map.h"
#include "views/live_match.h"
#include "views/match_preview.h"
#include "views/score_map.h"
#include "world/records/fixture.h"
#include "world/records/game_stats.h"
#include "world/records/season_stats.h"

namespace {

// Appends one movement to the shared TMovementLog::list, which keeps the entry; the pointer
// returned is only a handle to it. An end of 0, 0 stands for a passage that has not finished.
TMovementLog *Passage(int side, int type, int sx, int sy, int ex, int ey)
{
    TMovementLog *m = TMovementLog::list.Create();
    m->pl_tm = side;
    m->disposalType = type;
    m->start_x = sx;
    m->start_y = sy;
    m->end_x = ex;
    m->end_y = ey;
    return m;
}

// Each passage but the first two breaks one condition for a home marker, so a wrong filter shows
// up as an extra point. Markers come from the start of a passage; its end only decides whether it
// counts.
TEST_F(MatchViewsTest, HeatMapMarksTheStartOfFinishedDisposalsOfTheChosenKind)
{
    Passage(0, 1, 10, 10, 30, 30);  // a kick
    Passage(0, 2, 20, 10, 25, 15);  // a handball
    // Only end_x is 0 here, and that is enough to keep the kick out of the expected markers.
    Passage(0, 1, 40, 40, 0, 50);   // ended on the boundary line
    Passage(0, -1, 50, 50, 60, 60); // a possession gained
    Passage(0, 1, 60, 60, 0, 0);    // still open
    Passage(1, 1, 70, 70, 80, 80);  // the other club's
    using Markers = std::vector<std::pair<int, int>>;
    EXPECT_EQ(DisposalMarkers(0, 1), (Markers{{55, 35}}));  // 10 x 5 + 30 - 25, 10 x 4 + 20 - 25
    // Handball start 20, 10 gives 20 x 5 + 30 - 25 = 105 and 10 x 4 + 20 - 25 = 35.
    EXPECT_EQ(DisposalMarkers(0, 2), (Markers{{105, 35}}));
    // Kind 3 takes kicks and handballs together, but still not the possession gained, whose type
    // is -1.
    EXPECT_EQ(DisposalMarkers(0, 3).size(), 2u);
    EXPECT_EQ(DisposalMarkers(1, 3).size(), 1u);

    auto *type = shell::GadgetAs<ifsoGUI_Combobox>("cmbMatchStatType");
    auto *club = shell::GadgetAs<ifsoGUI_Combobox>("cmbPlayerStatType");
    SetupMatchScreen(game);
    type->SetSelectedData(1);
    EXPECT_TRUE(ChosenHeatMapMarkers().empty());  // the score map stands alone
    type->SetSelectedData(3);
    EXPECT_EQ(ChosenHeatMapMarkers().size(), 1u);
    club->SetSelectedData(1);
    // At the pitch picture's own scale now.
    const int x = static_cast<int>(70.0f * game->gamewidth) + game->gamewidthoffset - 25;
    // The product is cut to a whole number before the offset is added and the 25 taken off, so the
    // expected value has to round in that same order.
    const int y = static_cast<int>(70.0f * game->gameheight) + game->gameheightoffset - 25;
    EXPECT_EQ(ChosenHeatMapMarkers(), (Markers{{x, y}}));
}

TEST_F(MatchViewsTest, ScoreLabelsTakeTheClubColoursAndStayWithTheLastMatch)
{
    // The last argument, 9, is the number the score label shows.
    TMatchPlayer *kicker = OnGround(1, 12, 0, 0, 9);
    TMatchPlayer::lastkicked = kicker;
    // AddScore is not given a place, so the position has to be in game before each call. The
    // second score changes only the x and keeps y at 30.
    game->poslogx = 20;
    game->poslogy = 30;
    TScoreLog::AddScore(kicker, 1);
    game->poslogx = 40;
    TScoreLog::AddScore(kicker, 2);
    SetMatchViewMode(2);
    // An assertion that ends the test here, since labels[0] and labels[1] are read below.
    ASSERT_EQ(ShownScoreLabels(), 2);
    const auto &labels = shell::GadgetsNamed("lblScoreLog");
    EXPECT_EQ(labels[0]->GetText(), "9");
    EXPECT_EQ(labels[0]->x, 20 * 5 + 30 - 12);
    EXPECT_EQ(labels[0]->y, 30 * 4 + 20 - 12);
    // A goal in the club's colours, a behind in the same two swapped.
    EXPECT_EQ(labels[0]->Color.b, 0x5C);
    EXPECT_EQ(labels[0]->TextColor.r, 0xFF);
    EXPECT_EQ(labels[1]->Color.r, 0xFF);
    EXPECT_EQ(labels[1]->TextColor.b, 0x5C);

    // After the match the labels go, the score log stays until the next match.
    FE().RemoveScoreMapLabels();
    EXPECT_EQ(ShownScoreLabels(), 0);
    EXPECT_EQ(TScoreLog::list.Count(), 2u);
    SetMatchViewMode(2);
    EXPECT_EQ(ShownScoreLabels(), 2);
    // The next match's empty log shows no label, and makes none.
    TScoreLog::ClearItems();
    SetMatchViewMode(2);
    EXPECT_EQ(ShownScoreLabels(), 0);
    // Both label gadgets still exist though none is shown: they are hidden and kept rather than
    // destroyed.
    EXPECT_EQ(shell::GadgetsNamed("lblScoreLog").size(), 2u);
}

// Builds one player's line for week 90 of 2021, the same week and year as the fixture in the box
// score test. The record is returned so that a caller can move it to another week.
TGameStats *GameRecord(TTeam *club, const char *last, int goals, int kicks)
{
    TGameStats *g = TGameStats::New();
    TPlayer *p = TPlayer::New();
    p->firstname = "A";
    p->lastname = last;
    g->player = p;
    g->team = club->id;
    g->teamabbr = club->abbr;
    g->week = 90;
    g->year = 2021;
    g->goals = goals;
    g->kicks = kicks;
    return g;
}

TEST_F(MatchViewsTest, BoxScoreHeadersReorderThePlayers)
{
    TFixture *f = TFixture::New();
    f->hometeam = home;
    f->awayteam = away;
    f->week = 90;
    f->year = 2021;
    // The figures run on from quarter to quarter, so the last pair is the final score: 4 goals and
    // 2 behinds, 4 x 6 + 2 = 26.
    f->homegoals = {1, 2, 3, 4};
    f->homebehinds = {0, 1, 1, 2};
    f->homescore = 26;
    GameRecord(home, "First", 1, 9);
    GameRecord(away, "Second", 3, 2);
    GameRecord(home, "Third", 3, 5);
    // Has the most goals of all, so it would head the list if the week were ignored.
    GameRecord(away, "Other day", 9, 9)->week = 91;
    LoadBoxScore(f);
    const auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclBoxScorePlayerStats");
    // Three of the four records remain, as the one from week 91 is left out.
    ASSERT_EQ(players->NumRows, 3);
    // Cells are addressed by column, then row: column 4 holds the home side's last quarter.
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MCListBox>("mclBoxScoreScore")->GetCellValueString(4, 0), "4.2");
    // No club statistics for the game: the list is empty, the rest is there.
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MCListBox>("mclBoxScoreMatchStats")->NumRows, 0);

    TSeasonStats::sorttype = 4;  // kicks
    // Row -2 marks a click on the header, here column 6. The event is only queued, and the list is
    // reordered when MainLoopFrame runs.
    GUI.QueueEvent({shell::Gadget("mclBoxScorePlayerStats"), ifsoGUI_EVENT_CLICK, 6, -2, 0});  // "Goals"
    shell.MainLoopFrame();
    // Second and Third both have 3 goals. Third has more kicks, 5 against 2, yet stays behind, so
    // kicks do not break the tie.
    EXPECT_EQ(players->GetCellValueString(0, 0), "A Second");  // equal goals keep their order
    EXPECT_EQ(players->GetCellValueString(0, 1), "A Third");
    EXPECT_EQ(players->GetCellValueString(0, 2), "A First");
    GUI.QueueEvent({shell::Gadget("mclBoxScorePlayerStats"), ifsoGUI_EVENT_CLICK, 0, -2, 0});  // "Player"
    shell.MainLoopFrame();
    EXPECT_EQ(players->GetCellValueString(0, 0), "A First");  // by the season code: kicks
    EXPECT_EQ(TSeasonStats::sorttype, 4);
    EXPECT_EQ(TGameStats::sorttype, 0);
}

TEST_F(MatchViewsTest, PredictionOfTwoEqualSidesFavoursTheHomeClubByNothing)
{
    // Equal sides give a margin of 0, the first entry of winChanceByMargin. The expected text
    // reads the table itself, so it follows a change of the figures there.
    EXPECT_EQ(PreviewPredictionText(home, away),
              "Prediction: Northside " + std::to_string(winChanceByMargin[0]) +
                  "%  Official betting line: Northside by 0");
    EXPECT_EQ(PreviewWeatherText(5), "Roof Closed");
    EXPECT_EQ(PreviewWeatherText(6), "");
    EXPECT_EQ(PreviewWeatherText(-1), "");
    // The bench's last three count nine tenths.
    TPlayer *p = TPlayer::New();
    p->marking = 50;
    p->skill = 61;
    home->selection[19] = p;
    // Marking and skill add up to 50 + 61 = 111, and nine tenths of that is 99.9, cut down to 99.
    EXPECT_EQ(PreviewSideStrength(home), 99);
    home->selection[18] = p;
    // Slot 18 is just before the reduced ones and counts in full: 111 + 99 = 210. The same player
    // in two slots is counted twice.
    EXPECT_EQ(PreviewSideStrength(home), 210);
}

TEST_F(MatchViewsTest, APreviewWithoutAnAwayClubFillsTheHomeHalfOnly)
{
    TFixture *f = TFixture::New();
    f->hometeam = home;
    f->weather = 6;
    f->temperature = 18;
    f->playoff = -1;
    currentFixture = f;
    // A marker text: it survives only if the update leaves the betting label alone, which it does
    // when there is no second club to compare.
    shell::GadgetAs<ifsoGUI_Label>("lblPreviewBetting")->SetCaption("before");
    UpdateMatchPreview();
    // The literal is split after the degree sign's two UTF-8 bytes because a hex escape takes in
    // every hex digit that follows, and C is one. Weather 6 has no text, so the line ends after
    // the comma.
    EXPECT_EQ(shell::Gadget("lblPreviewStadium")->GetText(), "Live from ,    Weather: 18\xC2\xB0" "C, ");
    EXPECT_EQ(shell::Gadget("lblPreviewBetting")->GetText(), "before");
    const auto *info = shell::GadgetAs<ifsoGUI_MCListBox>("mclPreviewHomeInfo");
    ASSERT_EQ(info->NumRows, 6);
    EXPECT_EQ(info->GetCellValueString(0, 1), "   No current form");
    EXPECT_EQ(info->GetCellValueString(0, 5), "   Non-competitive match today, no milestones");
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MCListBox>("mclPreviewAwayInfo")->NumRows, 0);
    // The fixture pointer is global, so it is cleared to keep this half-filled match out of later
    // tests.
    currentFixture = nullptr;
}

}  // namespace
