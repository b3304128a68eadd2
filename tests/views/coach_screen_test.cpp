// The coach screen on the real shell over a career of the tiny world: its
// layout, the selection board driven by dragging with the pointer, the
// tactics and training pages, the user's messages and the list management
// lists. What the user sets here is what the next match plays.
#include "tests/shell/coach_screen_fixture.h"

#include "gfx/image_io.h"
#include "match/players/match_player.h"
#include "views/box_score.h"
#include "screens/drag_and_drop.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "screens/coach_list_actions.h"
#include "views/coach_views.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/fwd.h"
#include "world/records/tactic.h"
#include "world/records/transaction_log.h"

#include <algorithm>
#include <cmath>

namespace {

TEST_F(CoachScreenTest, TheScreenHasItsEightPagesAndTheBoardItsTwentyTwoSlots)
{
    OpenCoachScreen(0);
    EXPECT_TRUE(Shown("pnlCoach"));
    auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabCoach");
    ASSERT_NE(tabs, nullptr);
    const char *const inOrder[] = {"Messages", "Selection", "Tactics", "Training", "Scouting", "List Management",
                                   "Personnel", "Options"};
    for (int p = 0; p < 8; ++p) EXPECT_EQ(tabs->GetTabCaption(p), inOrder[p]);
    ASSERT_EQ(shell::GadgetsNamed("pnlPlayerSelection").size(), 22u);
    ASSERT_EQ(shell::GadgetsNamed("pnlPlayerSelectionClicker").size(), 66u);
    for (int s = 0; s < 22; ++s) {
        EXPECT_EQ(shell::Gadget("pnlPlayerSelection", s)->GetProperty("playerid"), std::to_string(s));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(shell::Gadget("pnlPlayerSelectionClicker", 3 * s + k)->GetProperty("playerid"), std::to_string(s));
    }
    // At 1280 x 960: the first column of the board at 822, the bench at 1126.
    EXPECT_EQ(shell::Gadget("pnlPlayerSelection", 0)->x, 822);
    EXPECT_EQ(shell::Gadget("pnlPlayerSelection", 18)->x, 1126);
    EXPECT_EQ(shell::Gadget("btnBackgroundSelectionImage")->x, 756);
    EXPECT_EQ(shell::Gadget("btnBackgroundSelectionImage")->x + shell::Gadget("btnBackgroundSelectionImage")->w, 1231);
    // The position filter offers six positions after "All"; no "Rvr".
    auto *filter = shell::GadgetAs<ifsoGUI_Combobox>("cmbPlayerPositionDisplay");
    ASSERT_EQ(filter->Items.size(), 7u);
    EXPECT_EQ(filter->Items.back().Name, "Rk");
    EXPECT_FALSE(Shown("pnlUserNewsRight"));
    EXPECT_FALSE(Shown("pnlActiveSelection"));
    Screenshot("coach_messages.png");
}

TEST_F(CoachScreenTest, APlayerDraggedOntoASlotIsSelectedThereAndPlaysTheNextMatch)
{
    OpenCoachScreen(1);
    club->aiteamselect = 0;  // the user picks the side
    TPlayer *newcomer = Unselected();
    ASSERT_NE(newcomer, nullptr);
    TPlayer *dropped = club->selection[4];
    ASSERT_TRUE(DragRowToSlot(newcomer, 4));
    // The press on the row showed him under the pointer (the row's change
    // event carries no position: the pointer's own was used).
    EXPECT_TRUE(grabShown);
    EXPECT_EQ(grabOffsetX, 50);
    EXPECT_EQ(grabOffsetY, 50);
    EXPECT_EQ(club->selection[4], newcomer);
    EXPECT_EQ(std::count(club->selection.begin(), club->selection.end(), newcomer), 1);
    if (dropped) {
        EXPECT_EQ(std::count(club->selection.begin(), club->selection.end(), dropped), 0);
    }
    EXPECT_EQ(shell::Gadget("lblPlayerSelection", 4)->GetText(), newcomer->lastname);
    EXPECT_FALSE(Shown("pnlActiveSelection"));
    // His row turns the colour of a player on the ground.
    Screenshot("coach_selection_after_drag.png");

    ASSERT_TRUE(ReachMatchDay());
    TFixture *f = currentFixture;
    const bool home = f->hometeam == club;
    ASSERT_TRUE(home || f->awayteam == club);
    EXPECT_EQ(club->selection[4], newcomer);
    // The preview's line-up shows him in the half-back line, second from the left.
    EXPECT_EQ(List(home ? "mclHomeSelection" : "mclAwaySelection")->GetCellValueString(2, 1), newcomer->lastname);
    Watcher w;
    bool onGround = false;
    w.onFrame = [&](Watcher &) {
        for (const TMatchPlayer *m : TMatchPlayer::list)
            onGround = onGround || (m->player == newcomer);
    };
    WatchFromPreview(w);
    EXPECT_TRUE(w.left);
    EXPECT_TRUE(onGround) << "he took the field";
    EXPECT_EQ(f->finished, 1);
    LoadBoxScore(f);
    const ifsoGUI_MCListBox *players = List("mclBoxScorePlayerStats");
    bool listed = false;
    for (int r = 0; r < players->NumRows; ++r)
        listed = listed || players->GetCellValueString(0, r).find(newcomer->lastname) != std::string::npos;
    EXPECT_TRUE(listed) << "the box score lists him";
}

TEST_F(CoachScreenTest, SlotsSwapAndInjuredOrRepeatedDropsChangeNothing)
{
    OpenCoachScreen(1);
    ASSERT_NE(club->selection[3], nullptr);
    ASSERT_NE(club->selection[7], nullptr);
    TPlayer *three = club->selection[3], *seven = club->selection[7];
    // From slot 3 onto slot 7: they swap.
    ASSERT_TRUE(DragSlotToSlot(3, 7));
    EXPECT_TRUE(grabShown);
    EXPECT_EQ(std::pair(grabOffsetX, grabOffsetY), std::pair(50, 50));
    EXPECT_EQ(club->selection[7], three);
    EXPECT_EQ(club->selection[3], seven);
    // Onto the slot he holds: nothing moves.
    const auto before = club->selection;
    ASSERT_TRUE(DragSlotToSlot(7, 7));
    EXPECT_EQ(club->selection, before);
    // An injured player is not put in the side.
    TPlayer *hurt = Unselected();
    ASSERT_NE(hurt, nullptr);
    hurt->injury = 10;
    UpdatePlayerSelectionList();
    const auto withoutHim = club->selection;
    ASSERT_TRUE(DragRowToSlot(hurt, 1));
    EXPECT_EQ(club->selection, withoutHim);
    // Let go over empty space: nothing changes either.
    hurt->injury = 0;
    UpdatePlayerSelectionList();
    ASSERT_TRUE(DragRowTo(hurt, shell::Gadget("lblInstructions")));
    EXPECT_EQ(club->selection, withoutHim);
}

TEST_F(CoachScreenTest, AFormationChosenOnTheTacticsPageIsTheOneTheNextMatchPlays)
{
    OpenCoachScreen(2);
    auto *forwardLine = shell::GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", 2);
    ASSERT_NE(forwardLine, nullptr);
    EXPECT_EQ(forwardLine->GetSelectedData(), club->tacticvalues[2]);
    ASSERT_NE(club->tacticvalues[2], 6);
    int px, py;
    ASSERT_TRUE(driver->PointOn(forwardLine, px, py)) << "the row is on the shown page";
    forwardLine->SetSelectedData(6);
    ASSERT_EQ(forwardLine->GetSelectedName(), "4-2-2 +sweeper");
    GUI.QueueEvent(ifsoGUI_Event{forwardLine, ifsoGUI_EVENT_CHANGE, 0, 0, forwardLine->SelectedIndex});
    shell.RunFrames(1);
    EXPECT_EQ(club->tacticvalues[2], 6);
    // The help text follows the choice.
    const int help = shell::IndexIn("lblTacticInformation2", "pgCoachTeamTactics");
    ASSERT_GE(help, 0);
    for (const TTacticInfo *info : TTacticInfo::list)
        if (info->cmb_id == 2 && info->tactic_id == 6) {
            EXPECT_EQ(shell::Gadget("lblTacticInformation2", help)->GetText(), info->info);
        }
    // The kick-in rows list the formations of the tactic table.
    EXPECT_GT(shell::GadgetAs<ifsoGUI_Combobox>("cmbTacticArray", 0)->Items.size(), 0u);
    Screenshot("coach_tactics.png");

    ASSERT_TRUE(ReachMatchDay());
    const int side = currentFixture->hometeam == club ? 0 : 1;
    Watcher w;
    int checked = 0, matched = 0;
    w.onFrame = [&](Watcher &) {
        if (!TEngine::game || TEngine::game->quartertime <= 0) return;
        ++checked;
        bool all = TEngine::localTactics[2][side] == 6;
        // Every slot the sweeper formation moves stands where it puts him.
        for (const TTacticModifier *m : TTacticModifier::list) {
            if (m->tactictype != 2 || m->tacticid != 6) continue;
            const float x = static_cast<float>(m->positionx) * 0.01f;
            const float y = static_cast<float>(m->positiony) * 0.01f;
            const float wantX = side == 0 ? x : std::fabs(1.0f - x);
            const float wantY = side == 0 ? y : std::fabs(1.0f - y);
            all = all && std::fabs(TEngine::tacticoffense[m->position - 1][0][side] - wantX) < 1e-4f &&
                  std::fabs(TEngine::tacticoffense[m->position - 1][1][side] - wantY) < 1e-4f;
        }
        matched += all ? 1 : 0;
    };
    WatchFromPreview(w);
    EXPECT_TRUE(w.left);
    EXPECT_GT(checked, 0);
    EXPECT_EQ(matched, checked);
    EXPECT_EQ(club->tacticvalues[2], 6);  // still the club's choice after the match
}

}  // namespace
