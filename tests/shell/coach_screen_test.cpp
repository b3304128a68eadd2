// The coach screen on the real shell over a career of the tiny world: its
// layout, the selection board driven by dragging with the pointer, the
// tactics and training pages, the user's messages and the list management
// lists. What the user sets here is what the next match plays.
#include "match_screen_fixture.h"

#include "gfx/image_io.h"
#include "match/players/match_player.h"
#include "views/box_score.h"
#include "shell/drag_and_drop.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "shell/panels.h"
#include "shell/screens/coach_list_actions.h"
#include "views/coach_views.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/tactic.h"
#include "world/records/transaction_log.h"

#include <algorithm>

namespace {

ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }

class CoachScreenTest : public MatchScreenTest {
protected:
    // A career at club 1, its coach screen open on the given page.
    void OpenCoachScreen(int page = 1)
    {
        StartCareer();
        club = activeUserTeam;
        ASSERT_NE(club, nullptr);
        shell::ShowCoachScreen();
        Page("tabCoach", page);
    }
    void Page(const char *tabber, int page)
    {
        shell::GadgetAs<ifsoGUI_Tabber>(tabber)->SetCurrentTab(page);
        shell.RunFrames(1);
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
    // The slot panel's invisible clicker, which takes the pointer.
    static ifsoGUI_Base *Slot(int s) { return shell::Gadget("pnlPlayerSelectionClicker", 3 * s + 2); }
    // The row of the selection list that shows the player, -1 none.
    static int RowOf(const TPlayer *p)
    {
        const ifsoGUI_MCListBox *list = List("mclPlayerSelection");
        for (int r = 0; r < list->NumRows; ++r)
            if (shell::RowId(list, r) == p->id) return r;
        return -1;
    }
    // Presses a row of the selection list and lets go over a slot, a frame
    // after each step as the main loop runs them.
    bool DragRowToSlot(const TPlayer *p, int slot) { return DragRowTo(p, Slot(slot)); }
    bool DragRowTo(const TPlayer *p, ifsoGUI_Base *target)
    {
        ifsoGUI_MCListBox *list = List("mclPlayerSelection");
        const int row = RowOf(p);
        if (row < 0) return false;
        list->SetTopItem(row);
        list->Refresh();
        shell.RunFrames(1);
        int lx, ly;
        list->AbsoluteRect(lx, ly);
        const int rowY = ly + list->BorderTop + (list->ShowColumnHeader ? list->ColHeadHeight : 0) +
                         (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2;
        return DragFromPoint(lx + 250, rowY, target);
    }
    bool DragFromPoint(int fx, int fy, ifsoGUI_Base *to)
    {
        int tx, ty;
        if (!driver->PointOn(to, tx, ty)) return false;
        Send(ifsoGUI_Input::MouseMove, fx, fy);
        Send(ifsoGUI_Input::MouseDown, fx, fy);
        shell.MainLoopFrame();
        for (int s = 1; s <= 4; ++s) {
            Send(ifsoGUI_Input::MouseMove, fx + (tx - fx) * s / 4, fy + (ty - fy) * s / 4);
            shell.MainLoopFrame();
        }
        Send(ifsoGUI_Input::MouseUp, tx, ty);
        shell.RunFrames(2);
        return dragMode == 0;
    }
    bool DragSlotToSlot(int from, int to)
    {
        int fx, fy;
        return driver->PointOn(Slot(from), fx, fy) && DragFromPoint(fx, fy, Slot(to));
    }
    static void Send(ifsoGUI_Input::Kind kind, int x, int y)
    {
        ifsoGUI_Input in;
        in.kind = kind;
        in.x = x;
        in.y = y;
        in.button = 1;
        GUI.Input(in);
    }
    // A fit player of the club outside the side.
    TPlayer *Unselected() const
    {
        for (TPlayer *p : TPlayer::list)
            if (p->team == club && p->injury == 0 &&
                std::find(club->selection.begin(), club->selection.end(), p) == club->selection.end())
                return p;
        return nullptr;
    }
    TTeam *club = nullptr;
};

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

}  // namespace
