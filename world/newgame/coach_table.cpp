// "Coaches.csv": the scenario's coaches and staff.
#include "common/random.h"
#include "common/table.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/table_fields.h"
#include "world/newgame/value_bounds.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
using CoachRole::kSeniorCoach;
using CoachRole::kListManager;
using CoachRole::kDefence;
using CoachRole::kMidfield;
using CoachRole::kForwards;
using CoachRole::kScout;

// A column the row reaches (1-based), even when it is empty.
bool Reaches(const TableRow &row, size_t column) { return row.Size() >= column; }
}  // namespace

void TCoach::LoadData()
{
    // LoadTable clears the list as well, but it is not run when the file is missing; without this
    // line the coaches of an earlier load would stay.
    list.ClearItems();
    // Optional: without it every post is filled by generated coaches.
    Table table = ReadTable(ScenarioFilePath(loaddirectory, "Coaches.csv"), true);
    table.source = ScenarioFileLabel(loaddirectory, "Coaches.csv");
    if (table.opened)
        LoadTable(table);
}

void TCoach::LoadTable(const Table &table)
{
    const TableSourceScope source(table, "Coaches.csv");
    list.ClearItems();
    for (const TableRow &row : table.rows)
        CreateLoadedCoach(row);
}

TCoach *TCoach::CreateLoadedCoach(const std::string &line) { return CreateLoadedCoach(RowFromLine(line)); }

// Returns null for an id outside 0 to kTableNumberLimit before New() is called, so a refused row
// adds no coach. After that the order matters: the row's figures first, then abilities, the club
// post, the draws that replace -1, and last the salary, which depends on the post.
TCoach *TCoach::CreateLoadedCoach(const TableRow &row)
{
    // Every figure held to what the world holds; -1 asks for a drawn one.
    const auto num = [&](size_t column, int lo, int hi, const char *field) {
        // Columns given to num count from 1, while row.Text counts from 0: num(4, ...) reads index
        // 3, the field after the last name at index 2.
        return BoundedNumber(row, column - 1, lo, hi, field);
    };
    if (!NumberInRange(row, 0, 0, kTableNumberLimit, "id"))
        return nullptr;
    TCoach *c = New();
    c->id = TableNumber(row, 0);
    NoteIdRead(c->id);
    c->firstname = row.Text(1);
    c->lastname = row.Text(2);
    WarnNamesMissing(row, "the coach " + std::to_string(c->id), c->firstname, c->lastname);
    c->age = num(4, -1, 99, "age");
    c->teamid = num(5, -1, kMaxId, "teamid");
    c->employedas = num(6, kCoachPost.lo, kCoachPost.hi, "employedas");
    c->specialty = num(7, kCoachSpecialty.lo, kCoachSpecialty.hi, "specialty");
    c->experience = num(8, 0, 100, "experience");
    c->wins = num(9, 0, kMaxCount, "wins");
    c->ties = num(10, 0, kMaxCount, "ties");
    c->losses = num(11, 0, kMaxCount, "losses");
    c->security = num(12, -100, 100, "security");
    c->contract = num(13, -1, 20, "contract");
    c->salary = num(14, -1, kMaxMoney, "salary");
    c->skill = num(15, -1, 100, "skill");
    c->human = num(16, 0, 1, "human");
    c->preferredteam = num(19, 0, kMaxId, "preferredteam");
    c->tactic_kickorhandball = Reaches(row, 20) ? num(20, 0, 5, "tactic_kickorhandball") : Rand(1, 5);
    c->tactic_corridororwings = Reaches(row, 21) ? num(21, 0, 5, "tactic_corridororwings") : Rand(1, 5);
    c->tactic_kicklength = Reaches(row, 22) ? num(22, 0, 3, "tactic_kicklength") : Rand(1, 3);
    c->tactic_tempo = Reaches(row, 23) ? num(23, 0, 5, "tactic_tempo") : Rand(1, 5);

    // Abilities by the coach's area, before the row's own figures.
    for (int k = 1; k <= 6; ++k)
        c->trainskill[k] = Rand(2, 7);
    const int boost = Rand(5, 10);
    c->scoutskill[0] = Rand(2, 8);
    c->scoutskill[1] = Rand(2, 8);
    // The post decides the area, and specialty counts only when employedas is 0. It is still the
    // row's own value here, as -1 and 0 are replaced further down.
    const int area = c->employedas != 0 ? c->employedas : c->specialty;
    if (area == kScout) {
        c->scoutskill[0] = Rand(4, 10);
        c->scoutskill[1] = Rand(4, 10);
    } else if (area == kDefence) {
        c->trainskill[1] = c->trainskill[2] = boost;
    } else if (area == kMidfield) {
        c->trainskill[3] = boost;
    } else if (area == kForwards) {
        c->trainskill[4] = c->trainskill[5] = boost;
    }
    // Reads columns 24 to 28 into trainskill[1] to trainskill[5], each replacing its draw;
    // trainskill[6] has no column here and keeps the drawn figure.
    for (size_t k = 1; k <= 5; ++k)
        if (Reaches(row, 23 + k))
            c->trainskill[k] = num(23 + k, 0, 10, "trainskill");
    if (Reaches(row, 29))
        c->scoutskill[0] = num(29, 0, 10, "scoutskill");
    if (Reaches(row, 30))
        c->scoutskill[1] = num(30, 0, 10, "scoutskill");

    TTeam *club = nullptr;
    if (c->employedas == kSeniorCoach) {
        club = FirstClubWithId(c->teamid);
        if (club) {
            club->SetHeadCoach(c);
            c->SetTeam(club);
        }
    } else if (c->employedas == kListManager) {
        // A list manager of the table takes his club's post, so the club
        // does not run without one (and gets no generated one either).
        club = FirstClubWithId(c->teamid);
        // A post already filled is not taken over: this coach then gets no team, and club is
        // cleared so that the salary step at the end passes him by.
        if (club && !club->listmanager) {
            club->SetListManager(c);
            c->SetTeam(club);
            c->role = kListManager;
        } else {
            club = nullptr;
        }
    }

    if (c->skill == -1)
        c->skill = Rand(30, 95);
    if (c->age == -1)
        c->age = Rand(36, 60);
    if (c->contract == -1)
        c->contract = Rand(1, 4);
    // These four steps feed each other in this order: a 0 may draw 5, which is drawn again as 5 or
    // 6, and a 6 ends as 3. So 6 is never left.
    if (c->specialty == -1)
        c->specialty = Rand(2, 5);
    if (c->specialty == 0)
        c->specialty = Rand(1, 8);
    if (c->specialty == 5)
        c->specialty = Rand(5, 6);
    if (c->specialty == 6)
        c->specialty = 3;
    if (c->headcoachdesire == -1)
        c->headcoachdesire = Rand(0, 1);
    if (c->teamid == -1)
        c->teamid = 0;

    // Fills only a salary the row left at -1: 0 without a team, the league's average with one. A
    // team without a league leaves it negative.
    if (c->salary < 0) {
        if (!c->team)
            c->salary = 0;
        else if (c->team->league)
            c->salary = c->team->league->coachsalaryavg;
    }
    // Comes before GiveTacticsTo, so the club is handed the tactics as this call leaves them.
    c->AssignTactics();
    // A coach who took a club post is paid the league's average for that post, even where the row
    // gave a salary of its own.
    if (club && c->employedas == kSeniorCoach) {
        c->role = kSeniorCoach;
        c->GiveTacticsTo(club);
        if (club->league)
            c->salary = club->league->headcoachsalaryavg;
    } else if (club && club->league) {
        c->salary = club->league->coachsalaryavg;
    }
    return c;
}
