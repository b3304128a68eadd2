#pragma once
// Players' pages opened as a user opens them: one of the user's club from
// Team > Players, a free agent of the user's league from League > Players >
// Free Agents, each by a click on his row.
#include "window_steps.h"

#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

class MarketWindowSteps : public CareerWindowSteps {
protected:
    // The small scenario starts with nobody on the market: a player of
    // another club of the user's league is delisted with his contract run out.
    static TPlayer *AFreeAgent()
    {
        for (TPlayer *p : TPlayer::list)
            if (p->team && p->team != activeUserTeam && p->team->league == activeUserTeam->league) {
                p->Delist(0);
                p->contract = 0;
                return p;
            }
        return nullptr;
    }
    // League > Players with that list chosen, then the first player's page.
    void OpenFromPlayerList(const char *list)
    {
        Click("btnLeague");
        SwitchTo("tabLeague", "Players");
        Pick("cmbLeaguePlayerList", list);
        if (::testing::Test::HasFatalFailure()) return;
        auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeaguePlayerListCurrent");
        ASSERT_NE(players, nullptr);
        ASSERT_GT(players->NumRows, 0) << list << " lists nobody";
        ClickCell(players, 1, 0);
        ASSERT_TRUE(Shown("pnlPlayer")) << "no player page from " << list;
    }
    // In the last year of his contract, with no extension yet, and willing to talk.
    static bool WillingToRenew(const TPlayer &p)
    {
        return p.contract == 1 && p.contractextension == 0 && p.morale >= 0 && p.EstimateResignSalary() >= 0;
    }
    // Team > Players, and the page of the first player listed that `wanted`
    // takes; null when none is.
    template <class Wanted>
    TPlayer *OpenOwnPlayer(Wanted wanted)
    {
        Click("btnTeam");
        if (!Shown("pnlTeam")) return nullptr;
        SwitchTo("tabTeam", "Players");
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
        int row = -1;
        for (int r = 0; list && r < list->NumRows && row < 0; ++r) {
            const TPlayer *p = TPlayer::FindById(shell::RowId(list, r));
            if (p && p->team == activeUserTeam && wanted(*p)) row = r;
        }
        if (row < 0) return nullptr;
        const int id = shell::RowId(list, row);
        ClickCell(list, 1, row);
        if (!Shown("pnlPlayer") || !activePlayer || activePlayer->id != id) return nullptr;
        return activePlayer;
    }
    // A free agent made, then his page opened from the Free Agents list.
    TPlayer *OpenAFreeAgent()
    {
        TPlayer *agent = AFreeAgent();
        EXPECT_NE(agent, nullptr) << "nobody to put on the market";
        if (!agent) return nullptr;
        OpenFromPlayerList("Free Agents");
        if (::testing::Test::HasFatalFailure()) return nullptr;
        EXPECT_EQ(activePlayer, agent);
        return activePlayer;
    }
};
