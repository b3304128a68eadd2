#pragma once
#include "screens/screen.h"
#include "views/league_updaters.h"

// The league screen's parts: its fixed rows (league_screen.cpp), the repeated
// tiles, list columns and fixed combo items built after them
// (league_tiles.cpp) and its handlers (league_actions.cpp).
namespace shell {

void BuildLeagueTiles();
std::span<const Handler> LeagueScreenHandlers();

}  // namespace shell
