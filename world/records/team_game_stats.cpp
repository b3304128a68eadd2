/*
 * Compiles the registry of per-game club totals in one place.
 */
#include "world/records/team_game_stats.h"

TTeamGameStats::TTeamGameStats() = default;
TTeamGameStats::~TTeamGameStats() = default;
template class Registry<TTeamGameStats>;
