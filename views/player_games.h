#pragma once
// A player's game records in the registry's order, without walking every
// game of every season each time his page opens: an index kept beside the
// registry, brought up to date from the records added since it last looked.
#include <vector>

class TGameStats;

const std::vector<const TGameStats *> &GamesOfPlayer(int playerId);
