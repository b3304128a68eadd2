/*
 * Compiles the game statistics registry here once, for all files including the header.
 */
#include "world/records/game_stats.h"

TGameStats::TGameStats() = default;
TGameStats::~TGameStats() = default;
template class Registry<TGameStats>;
