/*
 * Compiles the registry of archived games here, once for the program.
 */
#include "world/records/team_historical_game_stats.h"

TTeamHistoricalGameStats::TTeamHistoricalGameStats() = default;
TTeamHistoricalGameStats::~TTeamHistoricalGameStats() = default;
template class Registry<TTeamHistoricalGameStats>;
