// The draft room's actions and its pick panel, and the league screen's draft
// history choices. A pick is made only when it is on the clock (the draft has
// stopped on it), so before the first step and between picks the panel says
// which button goes on instead of offering a drop that no press would use.
// Pass is offered from the start and whenever any club's pick is on the
// clock; a press with nothing to pass says so.
#include "kit/kit.h"
#include "screens/drag_and_drop.h"
#include "screens/draft_pick_panel.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "screens/player_drag.h"
#include "screens/trade_draft_actions.h"
#include "views/draft_views.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <string>

namespace shell {

namespace {
constexpr const char *kDropHere = "Click-and-drag player here to draft them";
constexpr int kNoDraft = 0, kNotStarted = 2;

bool OfTheRunningDraft(const TDraftPick *p)
{
    const TLeague *league = TDraftPick::activedraftleague;
    return p && league && TLeague::list.Contains(league) && p->league == league &&
           p->draft == TDraftPick::activedrafttype && p->year == currentYear && p->isDeleted == 0;
}

// The pick the room's next-pick label names.
const TDraftPick *NextOpenPick()
{
    for (const TDraftPick *p : TDraftPick::list)
        if (OfTheRunningDraft(p) && p->drafted == 0)
            return p;
    return nullptr;
}

// Whether any club holds a pick of the running draft, used or not.
bool AnyPick()
{
    for (const TDraftPick *p : TDraftPick::list)
        if (OfTheRunningDraft(p))
            return true;
    return false;
}

bool Started() { return TDraftPick::continuegame != kNoDraft && TDraftPick::continuegame != kNotStarted; }

std::string ClubOf(const TDraftPick *p) { return p->team ? p->team->name : std::string("No club"); }

std::string PickText(const TDraftPick *p) { return "pick " + std::to_string(p->pick); }

bool InThePool(const TPlayer *p)
{
    return p && TPlayer::list.Contains(p) && p->draftstatus == TDraftPick::activedrafttype;
}

void SetHint(const std::string &text)
{
    if (auto *hint = GadgetAs<ifsoGUI_MLTextBox>("mltDraftHint"))
        hint->SetValue(text);
    SetShown("mltDraftHint", !text.empty());
}

// The word on what to press lies in the buttons' place, or between the
// panel's first line and Pass while Pass is offered with it.
void PlaceHint(bool abovePass)
{
    constexpr int kGap = 4;
    ifsoGUI_Base *hint = Gadget("mltDraftHint");
    const ifsoGUI_Base *panel = Gadget("pnlPlayerToDraft"), *line = Gadget("lblCurrentDraftee"),
                       *pass = Gadget("btnDraftPass"), *draft = Gadget("btnDraftThisPlayer");
    if (!hint || !panel || !line || !pass || !draft) return;
    const int top = abovePass ? line->y + line->h + kGap : draft->y;
    const int bottom = abovePass ? pass->y - kGap : panel->h - 10;
    if (hint->y != top || hint->h != bottom - top) {
        hint->Move(hint->x, top);
        hint->SetSize(hint->w, bottom - top);
    }
}

// The panel's first line when the user has no pick to make. A draft with no
// pick left says so before whether it has started: any button ends it.
std::string StateLine()
{
    if (!AnyPick())
        return "No club holds a pick";
    if (!NextOpenPick())
        return "Every pick has been made";
    if (!Started())
        return "The draft has not started";
    if (const TDraftPick *pick = PickOnTheClock())
        return "Pick " + std::to_string(pick->pick) + " is " + ClubOf(pick) + "'s";
    return "No pick is on the clock";
}
}  // namespace

TDraftPick *PickOnTheClock()
{
    TDraftPick *pick = TDraftPick::activedraftpick;
    if (!Started() || !TDraftPick::list.Contains(pick) || !OfTheRunningDraft(pick) || pick->drafted != 0)
        return nullptr;
    return pick;
}

TDraftPick *UsersPickOnTheClock()
{
    TDraftPick *pick = PickOnTheClock();
    if (!pick || !((pick->team && pick->team == activeUserTeam) || commissionerMode == 1))
        return nullptr;
    return pick;
}

std::string WhatToPress()
{
    const TDraftPick *next = NextOpenPick();
    if (!AnyPick())
        return "No club holds a pick in this draft: Draft Next Pick or Complete Draft ends it.";
    if (!next)
        return "Every pick of this draft has been made: Draft Next Pick or Complete Draft ends the draft.";
    std::string text = Started() ? "" : "The draft has not started. ";
    const std::string club = ClubOf(next);
    const bool onTheClock = next == PickOnTheClock();
    if (next->team && next->team->usercontrolled == 1) {
        if (onTheClock)  // another human coach's pick
            return text + "Pick " + std::to_string(next->pick) + " is for " + club + "'s coach to make, with " + club +
                   " chosen as the active club; Pass passes it, and Complete Draft lets the computer make it.";
        const std::string whose = next->team == activeUserTeam ? "your " : club + "'s ";
        return text + "Draft Next Pick or Draft Until Human Coach Pick puts " + whose + PickText(next) +
               " on the clock.";
    }
    return text + "Draft Next Pick: " + club + " makes " + PickText(next) + (onTheClock ? ", or Pass passes it" : "") +
           ". Draft Until Human Coach Pick goes on to the next human coach's pick, or to the end.";
}

void RefreshPickPanel()
{
    const bool ours = UsersPickOnTheClock() != nullptr;
    if (!ours || !InThePool(TDraftPick::activePlayer))
        TDraftPick::activePlayer = nullptr;
    const TPlayer *put = TDraftPick::activePlayer;
    // Before the first step Pass is there too: its press says why nothing
    // was passed.
    const bool pass = PickOnTheClock() != nullptr || !Started();
    Show("pnlPlayerToDraft");
    SetShown("btnDraftPass", pass);
    SetShown("btnDraftThisPlayer", put != nullptr);
    SetDraftLabel("lblCurrentDraftee", !ours ? StateLine() : put ? put->firstname + " " + put->lastname : kDropHere);
    PlaceHint(pass);
    SetHint(ours ? std::string() : WhatToPress());
}

void RefreshClubPlayerLists()
{
    // The draft's day is held while the room is open, so the day's refresh
    // comes too late: every page listing a club's players shows the draft.
    UpdatePlayerLists();
    RefreshCoachPanels();
}

void PutUpForThePick(TPlayer *player)
{
    if (!InThePool(player))
        return;
    if (!UsersPickOnTheClock()) {
        RefreshPickPanel();
        SetHint(player->firstname + " " + player->lastname + " is not put up: no pick of yours is on the clock. " +
                WhatToPress());
        return;
    }
    TDraftPick::activePlayer = player;
    RefreshPickPanel();
}

namespace {
constexpr int kHeaderRow = -2;
constexpr int kOnePick = 3, kToHumanPick = 4, kToTheEnd = 5;

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }
bool Pressed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_MOUSE_DOWN; }

