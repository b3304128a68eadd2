#include "world/records/season_stats.h"

TSeasonStats::TSeasonStats() = default;
TSeasonStats::~TSeasonStats() = default;
template class Registry<TSeasonStats>;
