// "Clubs.csv": one club per row, also built from composed lines (custom and
// expansion clubs); and the home ground every club must have.
#include <algorithm>

#include "common/frontend.h"
#include "common/random.h"
#include "common/table.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

void TTeam::LoadData(const std::string &folder)
{
    const Table table = ReadScenarioTable(folder, "Clubs.csv");
    LoadTable(table);
}

void TTeam::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Clubs.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreateTeam(row, 0);
}

TTeam *TTeam::CreateTeam(const std::string &line, int expansion) { return CreateTeam(RowFromLine(line), expansion); }

TTeam *TTeam::CreateTeam(const TableRow &row, int expansion)
{
    if (!NumberInRange(row, 0, 1, kMaxId, "id"))
        return nullptr;
    TTeam *t = New();
    size_t i = 0;
    const auto next = [&](int lo, int hi, const char *field) { return BoundedNumber(row, i++, lo, hi, field); };
    const auto text = [&] { return row.Text(i++); };
    t->id = next(1, kMaxId, "id");
    t->name = text();
    t->shortname = text();
    t->abbr = text();
    t->nickname = text();
    t->leagueid = next(-1, kMaxLeagueId, "leagueid");
    t->stadiumid = next(0, kTableNumberLimit, "stadiumid");
    t->secondarystadiumid = next(0, kTableNumberLimit, "secondarystadiumid");
    t->secondarygamesayear = next(0, kMaxRounds, "secondarygamesayear");
    // Negative: a club that gets no generated players.
    t->parentclub = next(-kMaxId, kMaxId, "parentclub");
    t->state = text();
    t->fgcolor = text();
    t->bgcolor = text();
    t->clash = text();
    t->rivalry = next(0, kMaxId, "rivalry");
    t->rivalry2 = next(0, kMaxId, "rivalry2");
    t->members = next(0, kMaxCount, "members");
    t->reservemembers = next(0, kMaxCount, "reservemembers");
    t->prestige = next(kClubTableRating.lo, kClubTableRating.hi, "prestige");
    t->facilities = next(kClubTableRating.lo, kClubTableRating.hi, "facilities");
    t->finances = next(kClubTableRating.lo, kClubTableRating.hi, "finances");
    t->premierships = next(0, 9999, "premierships");
    t->premiershipseasons = text();
    t->minorpremiers = next(0, 9999, "minorpremiers");
    t->woodenspoons = next(0, 9999, "woodenspoons");
    t->jumpertype = text();
    t->jumpernumbercolour = text();

    t->expansionStatus = expansion;
    t->logoText = Utf8Length(t->shortname) <= 7 ? t->shortname : t->abbr;

    for (TLeague *l : TLeague::list) {
        if (l->id != t->leagueid)
            continue;
        if (expansion == 0) {
            t->league = l;
            t->hireperiod = 7;
        } else if (l->TakesExpansionClubNow()) {
            t->league = l;
            t->hireperiod = 7;
            t->expansionStatus = 2;
        } else {
            // Otherwise it waits for its league's next offseason.
            t->nextLeagueId = l->id;
            t->leagueid = -1;
            t->hireperiod = -1;
        }
        break;
    }

    t->AssignStadium(0);
    if (t->secondarystadiumid > 0)
        t->AssignStadium(1);
    FE().AssignJumperAndLogo(t);
    return t;
}

bool TLeague::TakesExpansionClubNow() const
{
    return seasonstatus == 4 && currentDay > startweek && currentDay < draftday;
}

void TTeam::AssignStadium(int secondary)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int wanted = secondary ? secondarystadiumid : stadiumid;
        for (TStadium *s : TStadium::list) {
            if (s->id != wanted)
                continue;
            (secondary ? secondarystadium : stadium) = s;
            return;
        }
        if (secondary || stadium)
            return;

        // No home ground listed: make one named after the club.
        const int newId = TStadium::NewGroundId(1);
        static const char *const suffixes[] = {" Stadium", " Oval", " Grounds"};
        // The very first ground of a run is an oval, chosen without a draw.
        const std::string groundName = name + (TStadium::anyEverMade ? suffixes[Rand(1, 3) - 1] : " Oval");
        const long long capacity = std::clamp<long long>(static_cast<long long>(members) * 1000, 1000, 99500);
        // Built field by field: a club name cannot shift the columns.
        TStadium::CreateStadiumFromFile(TableRow({std::to_string(newId), groundName, "", state, "1",
                                                  std::to_string(capacity), "0", "0", "1", "0"}));
        stadiumid = newId;
    }
}
