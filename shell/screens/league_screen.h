#pragma once
#include "shell/screens/screen.h"

// The league screen's parts: its fixed rows (league_screen.cpp), the repeated
// tiles, list columns and fixed combo items built after them
// (league_tiles.cpp) and its handlers (league_actions.cpp).
namespace shell {

void BuildLeagueTiles();
std::span<const Handler> LeagueScreenHandlers();

// The match panels of the "Matches" page and the finals tiles.
constexpr int kLeagueMatchPanels = 32;
constexpr int kFinalsTiles = 32;
constexpr int kOverviewTiles = 8;

}  // namespace shell
