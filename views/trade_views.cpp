// The trade board: both clubs' players, the offer being built, and both
// clubs' picks of this year's national draft.
#include "views/trade_views.h"

#include "common/text.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "views/list_fill.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <array>

namespace {
constexpr size_t kPickBoxes = 4;
constexpr int kNationalDraft = 1;

ifsoGUI_Combobox *PartnerCombo() { return shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeam"); }
ifsoGUI_Combobox *PickCombo(int k) { return shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeamDraft", k); }

std::vector<std::string> PlayerCells(const TPlayer *p)
{
    return {std::to_string(p->jumpernumber), p->firstname + " " + p->lastname, std::to_string(p->age),
            views::PositionsText(p->position, p->position2), std::to_string(p->skill), std::to_string(p->contract),
            "$" + std::to_string(p->salary) + "k"};
}

// Empties a list and lists the players, keeping their ids beside the rows.
void FillPlayers(std::string_view name, const std::vector<const TPlayer *> &players)
{
    ifsoGUI_MCListBox *list = views::EmptyList(name);
    if (!list)
        return;
    std::vector<int> ids;
    for (const TPlayer *p : players) {
        views::AddRow(list, PlayerCells(p));
        ids.push_back(p->id);
    }
    shell::SetRowIds(list, std::move(ids));
}
}  // namespace

void FillTradeWithTeamCombo()
{
    ifsoGUI_Combobox *partners = PartnerCombo();
    if (!activeUserTeam || !partners)
        return;
    // A refresh keeps the club the user chose: choosing it again from the
    // top would mix two clubs' players and picks in one offer.
    const int chosen = partners->GetSelectedData();
    partners->RemoveAll();
    if (auto *name = shell::GadgetAs<ifsoGUI_Label>("lblTradeYourTeamName"))
        name->SetCaption(activeUserTeam->name + " " + activeUserTeam->nickname);
    bool chosenListed = false;
    for (const TTeam *t : TTeam::list)
        if (t->id != activeUserTeam->id && t->league == activeUserTeam->league)
            chosenListed = chosenListed || t->id == chosen;
    int added = 0;
    for (const TTeam *t : TTeam::list) {
        if (t->id == activeUserTeam->id || t->league != activeUserTeam->league)
            continue;
        const bool select = chosenListed ? t->id == chosen : added == 0;
        partners->AddItem(TrimSpaces(t->name + " " + t->nickname), t->id, "", select ? 1 : 0);
        ++added;
    }
}

TTeam *TradePartner()
{
    const ifsoGUI_Combobox *partners = PartnerCombo();
    if (!partners || partners->SelectedIndex < 0)
        return nullptr;
    const int id = partners->GetSelectedData();
    return id > 0 ? TTeam::FindById(id) : nullptr;
}

int TradePickChoice(int k)
{
    const ifsoGUI_Combobox *box = PickCombo(k);
    return box && box->SelectedIndex >= 0 ? box->GetSelectedData() : 0;
}

void SetTradePickChoice(int k, int pickNumber)
{
    if (ifsoGUI_Combobox *box = PickCombo(k))
        box->SetSelectedData(pickNumber);
    // The sibling box no longer offers the pick chosen here (or offers again
    // the one let go).
    UpdateTradeDraftPicks();
}

TPlayer *TradeListPlayer(std::string_view list, int row)
{
    const int id = shell::RowId(shell::Gadget(list), row);
    return id > 0 ? TPlayer::FindById(id) : nullptr;
}

void UpdateTradeLists()
{
    const TTeam *partner = TradePartner();
    std::vector<const TPlayer *> yours, theirs;
    for (const TPlayer *p : TPlayer::list) {
        if (!p->team)
            continue;
        if (activeUserTeam && p->team == activeUserTeam)
            yours.push_back(p);
        else if (partner && p->team->id > 0 && p->team->id == partner->id)
            theirs.push_back(p);
    }
    FillPlayers("mclTradeYourTeam", yours);
    FillPlayers("mclTradeTheirTeam", theirs);
    std::vector<const TPlayer *> offered, asked;
    for (size_t i = 0; i < TPlayer::activeTradePanel.size(); ++i)
        if (const TPlayer *p = TPlayer::activeTradePanel[i])
            (i < 2 ? offered : asked).push_back(p);
    FillPlayers("mclTradeYourTeamOffer", offered);
    FillPlayers("mclTradeTheirTeamOffer", asked);
}

void UpdateTradeDraftPicks()
{
    // A refresh keeps the picks the user chose while their clubs still hold
    // them, as it keeps the club chosen: the offer answered stays the offer.
    // A side's two boxes name a pick once: each leaves out the pick its
    // sibling holds, so one pick is never offered (nor valued) twice.
    std::array<ifsoGUI_Combobox *, kPickBoxes> boxes{};
    std::array<int, kPickBoxes> chosen{};
    for (size_t k = 0; k < kPickBoxes; ++k) {
        boxes[k] = PickCombo(static_cast<int>(k));
        chosen[k] = TradePickChoice(static_cast<int>(k));
        if (k % 2 == 1 && chosen[k] == chosen[k - 1])
            chosen[k] = 0;
        if (boxes[k]) {
            boxes[k]->RemoveAll();
            boxes[k]->AddItem("Draft Pick", 0, "", 1);
        }
    }
    const TTeam *partner = TradePartner();
    for (const TDraftPick *pick : TDraftPick::list) {
        if (pick->draft != kNationalDraft || pick->year != currentYear || pick->isDeleted != 0 || !pick->team)
            continue;
        const std::string text = "Round " + std::to_string(pick->Round) + ", Pick " + std::to_string(pick->pick);
        size_t first = kPickBoxes;
        if (activeUserTeam && pick->team == activeUserTeam)
            first = 0;
        else if (partner && pick->team->id > 0 && pick->team->id == partner->id)
            first = 2;
        for (size_t k = first; k < first + 2 && k < kPickBoxes; ++k)
            if (boxes[k] && pick->pick != chosen[k ^ 1])
                boxes[k]->AddItem(text, pick->pick);
    }
    for (size_t k = 0; k < kPickBoxes; ++k)
        if (boxes[k] && chosen[k] != 0)
            boxes[k]->SetSelectedData(chosen[k]);
}
