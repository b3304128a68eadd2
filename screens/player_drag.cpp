// Player drags that start in the trade and draft lists and what their drop
// does: a player offered or asked for, taken out of an offer, or put up on
// the draft panel.
#include "screens/player_drag.h"

#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "screens/drag_and_drop.h"
#include "screens/draft_pick_panel.h"
#include "shell/layout.h"
#include "views/draft_views.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/player.h"

namespace shell {

namespace {
bool Over(const ifsoGUI_Base *under, std::string_view name)
{
    for (const ifsoGUI_Base *g : GadgetsNamed(name))
        if (under && under->IsPartOf(g))
            return true;
    return false;
}

void RefreshOffer()
{
    UpdateTradeLists();
    AssessProposedTrade();
}
}  // namespace

void StartPlayerDrag(int mode, const TPlayer *player, ifsoGUI_Base *source)
{
    StartDrag(mode, player);
    if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(source)) {
        if (list->LastSelected >= 0)
            list->SetSelected(list->LastSelected, 0);
        list->LastSelected = -1;
    }
}

void DropOnTradeOrDraft(int mode, const ifsoGUI_Base *under, TPlayer *player)
{
    // A player of the running draft's pool may be put up, whatever the drag.
    if (Over(under, "pnlPlayerToDraft") && player && TDraftPick::activedrafttype != 0 &&
        player->draftstatus == TDraftPick::activedrafttype)
        PutUpForThePick(player);
    auto &offer = TPlayer::activeTradePanel;
    if (mode == kDragTradeOffer && Over(under, "mclTradeYourTeamOffer")) {
        offer[0] = player;
        RefreshOffer();
    }
    if (mode == kDragWithdrawOffer && !Over(under, "mclTradeYourTeamOffer")) {
        offer[0] = nullptr;
        RefreshOffer();
    }
    if (mode == kDragTradeAsk && Over(under, "mclTradeTheirTeamOffer")) {
        offer[2] = player;
        RefreshOffer();
    }
    if (mode == kDragWithdrawAsk && !Over(under, "mclTradeTheirTeamOffer")) {
        offer[2] = nullptr;
        RefreshOffer();
    }
}

}  // namespace shell
