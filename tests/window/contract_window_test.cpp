// The contract page in a real window (under Xvfb when there is no display),
// in a running career: the user opens a player's contract page from a list,
// types an offer and makes it; the offer reaches the world, or the page says
// why it was refused (a salary beyond money) or that it went to the player;
// the coach's list of expiring contracts shows the offer made. Each step
// leaves a screenshot in the folder given as the last argument.
#include "market_steps.h"

#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "world/records/contract.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class ContractWindowTest : public MarketWindowSteps {
protected:
    static std::string Info() { return shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractOfferInfo")->GetValue(); }
    static std::string Summary() { return shell::GadgetAs<ifsoGUI_MLTextBox>("lblContractCurrentOffer")->GetValue(); }
    void TypeSalary(int row, const std::string &text)
    {
        ASSERT_TRUE(driver->Type(shell::Gadget("txtContractYear", row - 1), text)) << "year " << row;
        app.MainLoopFrame();
    }
    static int Offers(const TPlayer *p, const TTeam *club)
    {
        int n = 0;
        for (const TContract *c : TContract::list) n += c->player == p && c->team == club;
        return n;
    }
};

// Every test opens the contract page of a player of the user's club in the
// last year of his contract, from the team screen's list as the user does.
TEST_F(ContractWindowTest, AnOfferTypedOnThePageReachesTheWorld)
{
    StartCareer("Window Contract Offer");
    TTeam *user = activeUserTeam;
    // The tiny scenario's clubs start over the cap: this league's leaves room.
    user->league->salarycap = user->salarynextyear + 1000;
    const TPlayer *p = OpenLastYearPlayer();
    ASSERT_NE(p, nullptr);
    Shot("contract_page");
    EXPECT_NE(Info().find(p->lastname), std::string::npos) << Info();
    Pick("cmbContractYears", "3 Years");
    for (int year = 1; year <= 3; ++year) TypeSalary(year, "$250,000");
    EXPECT_EQ(Summary(), "You are offering a total of $750,000 over 3 years, for an average of $250,000 a year.");
    Shot("offer_typed");
    Click("btnOfferActualContract");
    ASSERT_EQ(Offers(p, user), 1) << Summary();
    const TContract *offer = nullptr;
    for (const TContract *c : TContract::list)
        if (c->player == p && c->team == user) offer = c;
    EXPECT_EQ(offer->years, 3);
    EXPECT_EQ(offer->salary, 250);
    EXPECT_EQ(offer->userOffered, 1);
    EXPECT_FALSE(Shown("txtContractYear")) << "the rows' boxes are put away once the offer is made";
    EXPECT_FALSE(Shown("lblContractYear"));
    EXPECT_FALSE(Shown("btnOfferActualContract"));
    const std::string made = "You offered a total of $750,000 over 3 years, for an average of $250,000 a year.";
    EXPECT_EQ(Summary(), made);
    // The step buttons stay as they were; pressed now, they change nothing
    // and the page says why.
    for (const char *step : {"btnContractYearSubtract10000", "btnContractYearSubtract1000", "btnContractYearAdd1000",
                             "btnContractYearAdd10000"})
        EXPECT_TRUE(Shown(step)) << step << ": the step buttons stay as they were";
    Shot("offer_made");
    Click("btnContractYearAdd10000");
    EXPECT_EQ(Summary(), made + " It is with " + p->lastname + " now, and an offer sent is not changed.");
    EXPECT_EQ(offer->salary, 250);
    Shot("offer_made_step_pressed");
    // Opened again, the page tells of the offer he is considering.
    Click("btnPlayer");
    SwitchTo("tabPlayer", "Offer Contract");
    EXPECT_NE(Info().find("is currently considering an offer from " + user->name + " of $250,000 a year over 3 years."),
              std::string::npos)
        << Info();
    Shot("offer_considered");

    // The coach's list of expiring contracts says what the club has offered him.
    Click("btnCoach");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Expiring Contracts");
    auto *expiring = shell::GadgetAs<ifsoGUI_MCListBox>("mclExpiringContracts");
    ASSERT_NE(expiring, nullptr);
    ASSERT_TRUE(Shown("mclExpiringContracts"));
    const int row = RowOfId(expiring, p->id);
    ASSERT_GE(row, 0);
    ASSERT_EQ(expiring->Columns[9]->Label, "Offered?");
    EXPECT_EQ(expiring->GetCellValueString(9, row), "3 years, $250,000");
    expiring->SetTopItem(row);
    Shot("offered_in_expiring_contracts");
}

