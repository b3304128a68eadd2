#pragma once
// Dragging a player with the mouse: onto a slot of the selection board, on
// and off the injury list, into and out of the leadership group. A drag
// starts on a mouse-down in a source list or slot, the floating panel
// follows the pointer every frame, and the release drops the player on the
// gadget under the pointer.
class TPlayer;

namespace shell {

// The drag modes by where they start.
enum DragMode : int {
    kDragSelection = 1, kDragDraft = 2, kDragToInjuryList = 3, kDragToCaptains = 4, kDragFromCaptains = 5,
    kDragFromInjuryList = 6, kDragTradeOffer = 7, kDragTradeAsk = 8, kDragWithdrawOffer = 9, kDragWithdrawAsk = 10,
};

// Starts a drag of the player (nobody: the drop changes nothing that needs a
// player): the floating panel shows him with its corner 50 pixels above and
// left of the pointer, in front of everything.
void StartDrag(int mode, const TPlayer *player);
// The player of the running drag, null when he is gone or none was picked.
TPlayer *DraggedPlayer();
// Applies the drop at the pointer.
void DropDraggedPlayer();
// The drag step of the main loop: the floating panel follows the pointer and
// the release drops the player.
void UpdateDragAndDrop();

}  // namespace shell
