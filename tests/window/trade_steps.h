#pragma once
// Steps on the trade board shared by the window tests: the trade period
// reached, a one-for-one exchange the other club answers as wanted, and the
// user's drags that put it on the board.
#include "market_steps.h"

#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <utility>

class TradeWindowSteps : public MarketWindowSteps {
protected:
    // A player who stays on his list meanwhile: one whose contract runs out,
    // or who may retire, can leave his list in the offseason's days.
    static bool StaysListed(const TPlayer *p) { return p->draftstatus == 0 && p->contract >= 2 && p->age < 30; }
    // A player of the user's and one of the partner's whose exchange the
    // partner's list manager answers with `answer` (2 takes it, -6 says no).
    static std::pair<TPlayer *, TPlayer *> ATradeAnswered(TTeam *partner, int answer)
    {
        for (TPlayer *mine : TPlayer::list) {
            if (mine->team != activeUserTeam || !StaysListed(mine)) continue;
            for (TPlayer *theirs : TPlayer::list) {
                if (theirs->team != partner || !StaysListed(theirs)) continue;
                if (TTrade::EvaluateTrade(activeUserTeam, partner, mine, theirs, 0, 0, 0, 0) == answer)
                    return {mine, theirs};
            }
        }
        return {nullptr, nullptr};
    }
    void OfferOnTheBoard(TPlayer *mine, TPlayer *theirs)
    {
        auto *yours = shell::GadgetAs<ifsoGUI_MCListBox>("mclTradeYourTeam");
        auto *theirsList = shell::GadgetAs<ifsoGUI_MCListBox>("mclTradeTheirTeam");
        DragRow(yours, RowOfId(yours, mine->id), shell::Gadget("mclTradeYourTeamOffer"));
        ASSERT_EQ(TPlayer::activeTradePanel[0], mine) << "the drag did not put him in the offer";
        DragRow(theirsList, RowOfId(theirsList, theirs->id), shell::Gadget("mclTradeTheirTeamOffer"));
        ASSERT_EQ(TPlayer::activeTradePanel[2], theirs) << "the drag did not ask for him";
    }
    // The coach screen's trade page of that name.
    void OpenTrades(std::string_view page)
    {
        Click("btnCoach");
        SwitchTo("tabCoach", "List Management");
        SwitchTo("tabCoachList", "Trades");
        SwitchTo("tabCoachTrades", page);
    }
    // The partner chosen in the board's club box, by its item.
    void ChoosePartner(const TTeam *partner)
    {
        auto *partners = shell::GadgetAs<ifsoGUI_Combobox>("cmbTradeWithTeam");
        ASSERT_NE(partners, nullptr);
        for (const MCLComboItem &item : partners->Items)
            if (item.Data == partner->id) {
                Pick(partners, item.Name);
                return;
            }
        FAIL() << partner->name << " is not offered as a partner";
    }
};
