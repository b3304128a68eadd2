// A move made in a real window shows on the league screen at once: its
// transactions page lists it and every league page reads as the user would
// see it after picking the league again, not one step behind until a day.
#include "window_steps.h"

#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LeagueAfterMovesWindowTest : public CareerWindowSteps {
protected:
    static std::string TopRow(const char *listName)
    {
        const auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(listName);
        if (!list || list->NumRows == 0) return {};
        std::string row;
        for (size_t c = 0; c < list->Columns.size(); ++c) row += list->GetCellValueString(static_cast<int>(c), 0) + "|";
        return row;
    }
};

TEST_F(LeagueAfterMovesWindowTest, ADelistedPlayerIsOnTheLeagueTransactionsAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("League After Moves"));
    TTeam *club = activeUserTeam;
    TLeague *league = club->league;
    Click("btnLeague");
    SwitchTo("tabLeague", "Transactions");
    const std::string topBefore = TopRow("mclLeagueTransactions");

    Click("btnTeam");
    SwitchTo("tabTeam", "Players");
    ASSERT_NO_FATAL_FAILURE(ClickCell(shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent"), 1, 0));
    ASSERT_TRUE(Shown("pnlPlayer"));
    TPlayer *player = activePlayer;
    ASSERT_NE(player, nullptr);
    Click("btnDelistPlayer");
    ASSERT_TRUE(Shown("pnlHireFire"));
    Click("btnHireFireOK");
    ASSERT_NE(player->team, club) << "the player was not delisted";

    Click("btnLeague");
    SwitchTo("tabLeague", "Transactions");
    Shot("league_transactions_after_delisting");
    const std::string top = TopRow("mclLeagueTransactions");
    EXPECT_NE(top, topBefore) << "the league's transactions have no line for the move";
    EXPECT_NE(top.find(player->lastname), std::string::npos) << top;
    // Every league page as picking the league again fills it.
    const auto shown = PageTextsOf({"pnlLeague"});
    for (TLeague *other : TLeague::list)
        if (other != league) {
            ASSERT_NO_FATAL_FAILURE(Pick("cmbLeague", other->name));
            break;
        }
    ASSERT_NO_FATAL_FAILURE(Pick("cmbLeague", league->name));
    EXPECT_EQ(PageDifferences(shown, PageTextsOf({"pnlLeague"})), "") << "league pages a step behind the move";
}

}  // namespace
