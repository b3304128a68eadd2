// "Leagues.csv": one league per row, also built from composed lines.
#include "common/table.h"
#include "common/text.h"
#include "common/quoted_text.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

void TLeague::LoadData()
{
    const Table table = ReadScenarioTable(loaddirectory, "Leagues.csv");
    LoadTable(table);
}

void TLeague::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Leagues.csv");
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
    // Without an id the league cannot exist; a league that plays no round at
    // all is no league of this game (one of too many rounds is cut short).
    if (!NumberInRange(row, 0, 1, kMaxLeagueId, "id"))
        return nullptr;
    if (StrToInt64(row.Text(4)) < 1) {
        RefuseRow(row, "games " + BareValueText(row.Text(4)) + " is no number of rounds (1 to " +
                           std::to_string(kLeagueRounds.hi) + ")");
        return nullptr;
    }
    TLeague *l = New();
    size_t i = 0;
    const auto next = [&](int lo, int hi, const char *field) { return BoundedNumber(row, i++, lo, hi, field); };
    const auto within = [&](ValueBounds b, const char *field) { return BoundedNumber(row, i++, b, field); };
    l->id = next(1, kMaxLeagueId, "id");
    l->name = row.Text(i++);
    l->abbr = row.Text(i++);
    l->level = within(kLeagueLevel, "level");
    l->games = within(kLeagueRounds, "games");
    // The season starts on a day the new game's first year reaches.
    l->startweek = next(2, 365, "startweek");
    l->preseasonstartdate = next(0, kMaxDay, "preseasonstartdate");
    l->preseasongames = within(kPreseasonGames, "preseasongames");
    l->bye[0] = within(kByeRound, "bye0");
    l->byetype[0] = within(kByeType, "byetype0");
    l->bye[1] = within(kByeRound, "bye1");
    l->byetype[1] = within(kByeType, "byetype1");
    l->percentagetype = within(kLeagueCode, "percentagetype");
    l->contractresetfixeddate = next(0, 365, "contractresetfixeddate");
    l->draftday = within(kDraftDay, "draftday");
    l->rookiedraftday = within(kDraftDay, "rookiedraftday");
    l->interchanges = within(kInterchanges, "interchanges");
    l->substitutionrule = within(kLeagueCode, "substitutionrule");
    l->salarycap = next(0, kMaxMoney, "salarycap");
    l->salaryfloor = next(0, kMaxMoney, "salaryfloor");
    l->salaryrank[0] = next(0, kMaxMoney, "salaryrank0");
    l->salaryrank[2] = next(0, kMaxMoney, "salaryrank2");
    l->salaryrank[4] = next(0, kMaxMoney, "salaryrank4");
    l->salaryrank[6] = next(0, kMaxMoney, "salaryrank6");
    l->salaryrank[7] = next(0, kMaxMoney, "salaryrank7");
    l->headcoachsalaryavg = next(0, kMaxMoney, "headcoachsalaryavg");
    l->coachsalaryavg = next(0, kMaxMoney, "coachsalaryavg");
    l->playersonteam = within(kPlayersOnList, "playersonteam");
    l->maxrookies = within(kMaxRookies, "maxrookies");
    l->season = next(0, 9999, "season");
    l->draftsto = next(0, kMaxLeagueId, "draftsto");
    l->zoning = next(0, 1, "zoning");
    l->gender = next(0, 1, "gender");
    l->playersonfield = within(kPlayersOnField, "playersonfield");
    l->finalstype = next(0, kMaxId, "finalstype");
    l->finalsstadium = next(0, kMaxId, "finalsstadium");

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
