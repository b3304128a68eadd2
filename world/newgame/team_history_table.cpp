// "TeamHistory.csv": one season line of a club per row.
#include "common/table.h"
#include "world/records/team_history.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"

void TTeamHistory::LoadData(const std::string &folder)
{
    const Table table = ReadTable(ScenarioFilePath(folder, "TeamHistory.csv"), true);
    if (!table.opened)
        CouldNotLoad(ScenarioFileLabel(folder, "TeamHistory.csv"));
    LoadTable(table);
}

void TTeamHistory::LoadTable(const Table &table)
{
    list.ClearItems();
    for (const TableRow &row : table.rows)
        LoadHistory(row);
}

TTeamHistory *TTeamHistory::LoadHistory(const std::string &line) { return LoadHistory(RowFromLine(line)); }

TTeamHistory *TTeamHistory::LoadHistory(const TableRow &row)
{
    TTeamHistory *h = New();
    h->teamid = TableNumber(row, 0);
    h->leagueid = TableNumber(row, 1);
    h->name = row.Text(2);
    h->year = TableNumber(row, 3);
    h->season = TableNumber(row, 4);
    h->wins = TableNumber(row, 5);
    h->losses = TableNumber(row, 6);
    h->draws = TableNumber(row, 7);
    h->points = TableNumber(row, 8);
    h->goals = TableNumber(row, 9);
    h->against = TableNumber(row, 10);
    h->pctage = TableWholeNumber(row, 11);
    h->rank = TableNumber(row, 12);
    h->playoff = TableNumber(row, 13);
    h->finals = row.Text(14);
    return h;
}
