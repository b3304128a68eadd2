/*
 * Instantiates both career registries here once; the header's extern templates keep other sources
 * from doing so.
 */
#include "world/records/career_stats.h"

TCareerStats::TCareerStats() = default;
TCareerStats::~TCareerStats() = default;
TTeamCareerStats::TTeamCareerStats() = default;
TTeamCareerStats::~TTeamCareerStats() = default;
template class Registry<TCareerStats>;
template class Registry<TTeamCareerStats>;
