#pragma once
// Dragging a player out of a list: the trade and draft lists start drags,
// and a drop over the offer lists or the draft panel takes the player.
class ifsoGUI_Base;
class TPlayer;

namespace shell {

// Starts a drag of that mode: the floating panel under the pointer, the
// source list's selection cleared. The player is the one dragged (none for a
// drag that only takes a player out of an offer).
void StartPlayerDrag(int mode, TPlayer *player, ifsoGUI_Base *source);
// What a drop over `under` does for the trade offer and the draft panel.
void DropOnTradeOrDraft(int mode, const ifsoGUI_Base *under);
// Applies the drop of the running drag at the pointer.
void DropDraggedPlayer();

}  // namespace shell
