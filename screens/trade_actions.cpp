// The trade pages' actions: the offers received, and the offer the user
// builds by dragging players and choosing picks.
#include "common/frontend.h"
#include "kit/kit.h"
#include "screens/drag_and_drop.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "screens/player_drag.h"
#include "screens/trade_draft_actions.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/trade.h"

#include <string>

namespace shell {

namespace {
bool Clicked(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CLICK; }
bool Changed(const ifsoGUI_Event &e) { return e.id == ifsoGUI_EVENT_CHANGE; }

Action DragFrom(int mode, const char *list)
{
    return [mode, list](const ifsoGUI_Event &e) {
        if (!Changed(e)) return Flow::Next;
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
    UpdateTradeLists();
    UpdateTradeDraftPicks();
    SetTradePickChoice(2, 0);
    SetTradePickChoice(3, 0);
    AssessProposedTrade();
    return Flow::Next;
}

// A player of an offer opens in place of the coach screen only: the other
// panels and the menu buttons stay as they are.
void OpenOfferedPlayer(const TPlayer &offered)
{
    TPlayer *player = TPlayer::FindById(offered.id);
    if (!player) return;
    activePlayer = player;
    Show("pnlPlayer");
    UpdatePlayerInfoPanel();
    Hide("pnlCoach");
}

Flow OffersClicked(const ifsoGUI_Event &e)
{
    if (!Clicked(e) || e.y < 0) return Flow::Next;
    switch (e.x) {
    case 1:
    case 2:
        if (const TPlayer *p = TradeOfferPlayer(e.y, e.x)) OpenOfferedPlayer(*p);
        break;
    case 3: {
        const int n = ListedTradeOfferIndex(e.y);
        std::string why;
        const bool traded = n >= 0 && TTrade::AcceptUserTrade(n, &why);
        if (!traded && !why.empty()) FE().Message(why);
        UpdateTradeOffers();
        UpdateTradeLists();
        if (traded) RefreshAfterMove();
        break;
    }
    case 4: {
        const int n = ListedTradeOfferIndex(e.y);
        if (n >= 0) TTrade::RejectUserTrade(n);
        UpdateTradeOffers();
        break;
    }
    default: break;
    }
    return Flow::Next;
}

// The offer on the board, named before it moves: what the move did.
std::string MoveText(TTeam *partner, bool made)
{
    const auto &offer = TPlayer::activeTradePanel;
    return TradeMoveText(partner, offer[0], offer[2],
                         {TradePickChoice(0), TradePickChoice(1), TradePickChoice(2), TradePickChoice(3)}, made);
}

// After a proposal or a trade: the players and first picks leave the board,
// the second picks stay chosen while their side still holds them. The box
// says what was done, then answers what is left, as a drag out of the offer
// does; an emptied board is no refusal.
void ClearAfterTrade(const std::string &done, bool moved)
{
    TPlayer::activeTradePanel[0] = nullptr;
    TPlayer::activeTradePanel[2] = nullptr;
    SetTradePickChoice(0, 0);
    SetTradePickChoice(2, 0);
    UpdateTradeLists();
    // The screens refilled first: a pick that changed hands leaves its box
    // there, and the line must outlast that.
    if (moved) RefreshAfterMove();
    ReportTradeMove(done);
}

Flow Propose(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    Hide("btnProposeTrade");
    TTeam *partner = TradePartner();
    if (!activeUserTeam || !partner) return Flow::Next;
    const auto &offer = TPlayer::activeTradePanel;
    // Nothing to give or nothing asked: no offer goes, and the box says why.
    if (!TradeBoardBalanced()) {
        AssessProposedTrade();
        return Flow::Next;
    }
    // Boxes (1) and (2) are the user's picks, (3) and (4) the other club's.
    const std::string done = MoveText(partner, false);
    TTrade::CreateTrade(activeUserTeam, partner, offer[0], offer[2], TradePickChoice(0), TradePickChoice(2),
                        TradePickChoice(1), TradePickChoice(3), 0);
    ClearAfterTrade(done, false);
    // The offer just made is with the other club: it is not offered twice.
    Hide("btnProposeTrade");
    return Flow::Next;
}

Flow TradeNow(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    TTeam *partner = TradePartner();
    if (!activeUserTeam || !partner) return Flow::Next;
    // Only the offer the shown answer took: one changed since is answered anew.
    if (!BoardHoldsTheOfferTaken()) {
        AssessProposedTrade();
        return Flow::Next;
    }
    const auto &offer = TPlayer::activeTradePanel;
    const int picks[4] = {TradePickChoice(0), TradePickChoice(2), TradePickChoice(1), TradePickChoice(3)};
    // The verdict may be days old: a player or pick may have moved since.
    if (TTrade::EvaluateTrade(activeUserTeam, partner, offer[0], offer[2], picks[0], picks[1], picks[2], picks[3]) != 2) {
        AssessProposedTrade();
        return Flow::Next;
    }
    const std::string done = MoveText(partner, true);
    TTrade::CreateAndExecuteTrade(activeUserTeam, partner, offer[0], offer[2], picks[0], picks[1], picks[2], picks[3]);
    ClearAfterTrade(done, true);
    return Flow::Next;
}

Flow ClearTrade(const ifsoGUI_Event &e)
{
    if (!Clicked(e)) return Flow::Next;
    TPlayer::activeTradePanel.fill(nullptr);
    for (int k = 0; k < 4; ++k) SetTradePickChoice(k, 0);
    UpdateTradeLists();
    // The answer to the offer just cleared no longer holds; this also hides
    // the Accept button.
    AssessProposedTrade();
    return Flow::Next;
}

const Handler kHandlers[] = {
    {"mclTradeYourTeam", ActionKind::Other, DragFrom(kDragTradeOffer, "mclTradeYourTeam")},
    {"mclTradeTheirTeam", ActionKind::Other, DragFrom(kDragTradeAsk, "mclTradeTheirTeam")},
    {"mclTradeYourTeamOffer", ActionKind::Other, DragFrom(kDragWithdrawOffer, "mclTradeYourTeamOffer")},
    {"mclTradeTheirTeamOffer", ActionKind::Other, DragFrom(kDragWithdrawAsk, "mclTradeTheirTeamOffer")},
    {"cmbTradeWithTeam", ActionKind::Other, PartnerChosen},
    {"cmbTradeWithTeamDraft", ActionKind::Other, [](const ifsoGUI_Event &e) {
         if (!Changed(e)) return Flow::Next;
         // The sibling box leaves out the pick just chosen.
         UpdateTradeDraftPicks();
         AssessProposedTrade();
         return Flow::Next;
     }},
    {"btnClearTrade", ActionKind::Other, ClearTrade},
    {"mclTradeOffers", ActionKind::Other, OffersClicked},
    {"btnProposeTrade", ActionKind::Other, Propose},
    {"btnAcceptTrade", ActionKind::Other, TradeNow},
};
}  // namespace

std::span<const Handler> TradeHandlers() { return kHandlers; }

}  // namespace shell