int Toggle(int code, int again) { return TPlayer::playersort == code ? again : code; }

// The pool's header codes by column; 0 keeps the order.
int PoolHeaderCode(int column)
{
    switch (column) {
    case 0: return Toggle(6, 27);
    case 1: return 19;
    case 2: return 5;
    case 3: return Toggle(39, 40);
    case 4: return Toggle(3, 28);
    case 5: return Toggle(41, 42);
    case 6: return Toggle(43, 44);
    case 7: return Toggle(2, 21);
    default: return 0;
    }
}

int DraftLeagueId() { return TDraftPick::activedraftleague ? TDraftPick::activedraftleague->id : 0; }

Flow PoolList(const ifsoGUI_Event &e)
{
    if (Clicked(e) && e.y == kHeaderRow) {
        const int code = PoolHeaderCode(e.x);
        if (code != 0) TPlayer::SortList(code);
        UpdateDraftList(TDraftPick::activedrafttype, DraftLeagueId());
    } else if (Changed(e)) {
        StartPlayerDrag(kDragDraft, DraftListPlayer(e.data), e.gadget);
    }
    return Flow::Next;
}

void RefreshRoom()
{
    UpdateDraftList(TDraftPick::activedrafttype, DraftLeagueId());
    UpdateDraftPickLabels(TDraftPick::activedrafttype, TDraftPick::activedraftleague);
    // The league's draft history shows the picks made, not only after the
    // day's refresh.
    UpdateDraftHistory();
    RefreshPickPanel();
    RefreshClubPlayerLists();
}

