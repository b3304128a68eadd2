// The contract year: renewal requests, computer extensions and the reset.
#include "market_world.h"

namespace {
// Follows a player through the last year of his contract and over the yearly reset.
// CheckForContractRenewal stands for one day: it advances a counter on the player, and once that
// is past a threshold set by his skill, a human club gets a news item while a computer club
// decides on an extension itself. ResetContracts then ages the contracts of the whole league,
// putting agreed extensions into force and releasing players whose contracts run out. The tests
// set the counters, needs and estimates directly to reach a given day or decision.
class ContractYearTest : public MarketWorld {};

TEST_F(ContractYearTest, HumanClubsPlayerAsksOnThe31stCountedDay)
{
    Coach(clubs[0], 1);
    clubs[0]->usercontrolled = 1;
    TPlayer *p = Market(clubs[0], 80);
    p->contract = 1;
    // The threshold is 110 minus skill, here 110 - 80 = 30, and the counter must pass it: thirty
    // calls stay silent and the next one asks.
    for (int day = 1; day <= 30; ++day)
        p->CheckForContractRenewal();
    EXPECT_EQ(NewsWith("asks for a contract extension"), 0);
    p->CheckForContractRenewal();
    EXPECT_EQ(NewsWith(p->lastname + " asks for a contract extension"), 1);
    EXPECT_EQ(p->renewalreminderday, currentDay);

    TPlayer *sulking = Market(clubs[0], 80);
    sulking->contract = 1;
    // With morale at 0 he does not ask, even after twice the days the first player needed.
    sulking->morale = 0;
    for (int day = 1; day <= 60; ++day)
        sulking->CheckForContractRenewal();
    EXPECT_EQ(NewsWith(sulking->lastname + " asks"), 0);
}

TEST_F(ContractYearTest, RequestsWaitThreeWeeksAfterTheLastOne)
{
    Coach(clubs[0], 1);
    clubs[0]->usercontrolled = 1;
    TPlayer *p = Market(clubs[0], 80);
    p->contract = 1;
    // The counter is far past the threshold of 30, so the date of the last request is all that
    // holds him back.
    p->renewalcounter = 100;
    p->renewalreminderday = 200;
    // The loop moves the global day itself. Day 221 is 21 days after the request on day 200 and
    // still too early; day 222 is the first that counts.
    for (currentDay = 200; currentDay <= 221; ++currentDay)
        p->CheckForContractRenewal();
    EXPECT_EQ(NewsWith("asks for a contract extension"), 0);
    currentDay = 222;
    p->CheckForContractRenewal();
    EXPECT_EQ(NewsWith("asks for a contract extension"), 1);
}

TEST_F(ContractYearTest, OutsideTheSeasonTheCountersRest)
{
    TPlayer *p = Market(clubs[0], 80);
    p->contract = 1;
    p->renewalcounter = 25;
    p->renewalreminderday = 50;
    // Outside the season a check clears both the counter and the reminder day, so nothing carries
    // over into the next one.
    league->seasonstatus = 1;
    p->CheckForContractRenewal();
    EXPECT_EQ(p->renewalcounter, 0);
    EXPECT_EQ(p->renewalreminderday, 0);
}

TEST_F(ContractYearTest, ComputerExtensionLengthFollowsTheLaterEstimates)
{
    struct Case {
        int est3, est4, years;
    };
    // The last two estimates are set against the club's minimum need of 60: both above it give
    // three years, a drop to 50 in the last gives two, and a drop in both gives one.
    for (const Case &c : {Case{70, 70, 3}, Case{70, 50, 2}, Case{50, 50, 1}}) {
        TContract::ClearItems();
        TPlayer *p = Market(clubs[0], 70);
        p->contract = 1;
        clubs[0]->needsmin[3] = 60;
        clubs[0]->needsmax[3] = 66;
        p->aiFutureSkillEstimate = {70, 70, c.est3, c.est4};
        p->renewalcounter = 40;  // past 110 - 70
        // The club is not run by a user, so the check makes the offer at once, restarts the
        // counter and notes that an extension was offered.
        p->CheckForContractRenewal();
        ASSERT_EQ(TContract::list.Count(), 1u) << c.est3 << " " << c.est4;
        EXPECT_EQ(TContract::list.Front()->years, c.years);
        EXPECT_EQ(p->renewalcounter, 0);
        EXPECT_EQ(p->contractsoffered, 1);
        // Takes him off the club so that he does not count there in the next case.
        p->SetTeam(nullptr);
    }
}

TEST_F(ContractYearTest, ComputerClubPassesOnAPlayerPastHisPeakAndBelowNeed)
{
    TPlayer *p = Market(clubs[0], 62);
    p->contract = 1;
    p->age = 31;
    p->peak = 27;
    clubs[0]->needsmin[3] = 65;
    p->aiFutureSkillEstimate = {60, 58, 56, 54};
    // Past the threshold of 110 - 62 = 48, so the club does weigh him up and its refusal is not
    // just a matter of waiting.
    p->renewalcounter = 60;
    p->CheckForContractRenewal();
    EXPECT_TRUE(TContract::list.Empty());
    // After a refusal the counter goes back to 30, not 0, so he comes up for a decision again
    // sooner than after an offer.
    EXPECT_EQ(p->renewalcounter, 30);
}

TEST_F(ContractYearTest, ResetAgesContractsAndSignsExtensions)
{
    TPlayer *p = Market(clubs[0], 70);
    p->contract = 1;
    p->contractextension = 3;
    p->salaryextension = 600;
    TContractStructure *s = TContractStructure::New();
    s->salary = {300, 550, 600, 650};
    // The reset shifts this schedule down one year: 550 moves into entry 0 and entry 9 is filled
    // with -1. His salary still comes from the extension's 600, not from the schedule.
    p->contractstructure = s;
    p->contractoffer = TContract::CreateContract(p, clubs[0], "1\t1\t1", 0);
    p->contractweight = 50;
    // The second player has no extension and years to run, so he just loses one year and stays.
    TPlayer *q = Market(clubs[0], 70);
    q->contract = 3;
    league->ResetContracts();
    EXPECT_EQ(p->contract, 3);
    EXPECT_EQ(p->salary, 600) << "the agreed extension's salary";
    EXPECT_EQ(p->status, 7);
    EXPECT_EQ(s->salary[0], 550);
    EXPECT_EQ(s->salary[9], -1);
    EXPECT_EQ(p->contractoffer, nullptr);
    EXPECT_EQ(p->contractweight, 0);
    EXPECT_EQ(p->yearswithteam, 1);
    EXPECT_EQ(q->contract, 2);
    EXPECT_EQ(q->team, clubs[0]);
}

TEST_F(ContractYearTest, ExpiredContractsDelistOrRetire)
{
    struct Case {
        int years, salary, age, skill;
        int status, fas, restrictedTeam;
        bool retired;
    };
    clubs[0]->needsmin[3] = 60;
    // The reset adds the finished year before it judges him, so 8 becomes nine years and 9 becomes
    // ten. Restriction records the club's id, 1, and 0 means no club holds him.
    for (const Case &c : {Case{2, 300, 25, 70, 0, 2, 0, false},    // delisted: a free agent of the league
                          Case{8, 900, 28, 70, 0, 2, 1, false},    // nine years, well paid: restricted
                          Case{9, 900, 29, 70, 0, 2, 0, false},    // ten years: unrestricted again
                          Case{5, 300, 33, 50, 3, 1, 0, true}}) {  // old and below need: retires
        TPlayer *p = Market(clubs[0], c.skill);
        p->contract = 1;
        p->yearswithteam = c.years;
        p->salary = c.salary;
        p->age = c.age;
        league->ResetContracts();
        EXPECT_EQ(p->team, nullptr);
        EXPECT_EQ(p->teamid, 0);
        EXPECT_EQ(p->status, c.status);
        EXPECT_EQ(p->freeagencystatus, c.fas) << c.years;
        EXPECT_EQ(p->restrictedfreeagencyteam, c.restrictedTeam) << c.years;
        // A retired player does not enter free agency, so his league is left unchecked.
        if (!c.retired) {
            EXPECT_EQ(p->freeagencyleague, league->id);
        }
        EXPECT_EQ(HistoryLines(p, c.retired ? "Retires from playing football." : "Delisted by Club 1."), 1);
    }
}

TEST_F(ContractYearTest, LowerLeaguePlayersLeaveAsLowerLevelFreeAgents)
{
    // At level 2 the year is not added to his time with the club, but the expired contract still
    // releases him.
    league->level = 2;
    TPlayer *p = Market(clubs[0], 70);
    p->contract = 1;
    league->ResetContracts();
    EXPECT_EQ(p->team, nullptr);
    EXPECT_EQ(p->yearswithteam, 0) << "only top-level years count";
    EXPECT_EQ(p->freeagencystatus, 2) << "the delisting makes him a free agent of the league";
}
}  // namespace
