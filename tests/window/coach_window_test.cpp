// The coach screen in a real window (under Xvfb when there is no display), in
// a career started through the screens: a player dragged with the pointer
// from the selection list onto a position of the board is in the next
// match's line-up and on the ground, a formation chosen on the Tactics
// page is the one the engine plays all through the next match, the training
// chosen is kept through a day, a save and a load, and the box that keeps the
// computer from making the user's interchanges is what the engine reads. Each
// step leaves a screenshot in the folder given as the last argument.
#include "window_steps.h"
#include "saved_blocks.h"
#include "tests/shell/side_players.h"

#include "kit/check_box.h"
#include "kit/kit.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/tabber.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "shell/dispatch.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/fwd.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

class CoachWindowTest : public CareerWindowSteps {
protected:
    void StartSeededCareer()
    {
        ASSERT_NO_FATAL_FAILURE(StartCareer("Window Coach"));
        club = activeUserTeam;
    }
    void CoachPage(std::string_view caption)
    {
        Click("btnCoach");
        ASSERT_TRUE(Shown("pnlCoach"));
        ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", caption));
    }
    // Next Event until the advance stops at the preview of the club's match.
    void ContinueToPreview()
    {
        ASSERT_NO_FATAL_FAILURE(
            ContinueUntilReached([] { return currentFixture && Shown("pnlGame"); }, "the preview of the club's match"));
        ASSERT_TRUE(currentFixture->hometeam == club || currentFixture->awayteam == club);
    }
    TPlayer *Unselected() const { return FitPlayerOutsideTheSide(club); }
    // The training page's box of a day: the week's plan or the template.
    static ifsoGUI_Combobox *DayBox(bool week, int day)
    {
        return shell::GadgetAs<ifsoGUI_Combobox>(week ? "cmbTrainingWeekday" : "cmbTrainingUser", day);
    }
    // The user's club's two schedules, from the world, from the training
    // page (refilled) and from the club's block of the save file.
    struct Week {
        std::array<int, 7> plan{}, chosen{};
    };
    static Week Boxes()
    {
        Week w;
        for (int d = 0; d < 7; ++d) {
            w.plan[d] = DayBox(true, d)->IsShown() ? DayBox(true, d)->GetSelectedData() : activeUserTeam->trainingschedule[d];
            w.chosen[d] = DayBox(false, d)->GetSelectedData();
        }
        return w;
    }
    static Week Saved(int clubId)
    {
        const std::vector<SavedBlock> blocks =
            SavedBlocksWith(SavedBlocks(SavePath(gamename + ".sav"), "Team"), "id", std::to_string(clubId));
        Week w;
        if (blocks.size() != 1) return w;
        const std::vector<int> plan = SavedInts(blocks[0], "trainingschedule");
        const std::vector<int> chosen = SavedInts(blocks[0], "usertrainingschedule");
        for (size_t d = 0; d < 7 && d < plan.size() && d < chosen.size(); ++d) {
            w.plan[d] = plan[d];
            w.chosen[d] = chosen[d];
        }
        return w;
    }

    TTeam *club = nullptr;
};

TEST_F(CoachWindowTest, APlayerDraggedFromTheListOntoAPositionPlaysTheNextMatchThere)
{
    ASSERT_NO_FATAL_FAILURE(StartSeededCareer());
    // The user picks the side himself.
    ASSERT_NO_FATAL_FAILURE(CoachPage("Options"));
    if (club->aiteamselect == 1) {
        ASSERT_TRUE(driver->Tick(shell::Gadget("chkAISelect")));
        app.MainLoopFrame();
    }
    ASSERT_EQ(club->aiteamselect, 0);
    ASSERT_NO_FATAL_FAILURE(CoachPage("Selection"));
    TPlayer *newcomer = Unselected();
    ASSERT_NE(newcomer, nullptr);
    TPlayer *dropped = club->selection[4];

    // Press his row, carry him over the board and let go over the half-back slot.
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerSelection");
    ASSERT_NO_FATAL_FAILURE(DragRow(list, RowOfId(list, newcomer->id), shell::Gadget("pnlPlayerSelectionClicker", 3 * 4 + 2),
                                    [&](int step) {
                                        if (step != 2) return;
                                        EXPECT_TRUE(Shown("pnlActiveSelection")) << "he follows the pointer";
                                        Shot("dragging");
                                    }));
    EXPECT_FALSE(Shown("pnlActiveSelection"));
    EXPECT_EQ(club->selection[4], newcomer);
    EXPECT_EQ(std::count(club->selection.begin(), club->selection.end(), newcomer), 1);
    if (dropped) {
        EXPECT_EQ(std::count(club->selection.begin(), club->selection.end(), dropped), 0);
    }
    EXPECT_EQ(shell::Gadget("lblPlayerSelection", 4)->GetText(), newcomer->lastname);
    Shot("dropped");

    ASSERT_NO_FATAL_FAILURE(ContinueToPreview());
    TFixture *f = currentFixture;
    EXPECT_EQ(club->selection[4], newcomer);
    // The preview's line-up: the half-back line, second from the left.
    const bool home = f->hometeam == club;
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MCListBox>(home ? "mclHomeSelection" : "mclAwaySelection")->GetCellValueString(2, 1),
              newcomer->lastname);
    Shot("preview");
    bool onGround = false;
    PlayWatching([&] {
        for (const TMatchPlayer *m : TMatchPlayer::list) onGround = onGround || m->player == newcomer;
    });
    EXPECT_TRUE(onGround) << "he took the field";
    EXPECT_EQ(f->finished, 1);
    Shot("after_the_match");
}