TEST_F(ContractWindowTest, AnOfferOverTheCapIsSentForTheDailyRoundAndASalaryBeyondMoneyIsRefused)
{
    StartCareer("Window Contract Refused");
    TTeam *user = activeUserTeam;
    // As the tiny scenario starts: next season's payroll is already over the cap.
    ASSERT_GT(user->salarynextyear, user->league->salarycap);
    const TPlayer *p = OpenLastYearPlayer();
    ASSERT_NE(p, nullptr);
    Pick("cmbContractYears", "2 Years");
    TypeSalary(1, "$100,000");
    // A salary beyond money is refused before the league office sees it.
    TypeSalary(2, "$99,999,999,999,999");
    Click("btnOfferActualContract");
    EXPECT_EQ(Offers(p, user), 0);
    EXPECT_EQ(Summary(), "Year 2: \"$99,999,999,999,999\" is more than a salary can be (at most $1,000,000,000). "
                         "No offer was made.");
    EXPECT_TRUE(Shown("txtContractYear")) << "the rows stay to be changed";
    Shot("salary_beyond_money");
    // Over the cap the offer goes to the player; the daily round answers it.
    TypeSalary(2, "$120,000");
    Click("btnOfferActualContract");
    EXPECT_EQ(Offers(p, user), 1) << Summary();
    EXPECT_FALSE(Shown("txtContractYear")) << "the rows are put away once the offer is made";
    Shot("offer_over_the_cap_sent");
}

