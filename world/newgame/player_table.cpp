// "Players.csv" and "DraftPicks.csv": one player per row, with every value
// the row leaves open drawn around the player's skill.
#include <cmath>
#include <cstdlib>

#include "common/random.h"
#include "common/table.h"
#include "world/records/codes.h"
#include "world/records/dates.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/game_state.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
using PlayerPosition::kRuck;

int BirthDate(const std::string &field)
{
    const size_t blank = field.find(' ');
    if (blank != std::string::npos) {
        const int day = GetDayOfYear(field.substr(blank + 1), TextNumber(field.substr(0, blank)));
        // An odd day of the month ("0 March", "40 December") would give a
        // birthday that never comes: draw one instead.
        if (day >= 1 && day <= 365)
            return day;
    }
    return Rand(1, 365);
}

int Height(int position, int position2)
{
    int h = Rand(167, 202);
    if (h <= 181)
        h = Rand(167, 204);
    if (position == kRuck || (position2 == kRuck && h <= 188))
        h = Rand(192, 204);
    return h;
}

int WeightOffset()
{
    int w = Rand(-13, 13);
    if (w < -6 || w > 6)
        w = Rand(-13, 13);
    if (w < -10 || w > 10)
        w = Rand(-13, 13);
    return w;
}

int KickAccuracy(int skill)
{
    int a = Rand(std::abs(skill - 20), skill + 15);
    if (a <= 9)
        a = 10;
    else if (a > 100)
        a = 99;
    return a;
}


int Leadership()
{
    int l = Rand(0, 100);
    if (l < 25)
        l = Rand(0, 60);
    if (l > 65)
        l = Rand(20, 100);
    return l;
}

int WorkEthic()
{
    int e = Rand(1, 13);
    if (e > 8)
        e = Rand(1, 13);
    if (e > 11)
        e = Rand(1, 13);
    return e;
}

int NaturalSkill(int skill)
{
    int n = Rand(50, 99);
    if (n > 80)
        n = Rand(55, 94);
    if (n > 92)
        n = Rand(65, 99);
    if (skill > n)
        n = skill + Rand(-5, 5);
    return n;
}

// The injury-proneness column: one figure spread over the eight body parts
// with a little drift from part to part.
void DurabilityFromProneness(TPlayer *p, int proneness)
{
    const int base = 10 - static_cast<int>(static_cast<float>(proneness) * 0.8f) / 16;
    int drift = 0;
    for (int part = 0; part < 8; ++part) {
        const int r = Rand(-1, 1);
        drift += r;
        int value = base + r;
        if (drift < -2 || drift > 2) {
            value += drift;
            drift = 0;
        }
        if (value <= 1)
            value = 2;
        else if (value > 10)
            value = 10;
        p->durability[part] = value;
    }
}

void ReadPlayerTable(const std::string &folder, int pool, int leagueid)
{
    // Read on the draft's day, long after the start: a table that cannot be
    // read is said and the draft goes on with generated players only.
    InPlayTableRead read;
    std::string why;
    Table table = ReadTableInPlay(ScenarioFilePath(folder, "DraftPicks.csv"), true, why);
    if (!why.empty())
        read.Report(why + " The draft's pool is made of generated players only.");
    table.source = ScenarioFileLabel(folder, "DraftPicks.csv");
    const TableSourceScope source(table, "DraftPicks.csv");
    for (const TableRow &row : table.rows) {
        if (IsLooseEndMarker(row))
            break;
        TPlayer::LoadPlayer(row, pool, leagueid);
    }
    read.Finish();
}
}  // namespace

void TPlayer::LoadData(const std::string &folder)
{
    const Table table = ReadScenarioTable(folder, "Players.csv");
    const TableSourceScope source(table, "Players.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows) {
        if (IsLooseEndMarker(row))
            break;
        LoadPlayer(row, 0, 0);
    }
}

void TPlayer::LoadDraftPickData(const std::string &folder, int leagueid)
{
    // Optional: without it the draft pool is generated only.
    ReadPlayerTable(folder, 1, leagueid);
}

