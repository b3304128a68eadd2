// "Leagues.csv": one league per row, also built from composed lines.
#include "common/table.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

void TLeague::LoadData()
{
    const Table table = ReadTable(ScenarioFilePath(loaddirectory, "Leagues.csv"), true);
    if (!table.opened)
        CouldNotLoad(ScenarioFileLabel(loaddirectory, "Leagues.csv"));
    LoadTable(table);
}

void TLeague::LoadTable(const Table &table)
{
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreateLeague(row, 0, 0);
}

TLeague *TLeague::CreateLeague(const std::string &line, int flag, int select)
{
    return CreateLeague(RowFromLine(line), flag, select);
}

TLeague *TLeague::CreateLeague(const TableRow &row, int /*flag*/, int select)
{
    TLeague *l = New();
    size_t i = 0;
    const auto next = [&] { return TableNumber(row, i++); };
    l->id = next();
    l->name = row.Text(i++);
    l->abbr = row.Text(i++);
    l->level = next();
    l->games = next();
    l->startweek = next();
    l->preseasonstartdate = next();
    l->preseasongames = next();
    l->bye[0] = next();
    l->byetype[0] = next();
    l->bye[1] = next();
    l->byetype[1] = next();
    l->percentagetype = next();
    l->contractresetfixeddate = next();
    l->draftday = next();
    l->rookiedraftday = next();
    l->interchanges = next();
    l->substitutionrule = next();
    l->salarycap = next();
    l->salaryfloor = next();
    l->salaryrank[0] = next();
    l->salaryrank[2] = next();
    l->salaryrank[4] = next();
    l->salaryrank[6] = next();
    l->salaryrank[7] = next();
    l->headcoachsalaryavg = next();
    l->coachsalaryavg = next();
    l->playersonteam = next();
    l->maxrookies = next();
    l->season = next();
    l->draftsto = next();
    l->zoning = next();
    l->gender = next();
    l->playersonfield = next();
    l->finalstype = next();
    l->finalsstadium = next();

    // The table gives every other step of the ladder; the rest lie halfway.
    for (int k = 1; k <= 5; k += 2)
        l->salaryrank[k] = l->salaryrank[k + 1] + (l->salaryrank[k - 1] - l->salaryrank[k + 1]) / 2;
    l->adjustedsalaryrank = l->salaryrank;
    l->minimumsalary = l->salaryrank[7];
    l->quarterlength = l->gender == 1 ? 15 : 20;
    l->seasonstatus = 4;
    if (l->level == 1) {
        l->hastrades = 1;
        l->freeagency = 1;
    } else {
        l->freeagency = 1;
        // An under-18 league always zones its players and has no free agency.
        if (l->level == 4) {
            l->zoning = 1;
            l->freeagency = 0;
        }
    }
    if (select == 1 || !displayedLeague)
        displayedLeague = l;
    return l;
}
