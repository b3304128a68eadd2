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
