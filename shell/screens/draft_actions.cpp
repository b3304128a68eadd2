// The draft room's actions and the league screen's draft history choices.
#include "kit/kit.h"
#include "shell/drag_and_drop.h"
#include "shell/layout.h"
#include "shell/player_drag.h"
#include "shell/screens/trade_draft_actions.h"
#include "views/draft_views.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/player.h"

namespace shell {

namespace {
// A click with this y hit a column header instead of a player row; its x is then the column.
constexpr int kHeaderRow = -2;
constexpr const char *kDropHere = "Click-and-drag player here to draft them";

bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }
bool Pressed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_MOUSE_DOWN; }

// Lets a second click on a header switch to its other order: column 0 gives 27 while playersort is
// 6, and 6 otherwise.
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
        // Code 0 skips the sort, but the list is still filled again below.
        if (code != 0) TPlayer::SortList(code);
        UpdateDraftList(TDraftPick::activedrafttype, DraftLeagueId());
    } else if (Changed(e)) {
        // Selecting a row starts the drag at once. The gadget goes along so that StartPlayerDrag
        // can clear the selection just made.
        StartPlayerDrag(kDragDraft, DraftListPlayer(e.data), e.gadget);
    }
    return Flow::Next;
}

// Gives up the active pick: it counts as drafted although no player is assigned here. Acts on the
// mouse going down, not on a click, and does nothing without an active pick.
Flow Pass(const ifsoGUI_Event &e)
{
    TDraftPick *pick = TDraftPick::activedraftpick;
    if (!Pressed(e) || !pick) return Flow::Next;
    pick->drafted = 1;
    // The player put up for this pick is let go, and the label returns to its prompt to match.
    TDraftPick::activePlayer = nullptr;
    SetDraftLabel("lblCurrentDraftee", kDropHere);
    // Follows the change to the pick, so the labels are refreshed with it already marked as
    // drafted.
    UpdateDraftPickLabels(TDraftPick::activedrafttype, TDraftPick::activedraftleague);
    Hide("btnDraftPass");
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"mclDraftList", ActionKind::Other, PoolList},
    {"btnDraftPass", ActionKind::Other, Pass},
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
