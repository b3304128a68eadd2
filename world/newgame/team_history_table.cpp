// "TeamHistory.csv": one season line of a club per row.
#include "common/table.h"
#include "world/records/team_history.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"

void TTeamHistory::LoadData(const std::string &folder)
{
    const Table table = ReadScenarioTable(folder, "TeamHistory.csv");
    LoadTable(table);
}

// Loading replaces the whole history: earlier records are cleared first, so a second load does not
// add to them.
void TTeamHistory::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "TeamHistory.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        LoadHistory(row);
}

// Parses the line into a row first, so a single text line meets the same column order and bounds
// as a table row.
TTeamHistory *TTeamHistory::LoadHistory(const std::string &line) { return LoadHistory(RowFromLine(line)); }

TTeamHistory *TTeamHistory::LoadHistory(const TableRow &row)
{
    TTeamHistory *h = New();
    // The five tallies and the points share one range, 0 to kMaxCount; a value outside is clamped
    // with a warning, so -3 wins become 0 and the row still yields a record.
    const auto count = [&](size_t i, const char *field) { return BoundedNumber(row, i, kHistoryTally, field); };
    h->teamid = BoundedNumber(row, 0, 0, kMaxId, "teamid");
    h->leagueid = BoundedNumber(row, 1, 0, kMaxLeagueId, "leagueid");
    h->name = row.Text(2);
    h->year = BoundedNumber(row, 3, 0, 9999, "year");
    h->season = BoundedNumber(row, 4, 0, 9999, "season");
    h->wins = count(5, "wins");
    h->losses = count(6, "losses");
    h->draws = count(7, "draws");
    h->points = count(8, "points");
    h->goals = count(9, "goals");
    h->against = count(10, "against");
    // Unlike its neighbours, this column is read with no range passed.
    h->pctage = TableWholeNumber(row, 11);
    h->rank = BoundedNumber(row, 12, 0, 1000, "rank");
    h->playoff = BoundedNumber(row, 13, 0, 1000, "playoff");
    h->finals = row.Text(14);
    return h;
}
