// The coach screen in a real window (under Xvfb when there is no display), in
// a career started through the screens: a player dragged with the pointer
// from the selection list onto a position of the board is in the next
// match's line-up and on the ground, and a formation chosen on the Tactics
// page is the one the engine plays all through the next match. Each step
// leaves a screenshot in the folder given as the last argument.
#include "window_steps.h"
#include "tests/shell/side_players.h"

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
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/fwd.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
