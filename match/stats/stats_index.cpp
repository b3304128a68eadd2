/*
 * Keeps four lookup indexes over the season, career and club-career registries, the last of which
 * feeds two of them. A find call packs its arguments into a StatsKey and asks for the first live
 * record whose key function yields an equal key. Whoever creates a record reports it once its key
 * fields are set, which spares the next lookup a rebuild. The indexes live until the program ends,
 * so a reset empties them rather than replacing them.
 */
#include "match/stats/stats_index.h"

#include <cstddef>
#include <functional>

#include "world/records/career_stats.h"
#include "match/stats/first_match_index.h"
#include "match/stats/archive_index.h"
#include "match/stats/game_record_index.h"
#include "match/stats/season_record_index.h"
#include "world/records/season_stats.h"

namespace {

// Fields a kind of record does not use stay null or 0, in its key function and its find call
// alike; a difference between the two would make every lookup miss.
struct StatsKey {
    const void *player = nullptr;
    const void *club = nullptr;  // season records: the club link
    int a = 0;                   // season, or league id
    int b = 0;                   // club id, or 0
    bool operator==(const StatsKey &) const = default;
};

struct StatsKeyHash {
    size_t operator()(const StatsKey &k) const
    {
        size_t h = std::hash<const void *>()(k.player);
        h ^= std::hash<const void *>()(k.club) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        // The cast to unsigned keeps a negative b from spreading its sign over the upper half,
        // where a sits: a = 3, b = 5 combine to 12884901893.
        h ^= std::hash<long long>()((static_cast<long long>(k.a) << 32) ^ static_cast<unsigned>(k.b)) +
             0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

bool SeasonKey(const TSeasonStats *r, StatsKey &k)
{
    k = {r->player, r->team, r->season, 0};
    // A record without a player is left out of the index.
    return r->player != nullptr;
}
bool CareerKey(const TCareerStats *r, StatsKey &k)
{
    k = {r->player, nullptr, r->league, 0};
    return r->player != nullptr;
}
bool TeamCareerKey(const TTeamCareerStats *r, StatsKey &k)
{
    k = {r->player, nullptr, r->league, r->team};
    return r->player != nullptr;
}
// With the club left out, a player's records at several clubs of one league share a key, and the
// lookup walks the registry to pick the first.
bool TeamCareerLeagueKey(const TTeamCareerStats *r, StatsKey &k)
{
    k = {r->player, nullptr, r->league, 0};
    return r->player != nullptr;
}

using SeasonIndex = FirstMatchIndex<TSeasonStats, StatsKey, StatsKeyHash>;
using CareerIndex = FirstMatchIndex<TCareerStats, StatsKey, StatsKeyHash>;
using TeamCareerIndex = FirstMatchIndex<TTeamCareerStats, StatsKey, StatsKeyHash>;

SeasonIndex &Seasons()
{
    static SeasonIndex index(TSeasonStats::list, SeasonKey);
    return index;
}
CareerIndex &Careers()
{
    static CareerIndex index(TCareerStats::list, CareerKey);
    return index;
}
TeamCareerIndex &TeamCareers()
{
    static TeamCareerIndex index(TTeamCareerStats::list, TeamCareerKey);
    return index;
}
TeamCareerIndex &TeamCareersByLeague()
{
    static TeamCareerIndex index(TTeamCareerStats::list, TeamCareerLeagueKey);
    return index;
}

}

TSeasonStats *FindSeasonStats(const TPlayer *player, const TTeam *club, int season)
{
    // A null club is a valid key and matches records without a club link; a null player is
    // answered without touching the index.
    return player ? Seasons().First({player, club, season, 0}) : nullptr;
}

TCareerStats *FindCareerStats(const TPlayer *player, int league)
{
    return player ? Careers().First({player, nullptr, league, 0}) : nullptr;
}

TTeamCareerStats *FindTeamCareerStats(const TPlayer *player, int league, int club)
{
    return player ? TeamCareers().First({player, nullptr, league, club}) : nullptr;
}

TTeamCareerStats *FindTeamCareerStatsInLeague(const TPlayer *player, int league)
{
    return player ? TeamCareersByLeague().First({player, nullptr, league, 0}) : nullptr;
}

void NoteNewSeasonStats(TSeasonStats *record) { Seasons().Note(record); }
void NoteNewCareerStats(TCareerStats *record) { Careers().Note(record); }

void NoteNewTeamCareerStats(TTeamCareerStats *record)
{
    // Each index keeps its own insertion count, so leaving one out would make it rebuild at its
    // next lookup.
    TeamCareers().Note(record);
    TeamCareersByLeague().Note(record);
}

void ResetStatsIndexes()
{
    Seasons().Reset();
    Careers().Reset();
    TeamCareers().Reset();
    TeamCareersByLeague().Reset();
    ResetGameRecordIndex();
    ResetSeasonRecordIndex();
    ResetArchiveIndex();
}
