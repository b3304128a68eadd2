/*
 * Moves the drag panel with the pointer while button 1 is held and, on release, drops onto the
 * gadget beneath it. dragMode 1 to 10 means a drag is running; it is cleared after the drop, which
 * still reads it.
 */
#include "kit/kit.h"
#include "shell/app.h"
#include "shell/layout.h"
#include "shell/player_drag.h"
#include "shell/shell_state.h"

namespace shell {

void DropDraggedPlayer()
{
    ifsoGUI_Base *panel = Gadget("pnlActiveSelection");
    // The floating panel lies under the pointer: look beneath it.
    const int shown = panel ? panel->Visible : 0;
    if (panel) panel->SetVisible(0);
    const ifsoGUI_Base *under = GUI.FindGadgetAt(GUI.MouseX(), GUI.MouseY());
    if (panel) panel->SetVisible(shown);
    DropOnTradeOrDraft(dragMode, under);
}

void UpdateDragAndDrop()
{
    if (dragMode < 1 || dragMode > 10)
        return;
    ifsoGUI_Base *panel = Gadget("pnlActiveSelection");
    if (panel) panel->Move(GUI.MouseX() - 50, GUI.MouseY() - 50);
    if (GUI.MouseButtonDown(1))
        return;
    // Hidden before the drop, so DropDraggedPlayer saves 0 as the panel's state and leaves it
    // hidden.
    if (panel) panel->SetVisible(0);
    DropDraggedPlayer();
    dragMode = 0;
}

}  // namespace shell
