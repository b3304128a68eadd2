// Player drags that start in the trade and draft lists and what their drop
// does: a player offered or asked for, taken out of an offer, or put up on
// the draft panel.
#include "shell/player_drag.h"

#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/shell_state.h"
#include "views/draft_views.h"
#include "views/trade_views.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/player.h"

namespace shell {

namespace {
constexpr int kDraftDrag = 2;
constexpr int kOffer = 7, kAskFor = 8, kWithdrawOffer = 9, kWithdrawAsk = 10;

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

void StartPlayerDrag(int mode, TPlayer *player, ifsoGUI_Base *source)
{
    if (ifsoGUI_Base *panel = Gadget("pnlActiveSelection")) {
        panel->Move(GUI.MouseX() - 50, GUI.MouseY() - 50);
        panel->SetVisible(1);
        panel->BringToFront();
    }
    dragMode = mode;
    if (mode == kDraftDrag)
        draftDragPlayer = player;
    else
        dragPlayer = player;
    if (auto *list = dynamic_cast<ifsoGUI_MCListBox *>(source)) {
        if (list->LastSelected >= 0)
            list->SetSelected(list->LastSelected, 0);
        list->LastSelected = -1;
    }
}

void DropOnTradeOrDraft(int mode, const ifsoGUI_Base *under)
{
    // Any drag ends on the draft panel, as long as a pool player is held.
    if (Over(under, "pnlPlayerToDraft") && draftDragPlayer) {
        TDraftPick::activePlayer = draftDragPlayer;
        SetDraftLabel("lblCurrentDraftee", draftDragPlayer->firstname + " " + draftDragPlayer->lastname);
        Show("btnDraftThisPlayer");
    }
    auto &offer = TPlayer::activeTradePanel;
    if (mode == kOffer && Over(under, "mclTradeYourTeamOffer")) {
        offer[0] = dragPlayer;
        RefreshOffer();
    }
    if (mode == kWithdrawOffer && !Over(under, "mclTradeYourTeamOffer")) {
        offer[0] = nullptr;
        RefreshOffer();
    }
    if (mode == kAskFor && Over(under, "mclTradeTheirTeamOffer")) {
        offer[2] = dragPlayer;
        RefreshOffer();
    }
    if (mode == kWithdrawAsk && !Over(under, "mclTradeTheirTeamOffer")) {
        offer[2] = nullptr;
        RefreshOffer();
    }
}

}  // namespace shell