// A club already over the cap offers a free agent what he asks: the league
// office takes the offer back the next day and the coach's inbox says why;
// no offer is left waiting for an answer that never comes. At the cap, the
// offer taken back is the one that would take the club over, and the item
// says so.
TEST_F(ContractWindowTest, AFreeAgentOfferOverTheCapIsTakenBackAndTheInboxSaysWhy)
{
    StartCareer("Window Contract Over The Cap");
    TTeam *user = activeUserTeam;
    ASSERT_GT(user->salary, user->league->salarycap) << "the tiny scenario's clubs start over the cap";
    ASSERT_NE(OpenAFreeAgent(), nullptr);
    const TPlayer *p = activePlayer;
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->team, nullptr);
    SwitchTo("tabPlayer", "Offer Contract");
    Pick("cmbContractYears", "2 Years");
    for (int year = 1; year <= 2; ++year) TypeSalary(year, "$24,000");
    // Below the rows on a short window's page.
    Reach(shell::Gadget("btnOfferActualContract"));
    Click("btnOfferActualContract");
    ASSERT_EQ(Offers(p, user), 1) << Summary();
    Shot("free_agent_offer_made");

    ContinueUntil("Tomorrow");
    EXPECT_EQ(Offers(p, user), 0) << "the offer waits for an answer that never comes";
    const std::string headline = p->lastname + " cannot be signed due to salary cap limits";
    Click("btnCoach");
    SwitchTo("tabCoach", "Messages");
    auto *inbox = shell::GadgetAs<ifsoGUI_MCListBox>("mclUserNews");
    ASSERT_NE(inbox, nullptr);
    int row = -1;
    for (int r = 0; r < inbox->NumRows && row < 0; ++r)
        if (inbox->GetCellValueString(1, r) == headline) row = r;
    ASSERT_GE(row, 0) << "the inbox has no \"" << headline << "\"";
    ClickCell(inbox, 1, row);
    EXPECT_EQ(Text("lblUserNewsHeadline"), headline);
    EXPECT_EQ(Text("lblUserNewsBody"), "Your offer to sign " + p->firstname + " " + p->lastname +
                                           " has been rejected by the league office because you already breach the "
                                           "league's salary cap.");
    Shot("offer_taken_back_in_the_inbox");

    // The payroll at the cap, as Horsham's 450 of 450: the same offer again.
    // Next year's payroll is lighter, as Colac's (the cap less it $186,000):
    // the page states the room the league office checks, this year's.
    user->league->salarycap = user->salary;
    user->salarynextyear = user->salary - 186;
    Click("btnLeague");
    SwitchTo("tabLeague", "Players");
    Pick("cmbLeaguePlayerList", "Free Agents");
    auto *agents = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeaguePlayerListCurrent");
    ASSERT_NE(agents, nullptr);
    const int agentRow = RowOfId(agents, p->id);
    ASSERT_GE(agentRow, 0) << "he is no longer a free agent";
    ClickCell(agents, 1, agentRow);
    ASSERT_EQ(activePlayer, p);
    SwitchTo("tabPlayer", "Offer Contract");
    EXPECT_NE(Info().find(" You currently have $0 available for contracts."), std::string::npos) << Info();
    // A short window's page stays where the first offer scrolled it: back up
    // to read the sentence.
    for (int turn = 0; turn < 20; ++turn) {
        driver->Wheel(shell::Gadget("lblContractOfferInfo")->Parent, 1);
        app.MainLoopFrame();
    }
    Shot("free_agent_room_at_the_cap");
    Pick("cmbContractYears", "2 Years");
    for (int year = 1; year <= 2; ++year) TypeSalary(year, "$24,000");
    Reach(shell::Gadget("btnOfferActualContract"));
    Click("btnOfferActualContract");
    ASSERT_EQ(Offers(p, user), 1) << Summary();
    ContinueUntil("Tomorrow");
    EXPECT_EQ(Offers(p, user), 0);
    ASSERT_LE(user->salary, user->league->salarycap) << "the payroll went past the cap on its own";
    Click("btnCoach");
    SwitchTo("tabCoach", "Messages");
    inbox = shell::GadgetAs<ifsoGUI_MCListBox>("mclUserNews");
    ASSERT_NE(inbox, nullptr);
    const std::string atTheCap = "Your offer to sign " + p->firstname + " " + p->lastname +
                                 " has been rejected by the league office because it would take you over the "
                                 "league's salary cap.";
    bool said = false;
    for (int r = 0; r < inbox->NumRows && !said; ++r) {
        if (inbox->GetCellValueString(1, r) != headline) continue;
        ClickCell(inbox, 1, r);
        said = Text("lblUserNewsBody") == atTheCap;
    }
    EXPECT_TRUE(said) << "no item says \"" << atTheCap << "\"";
    EXPECT_EQ(Text("lblUserNewsHeadline"), headline);
    Shot("offer_at_the_cap_taken_back_in_the_inbox");

    // Over the cap by $2,000: the page says there is no room and by how
    // much, in words, and the list overview says the same.
    user->league->salarycap = user->salary - 2;
    Click("btnLeague");
    SwitchTo("tabLeague", "Players");
    Pick("cmbLeaguePlayerList", "Free Agents");
    agents = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeaguePlayerListCurrent");
    ASSERT_NE(agents, nullptr);
    const int againRow = RowOfId(agents, p->id);
    ASSERT_GE(againRow, 0) << "he is no longer a free agent";
    ClickCell(agents, 1, againRow);
    SwitchTo("tabPlayer", "Offer Contract");
    EXPECT_NE(Info().find(" You have no room under the salary cap: your payroll is $2,000 over it."),
              std::string::npos)
        << Info();
    EXPECT_EQ(Info().find("-$"), std::string::npos) << Info();
    for (int turn = 0; turn < 20; ++turn) {
        driver->Wheel(shell::Gadget("lblContractOfferInfo")->Parent, 1);
        app.MainLoopFrame();
    }
    Shot("free_agent_club_over_the_cap");
    Click("btnCoach");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Overview");
    const auto *overview = shell::GadgetAs<ifsoGUI_MCListBox>("mclListOverview", 0);
    ASSERT_NE(overview, nullptr);
    int roomRow = -1;
    for (int r = 0; r < overview->NumRows; ++r)
        if (overview->GetCellValueString(0, r) == "Salary Cap Room") roomRow = r;
    ASSERT_GE(roomRow, 0);
    EXPECT_EQ(overview->GetCellValueString(1, roomRow), "$2,000 over");
    Shot("list_overview_over_the_cap");
}

}  // namespace
