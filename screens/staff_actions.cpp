// The coach screen's staff and scouting pages, the game screen's jobs and the
// hire-and-fire confirmation. The lists keep the ids of the coaches, clubs
// and players they showed: a click acts on the row's own object, and a click
// beside the rows does nothing.
#include "screens/staff_actions.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "season/market/user_job.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "screens/coach_unemployed.h"
#include "screens/staff_questions.h"
#include "shell/shell_state.h"
#include "views/game_views.h"
#include "views/header_label.h"
#include "views/staff_views.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

namespace shell {

namespace {
enum PendingAction { kNone = 0, kFire = 1, kApply = 2, kHire = 3, kDelist = 4, kExtend = 6 };
enum { kResigned = 2, kFired = 1 };
constexpr int kHeaderRow = -2;

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }

void SetQuestion(const std::string &text)
{
    if (auto *label = GadgetAs<ifsoGUI_Label>("lblHireFire"))
        label->SetCaption(text);
}

// Opens the confirmation; without `confirmable` it only tells, and nothing
// is pending.
void Ask(int action, TCoach *coach, TTeam *club, const std::string &text, bool confirmable = true)
{
    hireFireAction = confirmable ? action : kNone;
    hireFireCoach = coach;
    hireFireTeam = club;
    SetQuestion(text);
    SetShown("btnHireFireOK", confirmable);
    HideAllPanels();
    Show("pnlHireFire");
}

// The pending coach and club are kept while the user may go elsewhere and
// let days pass: they are used only while the registries still hold them.
template <class T>
T *StillThere(T *object)
{
    for (T *o : T::list)
        if (o == object)
            return o;
    return nullptr;
}

std::string CellText(const ifsoGUI_Event &e)
{
    auto *list = dynamic_cast<ifsoGUI_MCListBox *>(e.gadget);
    return list ? list->GetCellValueString(e.x, e.y) : std::string();
}

void AskExtend(TCoach *c)
{
    if (c->contract == 1)
        Ask(kExtend, c, nullptr, ExtendQuestion(*c));
    else
        Ask(kExtend, c, nullptr, ExtendRefusal(*c), false);
}

// Extend and fire: the club's staff and its scouts, by the columns each list shows.
Flow StaffOrScoutClicked(const ifsoGUI_Event &e, TCoach *c, int extendColumn, int fireColumn)
{
    // The user's own row leaves its Extend cell empty: nothing is offered there.
    if (!c || CellText(e).empty())
        return Flow::Next;
    if (e.x == extendColumn)
        AskExtend(c);
    else if (e.x == fireColumn)
        Ask(kFire, c, nullptr, FireQuestion(*c));
    else
        return Flow::Next;
    UpdateActiveTeamCoaches();
    return Flow::Next;
}

Flow StaffClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.y < 0) return Flow::Next;
    return StaffOrScoutClicked(e, GetClickedCoach(e.y), 5, 6);
}

constexpr int kAssignmentColumn = 8;

// The assignment cell's change carries its column and row (a row press does not).
void AssignScout(const ifsoGUI_Event &e)
{
    auto *list = dynamic_cast<ifsoGUI_MCListBox *>(e.gadget);
    TCoach *scout = GetClickedScout(e.y);
    if (!list || !scout)
        return;
    const int leagueId = list->GetComboBoxData(kAssignmentColumn, e.y);
    if (leagueId == 0) {
        scout->SetScoutLeague(nullptr);
        return;
    }
    if (TLeague *league = TLeague::FindById(leagueId))
        scout->SetScoutLeague(league);
}

Flow ScoutsClicked(const ifsoGUI_Event &e)
{
    if (e.id == ifsoGUI_EVENT_CELL_CHANGED && e.x == kAssignmentColumn && e.y >= 0) {
        AssignScout(e);
        return Flow::Next;
    }
    if (!Clicked(e) || e.y < 0) return Flow::Next;
    return StaffOrScoutClicked(e, GetClickedScout(e.y), 4, 5);
}

Flow AvailableStaffClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.x != 4 || e.y < 0 || !activeUserTeam) return Flow::Next;
    TCoach *c = GetClickedAvailableCoach(e.y);
    if (!c) return Flow::Next;
    const std::string refusal = HireRefusal(*c, *activeUserTeam);
    if (!refusal.empty()) {
        Ask(kHire, c, activeUserTeam, refusal, false);
        return Flow::Next;
    }
    Ask(kHire, c, activeUserTeam, HireQuestion(*c));
    UpdateActiveTeamCoaches();
    return Flow::Next;
}

// A vacancy as the list showed it: the club of the row, while it still has
// no head coach and plays in a league.
TTeam *Vacancy(TTeam *club) { return club && !club->headcoach && club->league ? club : nullptr; }

Flow JobsClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.x != 2 || e.y < 0) return Flow::Next;
    TTeam *club = Vacancy(TTeam::FindById(RowId(e.gadget, e.y)));
    if (!club) return Flow::Next;
    Ask(kApply, nullptr, club, ApplyQuestion(*club));
    return Flow::Next;
}

Flow DelistClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || !activePlayer) return Flow::Next;
    Ask(kDelist, nullptr, nullptr, DelistQuestion(*activePlayer));
    return Flow::Next;
}

void ShowCoachOrUnemployed()
{
    HideAllPanels();
    Show(activeUserTeam ? "pnlCoach" : "pnlCoachUnemployed");
    HighlightMenu(Menu::Coach);
}

