#pragma once
#include "world/records/registered.h"

#include <string>

struct Table;
class TableRow;

// A club's end-of-season ladder line.
class TTeamHistory : public Registered<TTeamHistory> {
public:
    TTeamHistory();
    ~TTeamHistory();
    int teamid = 0;
    std::string name;
    std::string leagueabbr;
    int leagueid = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int points = 0;
    int goals = 0;
    int against = 0;
    double pctage = 0;
    int rank = 0;
    int year = 0;
    int season = 0;
    int playoff = 0;
    std::string finals;

    // The one fixed order: newer year first, then higher league id, then
    // higher season, then lower rank.
    static int Compare(const TTeamHistory *a, const TTeamHistory *b);
    // Sorts the registry in that order (stable).
    static void SortList();

    // ---- Season histories (season_history.cpp) ----
    // A snapshot of the first club with this id: its ladder line and finals
    // text, the year and its league's season. Nothing when no club has the id.
    static TTeamHistory *CreateHistory(int teamid);

    // ---- "TeamHistory.csv" (world/newgame/team_history_table.cpp) ----
    static void LoadData(const std::string &folder);
    static void LoadTable(const Table &table);
    static TTeamHistory *LoadHistory(const std::string &line);
    static TTeamHistory *LoadHistory(const TableRow &row);
};

extern template class Registry<TTeamHistory>;
