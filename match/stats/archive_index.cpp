/*
 * Answers which archived games belong to a league from one shared index keyed by league id, which
 * can be dropped and is then rebuilt on the next lookup.
 */
#include "match/stats/archive_index.h"

#include "common/append_order_index.h"
#include "world/records/team_historical_game_stats.h"

#include <functional>

namespace {

struct LeagueKeys {
    using Key = int;
    using Hash = std::hash<int>;
    static Key Of(const TTeamHistoricalGameStats *g) { return g->league; }
};

AppendOrderIndex<TTeamHistoricalGameStats, LeagueKeys> &ArchivedGames()
{
    // Created on the first call, so lookup and reset work on the same index.
    static AppendOrderIndex<TTeamHistoricalGameStats, LeagueKeys> index;
    return index;
}

}  // namespace

std::vector<const TTeamHistoricalGameStats *> ArchivedGamesOf(int league) { return ArchivedGames().Find(league); }

void ResetArchiveIndex() { ArchivedGames().Reset(); }
