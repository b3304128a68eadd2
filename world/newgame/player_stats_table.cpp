// "PlayerStats.csv": the past seasons of the scenario's players.
#include <unordered_map>

#include "common/table.h"
#include "world/records/season_stats.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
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

TSeasonStats *CreateStats(const TableRow &row, const Links &links)
{
    TSeasonStats *s = TSeasonStats::New();
    const int playerId = TableNumber(row, 0);
    s->season = BoundedNumber(row, 1, 0, 9999, "season");
    const int clubId = TableNumber(row, 2);
    const int leagueId = TableNumber(row, 3);
    int *const counts[] = {&s->games,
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
    for (const TableRow &row : table.rows)
        CreateStats(row, links);
}

TSeasonStats *TSeasonStats::CreateStatsFromFile(const TableRow &row) { return CreateStats(row, Links()); }