TEST_F(CoachWindowTest, AFormationChosenOnTheTacticsPageIsWhatTheNextMatchPlays)
{
    ASSERT_NO_FATAL_FAILURE(StartSeededCareer());
    ASSERT_NO_FATAL_FAILURE(CoachPage("Tactics"));
    auto *forwardLine = shell::GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", 2);
    ASSERT_NE(forwardLine, nullptr);
    ASSERT_NE(club->tacticvalues[2], 6);
    ASSERT_NO_FATAL_FAILURE(Pick(forwardLine, "4-2-2 +sweeper"));
    EXPECT_EQ(club->tacticvalues[2], 6);
    Shot("tactics");

    ASSERT_NO_FATAL_FAILURE(ContinueToPreview());
    EXPECT_EQ(club->tacticvalues[2], 6);
    Shot("preview");
    const int side = currentFixture->hometeam == club ? 0 : 1;
    int checked = 0, matched = 0;
    PlayWatching([&] {
        if (!TEngine::game || TEngine::game->quartertime <= 0) return;
        ++checked;
        matched += TEngine::localTactics[2][side] == 6;
    });
    EXPECT_GT(checked, 0);
    EXPECT_EQ(matched, checked) << "the sweeper formation all through the match";
    Shot("after_the_match");
}

// After interchanges the live screen's Interchange page, opened at a break,
// shows each slot's player as he is now (the bench as the sideline has it)
// with his fatigue.
TEST_F(CoachWindowTest, TheInterchangePageShowsTheSlotsAsTheyAreAfterAnInterchange)
{
    ASSERT_NO_FATAL_FAILURE(StartSeededCareer());
    ASSERT_NO_FATAL_FAILURE(ContinueToPreview());
    const int side = currentFixture->hometeam == club ? 0 : 1;
    auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    ASSERT_NE(pages, nullptr);
    enum { kWaiting, kOpened, kChecked, kShot } step = kWaiting;
    int quarter = 0, clock = 0, slotsChecked = 0;
    PlayWatching([&] {
        const TEngine *g = TEngine::game;
        if (!g || step == kShot) return;
        if (step == kWaiting) {
            // A break after the club has made interchanges: the user opens the page.
            if (TEngine::gamepaused != 1 || g->quartertime <= 0 || g->stats_interchanges[side] == 0) return;
            EXPECT_NE(pages->GetCurrentTab(), 3);
            EXPECT_TRUE(driver->SwitchTab(pages, "Interchange"));
            quarter = g->quarter;
            clock = g->quartertime;
            step = kOpened;
            return;
        }
        if (step == kOpened) {
            // The page's change has been handled; no tick has run since.
            step = kChecked;
            EXPECT_EQ(g->quarter, quarter);
            EXPECT_EQ(g->quartertime, clock);
            for (const TMatchPlayer *m : TMatchPlayer::list) {
                if (m->teamid != side || m->id < 0 || m->id > 21) continue;
                ++slotsChecked;
                EXPECT_EQ(shell::Gadget("lblPlayerInterchange", m->id)->GetText(), m->lastname) << "slot " << m->id;
                EXPECT_EQ(shell::Gadget("lblPlayerInterchangeFatigue", m->id)->GetText(),
                          std::to_string(m->fatigue / 100000) + "%")
                    << "slot " << m->id;
            }
            // The user looks at the page a while before playing on.
            TEngine::gamepaused = 1;
            return;
        }
        PlayShot("interchange_page");
        step = kShot;
    });
    EXPECT_EQ(step, kShot) << "no break after an interchange of the club";
    EXPECT_GE(slotsChecked, 18);
}

