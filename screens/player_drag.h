#pragma once
// Drags that start in the trade and draft lists, and what a drop over the
// offer lists or the draft panel does.
class ifsoGUI_Base;
class TPlayer;

namespace shell {

// Starts a drag of that mode (see screens/drag_and_drop.h) and clears the
// source list's selection. The player is none for a drag that only takes a
// player out of an offer.
void StartPlayerDrag(int mode, const TPlayer *player, ifsoGUI_Base *source);
// What a drop over `under` does for the trade offer and the draft panel.
void DropOnTradeOrDraft(int mode, const ifsoGUI_Base *under, TPlayer *player);

}  // namespace shell