// Lets the running draft go on in one of its modes (3 a pick, 4 up to a
// human club's pick, 5 to its end).
void GoOn(int mode)
{
    TLeague *league = TDraftPick::activedraftleague;
    if (!league || !TLeague::list.Contains(league))
        return;
    TDraftPick::continuegame = mode;
    league->ConductDraft(TDraftPick::activedrafttype);
    RefreshRoom();
}

Action GoOnButton(int mode)
{
    return [mode](const ifsoGUI_Event &e) {
        if (!Clicked(e)) return Flow::Next;
        GoOn(mode);
        if (mode == kToTheEnd && IsShownNamed("pnlDraft")) {
            Hide("pnlDraft");
            if (!AnyMainPanelShown()) ShowHomeScreen();
        }
        return Flow::Next;
    };
}

Flow DraftThisPlayer(const ifsoGUI_Event &e)
{
    if (!Pressed(e)) return Flow::Next;
    TDraftPick *pick = UsersPickOnTheClock();
    TPlayer *player = TDraftPick::activePlayer;
    // Nothing to draft for: the panel says what goes on instead.
    if (!pick || !player) {
        RefreshPickPanel();
        return Flow::Next;
    }
    // Another pick may have taken him since he was put up.
    if (!InThePool(player)) {
        const std::string name = TPlayer::list.Contains(player) ? player->firstname + " " + player->lastname : "He";
        TDraftPick::activePlayer = nullptr;
        SetDraftLabel("lblCurrentDraftee", name + " is no longer in the draft pool");
        Hide("btnDraftThisPlayer");
        return Flow::Next;
    }
    player->DraftPlayer(pick->team, pick);
    pick->drafted = 1;
    TDraftPick::activePlayer = nullptr;
    RefreshRoom();
    return Flow::Next;
}

// Passes the pick on the clock, whoever holds it, and says whose it was.
Flow Pass(const ifsoGUI_Event &e)
{
    if (!Pressed(e)) return Flow::Next;
    TDraftPick *pick = PickOnTheClock();
    if (!pick) {
        RefreshPickPanel();
        SetHint("No pick is passed: none is on the clock. " + WhatToPress());
        return Flow::Next;
    }
    pick->drafted = 1;
    TDraftPick::activePlayer = nullptr;
    RefreshRoom();
    SetHint(ClubOf(pick) + "'s " + PickText(pick) + " is passed. " + WhatToPress());
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"mclDraftList", ActionKind::Other, PoolList},
    {"btnDraftPass", ActionKind::Other, Pass},
    {"btnDraftThisPlayer", ActionKind::Other, DraftThisPlayer},
    {"btnContinueDraft", ActionKind::Other, GoOnButton(kOnePick)},
    {"btnContinueDraftNextHuman", ActionKind::Other, GoOnButton(kToHumanPick)},
    {"btnFinishDraft", ActionKind::Other, GoOnButton(kToTheEnd)},
    {"cmbDraftHistoryYear", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (Changed(e)) UpdateDraftHistory();
         return Flow::Next;
     }},
    {"cmbDraftHistoryType", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (Changed(e)) UpdateDraftHistory();
         return Flow::Next;
     }},
};
}  // namespace

std::span<const Handler> DraftHandlers() { return kHandlers; }

}  // namespace shell