// A day of this week's training and a day of the training template chosen
// on the Training page are the club's at once, and stay so through a
// refresh, a day, a save and a load; the template is the club's week from
// the next Sunday on.
TEST_F(CoachWindowTest, TheTrainingChosenIsKeptThroughADayASaveAndALoad)
{
    ASSERT_NO_FATAL_FAILURE(StartSeededCareer());
    ASSERT_EQ(club->aitraining, 0) << "the user's coach runs the training";
    ASSERT_NO_FATAL_FAILURE(CoachPage("Training"));
    // Saturday of the week (the career starts on a Wednesday, and no match
    // is near) to Recovery, Sunday of the template to Positional.
    ASSERT_TRUE(DayBox(true, 6)->IsShown());
    ASSERT_NE(club->trainingschedule[6], 8);
    ASSERT_NE(club->usertrainingschedule[0], 7);
    ASSERT_NO_FATAL_FAILURE(Pick(DayBox(true, 6), "Recovery"));
    ASSERT_NO_FATAL_FAILURE(Pick(DayBox(false, 0), "Positional"));
    Week expected;
    expected.plan = club->trainingschedule;
    expected.chosen = club->usertrainingschedule;
    EXPECT_EQ(expected.plan[6], 8);
    EXPECT_EQ(expected.chosen[0], 7);
    Shot("training_chosen");

    ASSERT_NO_FATAL_FAILURE(CoachPage("Training"));  // the coach screen refilled
    EXPECT_EQ(Boxes().plan, expected.plan);
    EXPECT_EQ(Boxes().chosen, expected.chosen);

    ContinueUntil("Tomorrow");
    ASSERT_EQ(currentDay, 2);
    ASSERT_NO_FATAL_FAILURE(CoachPage("Training"));
    EXPECT_EQ(club->trainingschedule, expected.plan);
    EXPECT_EQ(club->usertrainingschedule, expected.chosen);
    EXPECT_EQ(Boxes().plan, expected.plan);
    EXPECT_EQ(Boxes().chosen, expected.chosen);

    const int clubId = club->id;
    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    EXPECT_EQ(Saved(clubId).plan, expected.plan);
    EXPECT_EQ(Saved(clubId).chosen, expected.chosen);
    ASSERT_NE(activeUserTeam, nullptr);
    ASSERT_EQ(activeUserTeam->id, clubId);
    club = activeUserTeam;
    EXPECT_EQ(club->trainingschedule, expected.plan);
    EXPECT_EQ(club->usertrainingschedule, expected.chosen);
    ASSERT_NO_FATAL_FAILURE(CoachPage("Training"));
    EXPECT_EQ(Boxes().plan, expected.plan);
    EXPECT_EQ(Boxes().chosen, expected.chosen);
    Shot("training_loaded");

    // Sunday: the week is planned from the template.
    for (int day = 0; day < 7 && GetWeekday(currentYear, currentDay) != 0; ++day) ContinueUntil("Tomorrow");
    ASSERT_EQ(GetWeekday(currentYear, currentDay), 0);
    EXPECT_EQ(club->trainingschedule, expected.chosen);
}

// The box that keeps the computer from changing the user's side is what the
// engine reads: ticked at a break it stops the side's interchanges, and it
// stays ticked, and read so, after a load and in a new career.
TEST_F(CoachWindowTest, TheManualInterchangeBoxAndTheEngineAgreeAfterALoadAndANewGame)
{
    ASSERT_NO_FATAL_FAILURE(StartSeededCareer());
    auto *box = shell::GadgetAs<ifsoGUI_CheckBox>("chkManualInterchanges");
    auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(box->GetChecked(), 0);
    EXPECT_EQ(manualInterchanges, 0);
    ASSERT_NO_FATAL_FAILURE(ContinueToPreview());
    const int side = currentFixture->hometeam == club ? 0 : 1;
    enum { kWaiting, kOpened, kTicked, kChecked } step = kWaiting;
    int atTick = -1, atEnd = -1;
    PlayWatching([&] {
        const TEngine *g = TEngine::game;
        if (!g) return;
        atEnd = g->stats_interchanges[side];
        if (step == kChecked) return;
        if (step == kWaiting) {
            // The first quarter break: the user opens the Actions page.
            if (TEngine::gamepaused != 1 || g->quartertime <= 0 || Shown("btnMatchExit")) return;
            EXPECT_TRUE(driver->SwitchTab(pages, "Actions"));
            step = kOpened;
        } else if (step == kOpened) {
            EXPECT_TRUE(driver->Tick(box));
            atTick = g->stats_interchanges[side];
            step = kTicked;
        } else {
            EXPECT_EQ(box->GetChecked(), 1);
            EXPECT_EQ(manualInterchanges, 1);
            PlayShot("manual_interchanges");
            step = kChecked;
        }
        // The user stays at the break until the box is ticked.
        TEngine::gamepaused = 1;
    });
    ASSERT_EQ(step, kChecked) << "no break in the match";
    EXPECT_EQ(atEnd, atTick) << "the computer changed the user's side after the box was ticked";

    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    EXPECT_EQ(box->GetChecked(), 1);
    EXPECT_EQ(manualInterchanges, 1) << "the engine reads the box as it is after a load";
    Click("btnMainExit");
    ASSERT_NO_FATAL_FAILURE(StartCareer("Window Coach Again"));
    EXPECT_EQ(box->GetChecked(), 1);
    EXPECT_EQ(manualInterchanges, 1) << "the engine reads the box as it is in a new career";
}

}  // namespace
