#pragma once
#include "world/records/registered.h"

#include <array>
#include <string>

struct Table;
class TableRow;
class TPlayer;
class TTeam;
class TLeague;

// One player's season with one club in one league.
class TSeasonStats : public Registered<TSeasonStats> {
public:
    TSeasonStats();
    ~TSeasonStats();
    TPlayer *player = nullptr;
    TTeam *team = nullptr;
    TLeague *league = nullptr;
    int playerid = 0;
    int teamid = 0;
    int leagueid = 0;
    std::string teamname;
    std::string leagueabbr;
    int games = 0;
    int season = 0;
    int spoils = 0;
    int kicks = 0;
    int marks = 0;
    int handballs = 0;
    int goals = 0;
    int behinds = 0;
    int hitouts = 0;
    int tackles = 0;
    int reboundfifties = 0;
    int insidefifties = 0;
    int clearances = 0;
    int clangers = 0;
    int freekicksfor = 0;
    int freekicksagainst = 0;
    int talvenor = 0;
    int contestedpossessions = 0;
    int uncontestedpossessions = 0;
    int marksinsidefifty = 0;
    int bounces = 0;
    int assists = 0;
    int minutes = 0;
    int subbedoff = 0;
    int gamescore = 0;
    int jumpernumber = 0;
    std::array<int, 3> goalaccuracy{};
    float avgsort = 0;  // sort key, not saved

    static inline int oldsort = 0;  // the code an award ranking put aside

    // The ids of the player, club and league: the link's when there is one,
    // else the id kept (a scenario's seasons carry links only).
    int PlayerId() const;
    int ClubId() const;
    int LeagueId() const;

    // Negative when a comes first under `sorttype` (stats_order.cpp).
    static int Compare(const TSeasonStats *a, const TSeasonStats *b);
    static void SortList();  // the registry, stably, by `sorttype`
    // avgsort = disposals div games for every record, then sorts by code 7.
    static void SortByDisposalAverage();
    static inline int sorttype = 0;

    // ---- "PlayerStats.csv" (world/newgame/player_stats_table.cpp) ----
    static void LoadData(const std::string &folder);
    static void LoadTable(const Table &table);
    // Null when the row names no player of the registry.
    static TSeasonStats *CreateStatsFromFile(const TableRow &row);
};

extern template class Registry<TSeasonStats>;
