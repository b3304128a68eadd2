/*
 * Serves season records by league and season from one shared index, built on first use, which
 * takes its keys from the records through SeasonKeys and starts afresh after a reset.
 */
#include "match/stats/season_record_index.h"

#include "common/append_order_index.h"
#include "world/records/season_stats.h"

#include <algorithm>
#include <cstddef>
#include <functional>

namespace {

struct SeasonKeys {
    struct Key {
        int league = 0, season = 0;
        bool operator==(const Key &) const = default;
    };
    struct Hash {
        size_t operator()(const Key &k) const { return std::hash<int>()(k.league) * 1000003u ^ std::hash<int>()(k.season); }
    };
    static Key Of(const TSeasonStats *r) { return {r->LeagueId(), r->season}; }
};

AppendOrderIndex<TSeasonStats, SeasonKeys> &SeasonRecords()
{
    static AppendOrderIndex<TSeasonStats, SeasonKeys> index;
    return index;
}

}  // namespace

std::vector<const TSeasonStats *> SeasonRecordsOf(int league, int season) { return SeasonRecords().Find({league, season}); }

std::vector<int> SeasonsWithRecords()
{
    std::vector<int> seasons;
    SeasonRecords().ForEachKey([&](const SeasonKeys::Key &key) { seasons.push_back(key.season); });
    // Several leagues can share a season, so it may come up once per league. Sorting must come
    // first because unique only drops equal neighbours: 2, 1, 2 becomes 1, 2.
    std::sort(seasons.begin(), seasons.end());
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    return seasons;
}

void ResetSeasonRecordIndex() { SeasonRecords().Reset(); }
