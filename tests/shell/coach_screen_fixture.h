#pragma once
// The coach screen on the real shell over a career of the tiny world, with
// the pointer driven as a user drives it: rows and slots pressed, dragged
// and let go over their targets.
#include "match_screen_fixture.h"
#include "side_players.h"

#include "gfx/image_io.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/view_updaters.h"
#include "world/records/player.h"

#include <algorithm>
#include <filesystem>

class CoachScreenTest : public MatchScreenTest {
protected:
    static ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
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
        // Where the floating panel stood after the press, from the press's point.
        const ifsoGUI_Base *panel = shell::Gadget("pnlActiveSelection");
        grabShown = panel->IsShown();
        grabOffsetX = fx - panel->x;
        grabOffsetY = fy - panel->y;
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
    TPlayer *Unselected() const { return FitPlayerOutsideTheSide(club); }
    TTeam *club = nullptr;
    bool grabShown = false;
    int grabOffsetX = 0, grabOffsetY = 0;
};

