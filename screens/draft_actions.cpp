// The draft room's actions and the league screen's draft history choices.
#include "kit/kit.h"
#include "screens/drag_and_drop.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "screens/player_drag.h"
#include "screens/trade_draft_actions.h"
#include "views/draft_views.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"

#include <string>

namespace shell {

namespace {
constexpr int kHeaderRow = -2;
constexpr int kOnePick = 3, kToHumanPick = 4, kToTheEnd = 5;
constexpr const char *kDropHere = "Click-and-drag player here to draft them";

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

void EmptyThePanel()
{
    TDraftPick::activePlayer = nullptr;
    SetDraftLabel("lblCurrentDraftee", kDropHere);
}

Flow DraftThisPlayer(const ifsoGUI_Event &e)
{
    TDraftPick *pick = TDraftPick::activedraftpick;
    TPlayer *player = TDraftPick::activePlayer;
    if (!Pressed(e) || !pick || !player || pick->drafted != 0) return Flow::Next;
    if (!((pick->team && pick->team == activeUserTeam) || commissionerMode == 1)) return Flow::Next;
    // Another pick may have taken him since he was put up.
    if (!TPlayer::list.Contains(player) || player->draftstatus != TDraftPick::activedrafttype) {
        const std::string name = TPlayer::list.Contains(player) ? player->firstname + " " + player->lastname : "He";
        TDraftPick::activePlayer = nullptr;
        SetDraftLabel("lblCurrentDraftee", name + " is no longer in the draft pool");
        Hide("btnDraftThisPlayer");
        return Flow::Next;
    }
    player->DraftPlayer(pick->team, pick);
    pick->drafted = 1;
    EmptyThePanel();
    RefreshRoom();
    Hide("btnDraftThisPlayer");
    Hide("btnDraftPass");
    Hide("pnlPlayerToDraft");
    return Flow::Next;
}

Flow Pass(const ifsoGUI_Event &e)
{
    TDraftPick *pick = TDraftPick::activedraftpick;
    if (!Pressed(e) || !pick) return Flow::Next;
    pick->drafted = 1;
    EmptyThePanel();
    UpdateDraftPickLabels(TDraftPick::activedrafttype, TDraftPick::activedraftleague);
    Hide("btnDraftPass");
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
