// The staff, scouts and available coaches of the coach screen's Personnel
// and Scouting pages.
#include "views/staff_views.h"

#include <string>
#include <vector>

#include "common/lookup_tables.h"
#include "common/money.h"
#include "shell/list_rows.h"
#include "shell/layout.h"
#include "views/list_fill.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

namespace {
// The employedas value that separates scouts from all other staff in the tests below.
constexpr int kScout = 8;
// Counted from zero: the ninth cell of a scout's row, which is added blank and then given its
// combobox choice.
constexpr int kAssignmentColumn = 8;

// A role outside the table gives an empty text instead of reading past its end.
std::string RoleName(int role)
{
    return role >= 0 && static_cast<size_t>(role) < coachRoleNames.size()
               ? std::string(coachRoleNames[static_cast<size_t>(role)])
               : std::string();
}

std::string Name(const TCoach *c) { return c->firstname + " " + c->lastname; }
std::string Years(int contract) { return std::to_string(contract) + "yr"; }
std::string Num(int v) { return std::to_string(v); }

// Without an active user team all four tests are false, so the lists stay empty and no click finds
// a coach.
bool OfActiveClub(const TCoach *c) { return activeUserTeam && c->teamid == activeUserTeam->id; }
bool IsScoutOfClub(const TCoach *c) { return OfActiveClub(c) && c->employedas == kScout; }
bool IsStaffOfClub(const TCoach *c) { return OfActiveClub(c) && c->employedas != kScout; }
bool IsAvailable(const TCoach *c) { return activeUserTeam && c->teamid == 0 && c->employedas != kScout; }

// The coach a list kept for the row, while he still fits the list.
TCoach *CoachInRow(const char *list, int row, bool (*fits)(const TCoach *))
{
    // The list keeps ids, so a coach gone since the fill is looked up afresh and not found. The
    // fit is tested again because he may have changed club or job in the meantime.
    TCoach *c = TCoach::FindById(shell::RowId(shell::Gadget(list), row));
    return c && fits(c) ? c : nullptr;
}

// Filled rows and the ids of their coaches.
struct Rows {
    explicit Rows(const char *name) : list(views::EmptyList(name)) {}
    ifsoGUI_MCListBox *list;
    std::vector<int> ids;
    void Add(const TCoach *c, const std::vector<std::string> &cells)
    {
        // No id is stored without its row, which keeps ids[n] matched to row n.
        if (!list) return;
        views::AddRow(list, cells);
        ids.push_back(c->id);
    }
    void Keep() { shell::SetRowIds(list, ids); }
};
}  // namespace

TCoach *GetClickedCoach(int row) { return CoachInRow("mclCoachStaff", row, IsStaffOfClub); }
TCoach *GetClickedScout(int row) { return CoachInRow("mclCoachScouts", row, IsScoutOfClub); }
TCoach *GetClickedAvailableCoach(int row) { return CoachInRow("mclCoachAvailableStaff", row, IsAvailable); }

void UpdateActiveTeamCoaches()
{
    // Building each Rows empties its list, so all three are cleared even when no user team is
    // active.
    Rows staff("mclCoachStaff"), available("mclCoachAvailableStaff"), scouts("mclCoachScouts");
    if (scouts.list) {
        // The choices follow the current leagues, with 0 for "None", and have to be in place
        // before a scout's row picks one by its scoutleagueid.
        scouts.list->RemoveAllComboboxItems(kAssignmentColumn);
        scouts.list->AddComboboxItem(kAssignmentColumn, "None", 0, "");
        for (const TLeague *l : TLeague::list)
            scouts.list->AddComboboxItem(kAssignmentColumn, l->name, l->id, "");
    }
    if (activeUserTeam)
        for (const TCoach *c : TCoach::list) {
            const std::string age = Num(c->age), salary = FormatMoney(c->salary);
            // The order of the tests matters: a human coach also passes IsStaffOfClub, so his
            // branch has to stand before the general one.
            if (IsScoutOfClub(c)) {
                scouts.Add(c, {Name(c), age, salary, Years(c->contract), "Extend", "Fire", Num(c->scoutskill[0]),
                               Num(c->scoutskill[1]), ""});
                // The scout's row was added just above, so it is the last one.
                if (scouts.list)
                    scouts.list->SetComboBoxData(kAssignmentColumn, scouts.list->NumRows - 1, c->scoutleagueid);
            } else if (IsStaffOfClub(c) && c->human == 1) {
                // Quit stands in the column where others have Fire; the blanks keep the row at the
                // same twelve cells.
                staff.Add(c, {Name(c), age, RoleName(c->employedas), salary, Years(c->contract), "", "Quit", "", "",
                              "", "", ""});
            } else if (IsStaffOfClub(c)) {
                staff.Add(c, {Name(c), age, RoleName(c->employedas), salary, Years(c->contract), "Extend", "Fire",
                              Num(c->trainskill[1]), Num(c->trainskill[3]), Num(c->trainskill[5]),
                              Num(c->scoutskill[0]), Num(c->scoutskill[1])});
            } else if (IsAvailable(c)) {
                // He holds no post at a club, so the role shown is his specialty.
                available.Add(c, {Name(c), age, RoleName(c->specialty), salary, "Hire", Num(c->trainskill[1]),
                                  Num(c->trainskill[3]), Num(c->trainskill[5]), Num(c->scoutskill[0]),
                                  Num(c->scoutskill[1])});
            }
        }
    for (Rows *r : {&staff, &available, &scouts})
        r->Keep();
}