// The user quits his own job: clubless, his coach stays his.
void Quit(TCoach *c)
{
    c->Fire(kResigned);
    auto &humans = TCoach::unemployedhumans;
    if (std::find(humans.begin(), humans.end(), c) == humans.end())
        humans.push_back(c);
    yourCoach = c;
    unemployedCoachId = c->id;
    activeUserTeam = nullptr;
    UpdateYourTeamLabel();
    UpdateYourTeamInfo();
}

void CarryOutWithClub()
{
    TCoach *c = StillThere(hireFireCoach);
    switch (hireFireAction) {
    case kExtend:
        if (c && c->team == activeUserTeam) {
            c->contract += 2;
            UpdateYourTeamLabel();
        }
        break;
    case kFire:
        if (c && c->team == activeUserTeam) {
            if (c->human == 1)
                Quit(c);
            else
                c->Fire(kFired);
        }
        break;
    case kHire:
        // Taken by another club meanwhile: nobody is hired.
        if (TTeam *club = StillThere(hireFireTeam); c && club && !c->team) {
            c->Hire(club, c->specialty);
            UpdateYourTeamLabel();
        }
        break;
    default: break;
    }
}

void Close()
{
    hireFireAction = kNone;
    UpdateCoachLists();
    ShowCoachOrUnemployed();
    hireFireCoach = nullptr;
    hireFireTeam = nullptr;
    UpdateActiveTeamCoaches();
}

void Apply()
{
    const int action = hireFireAction;
    hireFireAction = kNone;
    if (action != kApply)
        return;
    TTeam *club = StillThere(hireFireTeam);
    if (!club) {
        SetQuestion("You forgot to send in your application to the club. This is a bug in the game, please report "
                    "whether you're employed or unemployed to the developer on Facebook, Discord, Twitter, or email.");
        return;
    }
    if (!yourCoach) {
        SetQuestion("The club seems to have lost your application. This is a bug, please report whether you're "
                    "employed or unemployed to the developer on Facebook, Discord, Twitter, or email.");
        return;
    }
    if (!TakeHeadCoachJob(*yourCoach, *club)) {
        SetQuestion("The job at " + club->name + " is no longer vacant.");
        SetShown("btnHireFireOK", false);
        return;
    }
    UpdateYourTeamLabel();
    PlaceUserNews();
    Hide("pnlHireFire");
    Hide("pnlCoachUnemployed");
    Show("pnlCoach");
    HighlightMenu(Menu::Coach);
    UpdateAvailableJobs();
    // The main frame and every screen now show the new club, as in a career
    // started there.
    RefreshAfterMove(activeUserTeam);
}

Flow HireFireOK(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    if (hireFireAction == kDelist) {
        if (activePlayer) {
            activePlayer->Delist(0);
            hireFireAction = kNone;
            RefreshAfterMove();
            UpdatePlayerInfoPanel();
            HideAllPanels();
            Show("pnlPlayer");
            return Flow::EndPass;
        }
        if (!activeUserTeam) return Flow::Next;
    }
    if (activeUserTeam) {
        CarryOutWithClub();
        Close();
        RefreshAfterMove();
        return Flow::Next;
    }
    Apply();
    return Flow::Next;
}

Flow HireFireCancel(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    if (hireFireAction == kDelist) {
        HideAllPanels();
        Show("pnlPlayer");
    } else {
        ShowCoachOrUnemployed();
    }
    return Flow::Next;
}

// The report list's header codes: a pair turns to its partner when clicked again.
int ReportSortCode(int column)
{
    struct Pair { int column, code, again; };
    static constexpr Pair kCodes[] = {{0, 37, 38}, {2, 6, 27}, {4, 3, 28}, {6, 2, 21}, {7, 35, 36}};
    for (const Pair &p : kCodes)
        if (p.column == column)
            return TScoutingReport::sortby == p.code ? p.again : p.code;
    return 0;
}

Flow ReportsClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    if (e.y == kHeaderRow) {
        if (const int code = ReportSortCode(e.x)) TScoutingReport::SortList(code);
        UpdateScoutingReports();
    } else if (e.y >= 0 && e.x == 2) {
        if (const TPlayer *p = ReportedPlayerInRow(e.y)) OpenPlayerPage(p->id);
    } else if (e.y >= 0 && e.x == 8) {
        ToggleReportShortlist(e.y);
    }
    return Flow::Next;
}

Flow ShortlistClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.y < 0) return Flow::Next;
    TPlayer *p = TPlayer::FindById(RowId(e.gadget, e.y));
    const TCoach *head = activeUserTeam ? activeUserTeam->headcoach : nullptr;
    if (!p || !head) return Flow::Next;
    if (e.x == 1) {
        OpenPlayerPage(p->id);
        return Flow::EndPass;
    }
    if (e.x == 11) {
        TShortlist::RemovePlayer(p, head->id);
        UpdatePlayerLists();
        return Flow::EndPass;
    }
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"mclCoachStaff", ActionKind::Other, StaffClicked},
    {"mclCoachScouts", ActionKind::Other, ScoutsClicked},
    {"mclCoachAvailableStaff", ActionKind::Other, AvailableStaffClicked},
    {"mclAvailableJobs", ActionKind::Other, JobsClicked},
    {"btnDelistPlayer", ActionKind::Other, DelistClicked},
    {"btnHireFireOK", ActionKind::Other, HireFireOK},
    {"btnHireFireCancel", ActionKind::Other, HireFireCancel},
    {"mclCoachScoutingReports", ActionKind::Other, ReportsClicked},
    {"chkReports", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (e.id == ifsoGUI_EVENT_CHANGE) UpdateScoutingReports();
         return Flow::Next;
     }},
    {"mclShortListCurrent", ActionKind::Other, ShortlistClicked},
};
}  // namespace

std::span<const Handler> StaffHandlers() { return kHandlers; }

}  // namespace shell
