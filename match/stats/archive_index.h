#pragma once
// The archived games of one league, for the league screen's top performer
// years and rounds and its game explorer: a long career keeps thousands of
// games of every league, and a walk over all of them on every refresh costs
// more than the rows it gives.
#include <vector>

class TTeamHistoricalGameStats;

// The live archived games with this league id, in registry order: the same
// games, in the same order, as a walk of TTeamHistoricalGameStats::list
// would give. A game whose league is rewritten in place leaves its old list
// when that list is next looked up, and the index is then rebuilt.
std::vector<const TTeamHistoricalGameStats *> ArchivedGamesOf(int league);

// Forgets everything; the next lookup rebuilds.
void ResetArchiveIndex();
