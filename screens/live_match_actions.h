#pragma once
#include "shell/dispatch.h"

#include <span>

// The live match screen's actions: speed, pause, the view switch, the maps'
// choices, the statistics order, the interchanges and the markers' look.
namespace shell {

std::span<const Handler> LiveMatchHandlers();
// The in-match team tactics panel and its ten rows (match_tactics.cpp).
void BuildMatchTacticsPanel();
// The kick-in rows list the formations of the tactic table.
void FillKickInChoices();
// The panel shows the user club's present choices.
void ShowMatchTactics();
// The picks of the interchange page: slot s pressed (the user's side).
void PressInterchangeSlot(int slot);

}  // namespace shell
