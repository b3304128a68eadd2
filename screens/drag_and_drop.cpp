/*
 * Carries one mouse drag at a time from its start to its drop. StartDrag records the mode and the
 * player's id in the shared shell state and shows the floating panel; UpdateDragAndDrop, called
 * every frame, moves that panel until the button is released, then drops. The drop finds the
 * gadget under the pointer and lets the mode and that gadget decide what changes. A mode outside
 * the DragMode range, such as 0, means that no drag is running.
 */
#include "screens/drag_and_drop.h"

#include "kit/kit.h"
#include "shell/app.h"
#include "shell/layout.h"
#include "screens/player_drag.h"
#include "shell/shell_state.h"
#include "views/coach_views.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace shell {

namespace {
constexpr int kLongTermList = 56;
constexpr int kGrab = 50;  // the panel's corner from the pointer

ifsoGUI_Base *DragPanel() { return Gadget("pnlActiveSelection"); }

void FollowPointer()
{
    if (ifsoGUI_Base *panel = DragPanel())
        panel->Move(GUI.MouseX() - kGrab, GUI.MouseY() - kGrab);
}

// Several gadgets may share a name, so a hit inside any of them counts. A null hit is over
// nothing.
bool Over(const ifsoGUI_Base *hit, std::string_view name)
{
    for (const ifsoGUI_Base *g : GadgetsNamed(name))
        if (hit && hit->IsPartOf(g))
            return true;
    return false;
}

// The slot of the board whose panel holds the gadget, -1 none.
int SlotUnder(const ifsoGUI_Base *hit)
{
    const auto &slots = GadgetsNamed("pnlPlayerSelection");
    for (size_t s = 0; hit && s < slots.size(); ++s)
        if (hit->IsPartOf(slots[s]))
            return static_cast<int>(s);
    return -1;
}

// The player takes the slot; wherever else he stood goes to the slot's old holder.
void PutInSlot(TTeam *club, TPlayer *player, int slot)
{
    // Read before any slot changes. If the player stands in slot 5 and drops on slot 2, slot 5
    // gets slot 2's old holder; a player from outside the board simply replaces him.
    TPlayer *previous = club->selection[static_cast<size_t>(slot)];
    for (int s = 0; s < TTeam::kSelectionSlots; ++s)
        if (s != slot && club->selection[static_cast<size_t>(s)] == player)
            club->SetSelection(s, previous);
    club->SetSelection(slot, player);
    UpdateSelectionSlots();
}
}  // namespace

void StartDrag(int mode, const TPlayer *player)
{
    dragMode = mode;
    dragPlayerId = player ? player->id : -1;
    if (player)
        UpdateSelectionPanel(player);
    ifsoGUI_Base *panel = DragPanel();
    if (!panel)
        return;
    FollowPointer();
    panel->SetVisible(1);
    panel->BringToFront();
}

TPlayer *DraggedPlayer() { return dragPlayerId > 0 ? TPlayer::FindById(dragPlayerId) : nullptr; }

void DropDraggedPlayer()
{
    ifsoGUI_Base *hit = GUI.FindGadgetAt(GUI.MouseX(), GUI.MouseY());
    TPlayer *player = DraggedPlayer();
    TTeam *club = activeUserTeam;
    // The mode is not asked here: a drag from any source fills a slot, provided the player is
    // uninjured and in the user's club.
    if (const int slot = SlotUnder(hit); slot >= 0 && player && player->injury == 0 && club && player->team == club)
        PutInSlot(club, player, slot);
    // The offer and the draft panel take a drag with or without a player.
    DropOnTradeOrDraft(dragMode, hit, player);
    if (!player)
        return;
    bool changed = false;
    if (dragMode == kDragFromInjuryList && Over(hit, "mclCoachInjuredPlayers") &&
        (player->injurylist == -1 || player->injurylist == kLongTermList)) {
        player->injurylist = 0;
        changed = true;
    }
    if (dragMode == kDragToInjuryList && Over(hit, "mclCoachInjuryList") && player->injury > 0) {
        player->injurylist = kLongTermList;
        changed = true;
    }
    if (dragMode == kDragToCaptains && Over(hit, "mclCoachCaptains")) {
        player->iscaptain = 1;
        changed = true;
    }
    // Any release outside the captains' list removes him, even one over no gadget at all.
    if (dragMode == kDragFromCaptains && !Over(hit, "mclCoachCaptains") && player->iscaptain == 1) {
        player->iscaptain = 0;
        changed = true;
    }
    if (changed)
        UpdateCoachLists();
}

void UpdateDragAndDrop()
{
    if (dragMode < kDragSelection || dragMode > kDragWithdrawAsk)
        return;
    FollowPointer();
    if (GUI.MouseButtonDown(1))
        return;
    // Hidden before the drop looks under the pointer, because the panel lies in front there and
    // could be found instead of the target.
    if (ifsoGUI_Base *panel = DragPanel())
        panel->SetVisible(0);
    DropDraggedPlayer();
    // Cleared only after the drop, which still reads the mode.
    dragMode = 0;
    if (!TPlayer::list.Empty() && activeUserTeam)
        ColourSelectionList();
}

}  // namespace shell
