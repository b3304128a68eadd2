// "PlayerStats.csv": the past seasons of the scenario's players.
#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/table.h"
#include "world/records/season_stats.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// The first object of each id in registry order, found in one walk: a stats
// table has a row per player season, far too many for a walk each.
template <class T>
std::unordered_map<int, T *> FirstById()
{
    std::unordered_map<int, T *> byId;
    for (T *obj : T::list)
        byId.emplace(obj->id, obj);
    return byId;
}

template <class T>
T *Find(const std::unordered_map<int, T *> &byId, int id)
{
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

struct Links {
    std::unordered_map<int, TPlayer *> players = FirstById<TPlayer>();
    std::unordered_map<int, TTeam *> clubs = FirstById<TTeam>();
    std::unordered_map<int, TLeague *> leagues = FirstById<TLeague>();
};

// The counts of a row, by their columns' names.
constexpr size_t kCounts = 22;
constexpr const char *kCountNames[kCounts] = {
    "games",    "kicks",         "marks",   "handballs", "goals",    "behinds",
    "hitouts",  "tackles",       "reboundfifties", "insidefifties", "clearances", "clangers",
    "freekicksfor", "freekicksagainst", "votes", "contestedpossessions", "uncontestedpossessions",
    "marksinsidefifty", "bounces", "assists", "minutes", "subbedoff"};

// What the rows read so far add up to, for each player in each league: the
// career records the new game builds from them (TCareerStats::AuditStats).
using CareerSums = std::map<std::pair<int, int>, std::array<long long, kCounts>>;

// A row's counts held so that the player's career in the league stays within
// what a career may take from the table; the rest of the row is kept.
void HoldToCareer(const TableRow &row, const TSeasonStats &s, int *const (&counts)[kCounts], CareerSums &sums)
{
    if (!s.league)
        return;  // a season of no league the game has is a career of its own
    std::array<long long, kCounts> &sum = sums[{s.player->id, s.league->id}];
    std::string held;
    for (size_t i = 0; i < kCounts; ++i) {
        const long long room = kTableCareerTally - sum[i];
        if (*counts[i] > room) {
            if (!held.empty())
                held += ", ";
            held += kCountNames[i];
            *counts[i] = static_cast<int>(room);
        }
        sum[i] += *counts[i];
    }
    if (!held.empty())
        WarnRow(row, "the season would take the career of player " + std::to_string(s.player->id) + " in league " +
                         std::to_string(s.league->id) + " past " + std::to_string(kTableCareerTally) + " " + held +
                         "; each is lowered to what is left");
}

TSeasonStats *CreateStats(const TableRow &row, const Links &links, CareerSums &sums)
{
    TSeasonStats *s = TSeasonStats::New();
    const int playerId = TableNumber(row, 0);
    s->season = BoundedNumber(row, 1, 0, 9999, "season");
    const int clubId = TableNumber(row, 2);
    const int leagueId = TableNumber(row, 3);
    int *const counts[kCounts] = {&s->games,
                           &s->kicks,
                           &s->marks,
                           &s->handballs,
                           &s->goals,
                           &s->behinds,
                           &s->hitouts,
                           &s->tackles,
                           &s->reboundfifties,
                           &s->insidefifties,
                           &s->clearances,
                           &s->clangers,
                           &s->freekicksfor,
                           &s->freekicksagainst,
                           &s->talvenor,
                           &s->contestedpossessions,
                           &s->uncontestedpossessions,
                           &s->marksinsidefifty,
                           &s->bounces,
                           &s->assists,
                           &s->minutes,
                           &s->subbedoff};
    size_t column = 4;
    // A season's count, so that a career of them still adds up safely.
    for (int *count : counts) {
        *count = BoundedNumber(row, column, 0, kMaxCount, "count");
        ++column;
    }
    // Links only: the save writes the ids of what is linked.
    s->player = playerId >= 1 ? Find(links.players, playerId) : nullptr;
    s->team = Find(links.clubs, clubId);
    s->league = Find(links.leagues, leagueId);
    if (!s->player) {
        // A season of a player the scenario does not have is dropped.
        s->Destroy();
        return nullptr;
    }
    HoldToCareer(row, *s, counts, sums);
    return s;
}
}  // namespace

void TSeasonStats::LoadData(const std::string &folder)
{
    const Table table = ReadScenarioTable(folder, "PlayerStats.csv", true, "Player Stats");
    LoadTable(table);
}

void TSeasonStats::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "PlayerStats.csv");
    list.ClearItems();
    const Links links;
    CareerSums sums;
    for (const TableRow &row : table.rows)
        CreateStats(row, links, sums);
}

TSeasonStats *TSeasonStats::CreateStatsFromFile(const TableRow &row)
{
    CareerSums sums;
    return CreateStats(row, Links(), sums);
}
