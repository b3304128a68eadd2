// Contract offers: the offer text, the computer clubs' offers and the
// offer count a player carries.
#include "market_world.h"

#include <vector>

#include "common/random.h"

namespace {
// Checks how an offer is built from its tab-separated text, and how the clubs' own offers get
// their salary and length. CreateContract turns the text into an entry of the shared
// TContract::list; OfferFreeAgentContract and OfferContractExtension put their offers in the same
// list, where the tests read them back with Count and Front. The list outlives a loop pass, so a
// test that reads Front on every pass clears it first. The last tests follow offers out of the
// list and check the count, link and morale left on the player.
class ContractOffersTest : public MarketWorld {};

TEST_F(ContractOffersTest, OfferTextGivesSalaryYearsDecisionAndSchedule)
{
    TPlayer *p = Market(nullptr, 60);
    // The fields are salary, years and a weight that bounds the days to decision. A weight of 0
    // still gives one day, and with no further fields the yearly schedule stays at zero.
    TContract *o = TContract::CreateContract(p, clubs[0], "450\t3\t0", 0);
    EXPECT_EQ(o->salary, 450);
    EXPECT_EQ(o->years, 3);
    EXPECT_EQ(o->decision, 1);
    EXPECT_EQ(o->weight, 0);
    EXPECT_EQ(o->teamid, 1);
    EXPECT_EQ(o->playerid, p->id);
    for (int v : o->salarystructure)
        EXPECT_EQ(v, 0);

    // Nine years but twelve yearly figures: figure i lands in entry i, so entry 1 holds 100 and
    // entry 9 holds 900.
    std::string text = "500\t9\t1";
    for (int i = 1; i <= 12; ++i)
        text += "\t" + std::to_string(100 * i);
    TContract *full = TContract::CreateContract(p, clubs[0], text, 1);
    EXPECT_EQ(full->userOffered, 1);
    EXPECT_EQ(full->salarystructure[0], 0) << "entry 0 is never filled";
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(full->salarystructure[i], 100 * i);
}

TEST_F(ContractOffersTest, WeightBoundsTheDaysToDecision)
{
    TPlayer *p = Market(nullptr, 60);
    struct Case {
        const char *text;
        int lo, hi;
    };
    // The third field is the upper bound of the draw: 7 gives 3 to 7 days and 2 gives 1 or 2.
    // Weights of 1 and below, negative ones included, come out as exactly one day.
    for (const Case &c : {Case{"300\t2\t2", 1, 2}, Case{"300\t2\t7", 3, 7}, Case{"300\t2\t1", 1, 1},
                          Case{"300\t2\t-4", 1, 1}}) {
        // The days are drawn at random, so one offer would prove little; thirty draws test the
        // bounds, though not that both ends are reached.
        for (int i = 0; i < 30; ++i) {
            const int d = TContract::CreateContract(p, clubs[0], c.text, 0)->decision;
            EXPECT_GE(d, c.lo) << c.text;
            EXPECT_LE(d, c.hi) << c.text;
        }
    }
}

TEST_F(ContractOffersTest, FreeAgentOfferRespectsTheCapRule)
{
    // A skill below the ladder is offered the minimum: 500 here.
    league->salaryrank = {900, 800, 600, 450, 350, 250, 150, 500};
    struct Case {
        int cap, payroll;
        bool made;
    };
    // The rule is looser than "the offer must fit". With 300 left under a cap of 1500 the offer of
    // 500 is still made, although 1200 + 500 passes the cap; with 200 left under a cap of 800 it
    // is not.
    for (const Case &c : {Case{800, 600, false}, Case{1500, 1200, true}, Case{5000, 0, true}}) {
        TContract::ClearItems();
        league->salarycap = c.cap;
        clubs[0]->salary = c.payroll;
        TPlayer *p = Market(nullptr, 30);
        // A length of -1 leaves the years to the draw, which is why they are checked as a range of
        // 2 to 4.
        p->OfferFreeAgentContract(clubs[0], -1);
        ASSERT_EQ(TContract::list.Count(), c.made ? 1u : 0u) << c.cap << " " << c.payroll;
        EXPECT_EQ(p->contractoffers, c.made ? 1 : 0);
        if (c.made) {
            EXPECT_EQ(TContract::list.Front()->salary, 500);
            EXPECT_GE(TContract::list.Front()->years, 2);
            EXPECT_LE(TContract::list.Front()->years, 4);
        }
    }
}

TEST_F(ContractOffersTest, ExtensionFitsUnderNextYearsCapOrIsNotOffered)
{
    TPlayer *p = Market(clubs[0], 70);
    p->contract = 1;
    struct Case {
        int nextYear;
        int expected;  // 0: no offer
    };
    // 70 sits on a threshold: the offer is 500; the cap is 10000 and the
    // league's minimum 100.
    for (const Case &c : {Case{1000, 500}, Case{9700, 300}, Case{9900, 100}, Case{9950, 0}, Case{10000, 0},
                          Case{12000, 0}}) {
        TContract::ClearItems();
        clubs[0]->salarynextyear = c.nextYear;
        // The offer is cut to the room left next year: 10000 - 9700 leaves 300, so 300 is offered
        // instead of 500. A room of 100 just meets the league's minimum; 50 falls below it and
        // nothing is offered.
        p->OfferContractExtension(clubs[0], 2);
        if (c.expected == 0) {
            EXPECT_EQ(TContract::list.Count(), 0u) << c.nextYear;
            // Front has no offer to return when the list is empty, so this case must stop here.
            continue;
        }
        ASSERT_EQ(TContract::list.Count(), 1u);
        EXPECT_EQ(TContract::list.Front()->salary, c.expected) << c.nextYear;
        EXPECT_EQ(TContract::list.Front()->years, 2);
        EXPECT_EQ(p->contractoffers, 0) << "an extension is not a free-agent offer";
    }
}

TEST_F(ContractOffersTest, EachExtensionIsMeasuredAgainstNextYearsPayrollAlone)
{
    // Offers not yet answered take no room: each is made against the same
    // next-year payroll (9300 of 10000; each player is worth 500).
    TPlayer *first = Market(clubs[0], 70);
    TPlayer *second = Market(clubs[0], 70);
    TPlayer *third = Market(clubs[0], 70);
    first->contract = second->contract = third->contract = 1;
    clubs[0]->salarynextyear = 9300;
    for (TPlayer *p : {first, second, third})
        p->OfferContractExtension(clubs[0], 2);
    std::vector<int> salaries;
    for (const TContract *o : TContract::list)
        salaries.push_back(o->salary);
    // Were pending offers counted, the first would leave 200 of the 700 and the second would be
    // cut to that.
    EXPECT_EQ(salaries, (std::vector<int>{500, 500, 500}));
}

TEST_F(ContractOffersTest, ExtensionYearsAreDrawnByRole)
{
    TPlayer *p = Market(clubs[0], 70);
    p->contract = 1;
    for (int role : {1, 3, 5}) {
        p->role = role;
        for (int i = 0; i < 20; ++i) {
            // Without this, Front would keep returning the offer of the first pass and the later
            // draws would go unchecked.
            TContract::ClearItems();
            p->OfferContractExtension(clubs[0], -1);
            const int years = TContract::list.Front()->years;
            // Role 5 is the one tried here that may be given a single year; the upper bound of
            // four is shared.
            EXPECT_GE(years, role == 5 ? 1 : 2);
            EXPECT_LE(years, 4);
        }
    }
}

TEST_F(ContractOffersTest, WithdrawingAnOfferTwiceNeverMakesTheCountNegative)
{
    TPlayer *p = Market(nullptr, 60);
    p->OfferFreeAgentContract(clubs[0], 2);
    p->OfferFreeAgentContract(clubs[1], 2);
    ASSERT_EQ(p->contractoffers, 2);
    TContract *first = TContract::list.Front();
    // The link is set directly so that the day's processing has to clear it along with the offer.
    p->contractoffer = first;
    // The club leaves the world: the day's processing drops the offer ...
    first->team = nullptr;
    TContract::UpdateContracts(-1);
    EXPECT_NE(p->contractoffer, first);
    EXPECT_FALSE(TContract::list.Contains(first));
    EXPECT_EQ(p->contractoffers, 1);
    // ... and a decline through a stale link does not take it away again.
    p->contractoffer = first;
    // The offer has already left the list and been counted out, so the decline must leave the
    // count at the one offer still open.
    p->DeclineContractExtension(2);
    EXPECT_EQ(p->contractoffers, 1);
    TContract::UpdateContracts(-1);
    EXPECT_GE(p->contractoffers, 0);
    // The stored count has to agree with a fresh count of the list, whatever the day's processing
    // did with the second offer.
    EXPECT_EQ(p->contractoffers, TContract::CountFreeAgentOffers(p));
}

TEST_F(ContractOffersTest, SigningAndDecliningAnExtension)
{
    TPlayer *p = Market(clubs[0], 70);
    p->contractextension = 3;
    p->salaryextension = 650;
    // Signing returns the agreed salary, moves the extension's years into the contract and zeroes
    // both extension fields, so the same extension cannot be applied twice.
    EXPECT_EQ(p->SignContractExtension(), 650);
    EXPECT_EQ(p->contract, 3);
    EXPECT_EQ(p->contractextension, 0);
    EXPECT_EQ(p->salaryextension, 0);

    Coach(clubs[0], 1);
    p->contractsoffered = 3;
    p->contractoffer = TContract::CreateContract(p, clubs[0], "100\t2\t1", 1);
    const int morale = p->morale;
    // Declining costs five morale, clears the tally of offers made to him and removes the offer
    // from both the player and the list.
    p->DeclineContractExtension(0);
    EXPECT_EQ(p->morale, morale - 5);
    EXPECT_EQ(p->contractsoffered, 0);
    EXPECT_EQ(p->contractoffer, nullptr);
    EXPECT_TRUE(TContract::list.Empty());
}
}  // namespace