TPlayer *TPlayer::LoadPlayer(const std::string &line, int pool, int leagueid)
{
    return LoadPlayer(RowFromLine(line), pool, leagueid);
}

TPlayer *TPlayer::LoadPlayer(const TableRow &row, int pool, int leagueid)
{
    // A draft-pool row has the year and the league where a player row has its id.
    const size_t shift = pool == 1 ? 1 : 0;
    const auto num = [&](size_t column) { return TableNumber(row, column - 1 + shift); };
    const auto text = [&](size_t column) { return row.Text(column - 1 + shift); };
    // A value the row gives (not drawn) held to what the world can hold.
    const auto bound = [&](size_t column, auto... b) { return BoundedNumber(row, column - 1 + shift, b...); };

    TPlayer *p = nullptr;
    if (pool == 1) {
        if (TableNumber(row, 0) != currentYear || TableNumber(row, 1) != leagueid)
            return nullptr;
        p = New();
        p->id = TakeNewId();
        p->draftstatus = leagueid;
    } else {
        if (!NumberInRange(row, 0, 0, kTableNumberLimit, "id"))
            return nullptr;
        p = New();
        p->id = TableNumber(row, 0);
        NoteIdRead(p->id);
    }

    p->preferredjumpernumber = p->jumpernumber = bound(2, kJumperNumber, "jumper number");
    p->gender = bound(3, 0, 1, "gender");
    p->firstname = text(4);
    p->lastname = text(5);
    WarnNamesMissing(row, pool == 1 ? "the draftee" : "the player " + std::to_string(p->id), p->firstname,
                     p->lastname);
    p->teamid = bound(6, 0, kMaxId, "teamid");
    p->team = FirstClubWithId(p->teamid);
    // A draftee of a club the game does not have would keep its id through
    // the draft, and no save names a club that is not there.
    if (pool == 1 && p->teamid > 0 && !p->team) {
        WarnRow(row, "club " + std::to_string(p->teamid) + " is no club of the game; the player enters the draft without one");
        p->teamid = 0;
    }
    p->position = num(7);
    if (!kPosition.Holds(p->position))
        p->position = Rand(1, 6);
    p->position2 = num(8);
    if (p->position2 < 1 || !kSecondPosition.Holds(p->position2))
        p->position2 = 0;
    p->age = num(9);
    if (p->age == 99 || p->age == -1)
        p->age = Rand(18, 35);
    else
        p->age = bound(9, 14, kMaxAge, "age");
    p->birthdate = BirthDate(text(10));
    p->height = num(11);
    if (p->height == -1)
        p->height = Height(p->position, p->position2);
    else
        p->height = bound(11, kHeight, "height");
    p->weight = num(12);
    if (p->weight == -1)
        p->weight = p->height - 104 + WeightOffset();
    else
        p->weight = bound(12, kWeight, "weight");

    int skill = bound(13, -100, 100, "skill");
    if (skill == -1)
        skill = Rand(49, 71);
    else if (skill < 0)
        skill = Rand(-skill, 20 - skill);
    p->skill = skill;

    // Attributes are 0 to 100; a negative one is drawn.
    const auto drawIfNegative = [&](int &field, size_t column, const char *name, auto draw) {
        field = num(column);
        field = field < 0 ? draw() : bound(column, 0, 100, name);
    };
    drawIfNegative(p->kickaccuracy, 14, "kickaccuracy", [&] { return KickAccuracy(skill); });
    drawIfNegative(p->setshotaccuracy, 15, "setshotaccuracy", [&] { return KickAccuracy(skill); });
    drawIfNegative(p->kickdistance, 16, "kickdistance", [&] { return Rand(std::abs(skill - 12), skill + 12); });
    p->handball = num(17);
    if (p->handball <= 0)
        p->handball = Rand(20, skill + 20);
    else
        p->handball = bound(17, 0, 100, "handball");
    drawIfNegative(p->stamina, 18, "stamina", [&] { return Rand(60, skill); });
    drawIfNegative(p->marking, 19, "marking", [&] { return AroundSkill(skill); });
    drawIfNegative(p->speed, 20, "speed", [&] { return AroundSkill(skill); });
    drawIfNegative(p->acceleration, 21, "acceleration", [&] { return AroundSkill(skill); });
    drawIfNegative(p->crumbing, 22, "crumbing", [&] { return AroundSkill(skill); });
    drawIfNegative(p->tackling, 23, "tackling", [&] { return AroundSkill(skill); });
    drawIfNegative(p->tackling_avoidance, 24, "tackling_avoidance", [&] { return AroundSkill(skill); });
    drawIfNegative(p->spoiling, 25, "spoiling", [&] { return AroundSkill(skill); });
    drawIfNegative(p->fouling, 26, "fouling", [] { return Rand(20, 90); });
    drawIfNegative(p->getfoul, 27, "getfoul", [] { return Rand(20, 90); });
    drawIfNegative(p->hitouts, 28, "hitouts", [&] {
        return p->position == kRuck ? Rand(60, 100) : Rand(0, 20) + p->height / 6;
    });
    drawIfNegative(p->jumping, 29, "jumping", [&] { return AroundSkill(skill); });
    drawIfNegative(p->leadership, 30, "leadership", [] { return Leadership(); });
    if (p->discipline == 0)
        p->discipline = Rand(10, 99);
    p->workethic = num(31);
    if (p->workethic == -1)
        p->workethic = WorkEthic();
    else
        p->workethic = bound(31, 0, 20, "workethic");
    p->status = bound(32, kPlayerStatus, "status");
    p->yearswithteam = num(33);
    if (p->yearswithteam < 0)
        p->yearswithteam = Rand(19, p->age) - 18;
    else
        p->yearswithteam = bound(33, 0, kMaxAge, "yearswithteam");
    p->contract = num(34);
    if (p->contract >= 0 && p->contract != 99)
        p->contract = bound(34, kContractYears, "contract");
    p->salary = num(35);
    // A scenario row without a salary is priced by the new game once the
    // skill ranks, personalities and roles it depends on exist; a draft-pool
    // row is read during play, when they do.
    if (p->salary < 0)
        p->salary = pool == 1 ? p->EstimateSalary(0) : -1;
    else
        p->salary = bound(35, 0, kMaxMoney, "salary");
    p->state = text(36);
    if (p->state.empty() || p->state == "-1")
        p->state = TState::GetRandomState(1);
    p->naturalskill = num(37);
    if (p->naturalskill <= 0)
        p->naturalskill = NaturalSkill(p->skill);
    else
        p->naturalskill = bound(37, 0, 100, "naturalskill");
    p->fatigue = Rand(84, 100);
    p->fitness = Rand(72, 87) + p->workethic;

    const size_t pronenessIndex = 37 + shift;
    if (row.Size() <= pronenessIndex || num(38) == -1)
        p->AssignDurability();
    else
        DurabilityFromProneness(p, bound(38, 0, 200, "injury proneness"));

    // After the row: peak age, personality, projections and contract rules.
    p->peak = Rand(20, 31);
    if (p->peak <= 22)
        p->peak = Rand(17, 27);
    else if (p->peak == 31)
        p->peak = Rand(30, 33);
    p->AssignPersonality();
    p->GetFutureSkillEstimate();
    if (p->contract < 0 || p->contract == 99)
        p->contract = Rand(1, 5);
    if (p->age <= 19)
        p->contract = 2;
    if (p->status == 1) {
        p->yearswithteam = Rand(1, 2);
        p->contract = Rand(1, 2);
    }
    p->UpdateSkill();
    if (p->skill > p->naturalskill)
        p->naturalskill = Rand(p->skill - 4, p->skill + 4);
    if (p->status == 3) {
        p->teamid = 0;
        p->contract = 0;
        p->team = nullptr;
    }
    if (p->id == 0) {
        p->Destroy();
        return nullptr;
    }
    return p;
}
