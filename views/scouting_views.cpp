// The coach screen's scouting reports under the page's eleven filter boxes,
// and what a click on a report's row does.
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/list_fill.h"
#include "views/staff_views.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

namespace {
constexpr int kMaxRows = 500;  // the list stops after the row past this many
constexpr int kShortlistColumn = 8;

// The filter boxes in the order the page lays them out.
enum Box { kProspects, kMidCareer, kVeterans, kWithoutTeam, kFirstGroup };

bool Ticked(int box)
{
    auto *check = shell::GadgetAs<ifsoGUI_CheckBox>("chkReports", box);
    return !check || check->GetChecked();  // a page not built filters nothing
}

// Positions 1 to 7 map to boxes 4 to 10, so position 3 asks box 6. Any other number, such as a
// second position of 0, matches no group.
bool GroupTicked(int position) { return position >= 1 && position <= 7 && Ticked(kFirstGroup + position - 1); }

// A report has to pass the club, age, team and position tests in turn. Only reports made for the
// user's own club get through, and one of the two positions having its box ticked is enough.
bool Passes(const TScoutingReport *r)
{
    const TPlayer *p = r->player;
    if (!p || !activeUserTeam || r->teamid != activeUserTeam->id)
        return false;
    // The bands are up to 19, 20 to 29, and 30 upwards: a player of 29 asks the second box, one of
    // 30 the third.
    const int ageBox = p->age <= 19 ? kProspects : p->age <= 29 ? kMidCareer : kVeterans;
    if (!Ticked(ageBox))
        return false;
    if (!p->team && !Ticked(kWithoutTeam))
        return false;
    return GroupTicked(p->position) || GroupTicked(p->position2);
}

ifsoGUI_MCListBox *ReportList() { return shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachScoutingReports"); }

// The report the row showed, while it is still in the registry.
TScoutingReport *ReportInRow(int row)
{
    // The kept pointer is only compared, not followed, until it is found in the registry, because
    // the report may be gone since the list was filled.
    const void *shown = shell::RowObject(ReportList(), row);
    if (!shown)
        return nullptr;
    for (TScoutingReport *r : TScoutingReport::list)
        if (r == shown)
            return r;
    return nullptr;
}
}  // namespace

void UpdateScoutingReports()
{
    ifsoGUI_MCListBox *list = views::EmptyList("mclCoachScoutingReports");
    if (!list)
        return;
    // Grows by one with each row added, so entry n is the report on row n; ReportInRow depends on
    // that.
    std::vector<const void *> shown;
    for (const TScoutingReport *r : TScoutingReport::list) {
        if (Passes(r)) {
            const TPlayer *p = r->player;
            views::AddRow(list, {GetDateString(r->year, r->day), r->scout ? r->scout->firstname + " " + r->scout->lastname : "",
                                 p->firstname + " " + p->lastname, p->team ? p->team->name : "-", std::to_string(p->age),
                                 views::PositionsText(p->position, p->position2), std::to_string(r->skill),
                                 std::to_string(r->potential), "Add"});
            shown.push_back(r);
        }
        if (static_cast<int>(shown.size()) > kMaxRows)
            break;
    }
    shell::SetRowObjects(list, std::move(shown));
}

TPlayer *ReportedPlayerInRow(int row)
{
    const TScoutingReport *report = ReportInRow(row);
    return report ? report->player : nullptr;
}

void ToggleReportShortlist(int row)
{
    TScoutingReport *report = ReportInRow(row);
    if (!report || !report->player || !activeUserTeam)
        return;
    ifsoGUI_MCListBox *list = ReportList();
    // The cell's own text decides the direction: both "Add" and "Removed" lead to adding, so
    // repeated clicks on a row alternate.
    if (list->GetCellValueString(kShortlistColumn, row) == "Added") {
        if (activeUserTeam->headcoach)
            TShortlist::RemovePlayer(report->player, activeUserTeam->headcoach->id);
        list->SetCellValueString(kShortlistColumn, row, "Removed");
    } else {
        TShortlist::AddPlayer(report->player, activeUserTeam, 0, 0);
        list->SetCellValueString(kShortlistColumn, row, "Added");
    }
    // Comes after the shortlist change so that the player lists are refilled from its new state.
    UpdatePlayerLists();
}
