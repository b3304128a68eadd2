// The trade pages' actions: the offers received, and the offer the user
// builds by dragging players and choosing picks.
#include "kit/kit.h"
#include "shell/drag_and_drop.h"
#include "shell/layout.h"
#include "shell/player_drag.h"
#include "shell/screens/trade_draft_actions.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/player.h"

#include <array>

namespace shell {

namespace {
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

// Makes the change handler for one list. It keeps only the pointer to the list's name, which must
// outlive the handler; the literals in kHandlers do.
Action DragFrom(int mode, const char *list)
{
    return [mode, list](const ifsoGUI_Event &e) {
        if (!Changed(e)) return Flow::Next;
        // The two withdraw modes carry no player: their drop outside the offer list just empties
        // the slot, whoever was in it.
        const TPlayer *player = mode == kDragTradeOffer || mode == kDragTradeAsk ? TradeListPlayer(list, e.data) : nullptr;
        StartPlayerDrag(mode, player, e.gadget);
        return Flow::Next;
    };
}

Flow PartnerChosen(const ifsoGUI_Event &e)
{
    if (!Changed(e)) return Flow::Next;
    // The other club's player and picks leave the offer; the user's stay.
    TPlayer::activeTradePanel[2] = nullptr;
    // Choices 0 and 1 are the user's picks. They are read before the refresh and set again after
    // it, so refilling the pick lists cannot lose them; 2 and 3 are not restored.
    const std::array<int, 2> yours = {TradePickChoice(0), TradePickChoice(1)};
    UpdateTradeLists();
    UpdateTradeDraftPicks();
    SetTradePickChoice(0, yours[0]);
    SetTradePickChoice(1, yours[1]);
    // Last, so that the assessment sees the restored picks.
    AssessProposedTrade();
    return Flow::Next;
}

// Empties every slot of the offer and sets all four pick choices to 0. No assessment follows, so
// the accept button is hidden directly.
Flow ClearTrade(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    TPlayer::activeTradePanel.fill(nullptr);
    for (int k = 0; k < 4; ++k) SetTradePickChoice(k, 0);
    UpdateTradeLists();
    Hide("btnAcceptTrade");
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"mclTradeYourTeam", ActionKind::Other, DragFrom(kDragTradeOffer, "mclTradeYourTeam")},
    {"mclTradeTheirTeam", ActionKind::Other, DragFrom(kDragTradeAsk, "mclTradeTheirTeam")},
    {"mclTradeYourTeamOffer", ActionKind::Other, DragFrom(kDragWithdrawOffer, "mclTradeYourTeamOffer")},
    {"mclTradeTheirTeamOffer", ActionKind::Other, DragFrom(kDragWithdrawAsk, "mclTradeTheirTeamOffer")},
    {"cmbTradeWithTeam", ActionKind::Other, PartnerChosen},
    {"cmbTradeWithTeamDraft", ActionKind::Other, [](const ifsoGUI_Event &e) {
         // Unlike PartnerChosen, this takes nothing out of the offer and only assesses it again.
         if (Changed(e)) AssessProposedTrade();
         return Flow::Next;
     }},
    {"btnClearTrade", ActionKind::Other, ClearTrade},
};
}  // namespace

std::span<const Handler> TradeHandlers() { return kHandlers; }

}  // namespace shell
