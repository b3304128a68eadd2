// Who made a free-agent offer, where it leaves the club against the salary
// cap, and whether it leads: every combination is answered in the end, and the
// user hears of a refusal of his own offer once, in the words its case calls
// for.
#include "market_world.h"

#include <ostream>

namespace {

enum class Maker { kUser, kListManager, kComputer };
enum class Cap { kUnder, kTakenOver, kAlreadyOver };
enum class Lead { kNone, kOther, kItself };

struct CapCase {
    Maker maker;
    Cap cap;
    Lead lead;
    bool nextYearRoom;  // next year's payroll leaves room for the offer
    bool signs;         // he joins the offering club
    bool pending;       // the offer still waits after a month
    int officeItems;    // "... cannot be signed due to salary cap limits"
    int signingItems;   // "...'s contract too much for the salary cap"
};

const char *Name(Maker m)
{
    return m == Maker::kUser ? "the user" : m == Maker::kListManager ? "the list manager" : "a computer club";
}
const char *Name(Cap c)
{
    return c == Cap::kUnder ? "under the cap" : c == Cap::kTakenOver ? "taken over it" : "already over it";
}
const char *Name(Lead l)
{
    return l == Lead::kNone ? "nothing leads" : l == Lead::kOther ? "another club leads" : "the offer leads";
}

void PrintTo(const CapCase &c, std::ostream *os)
{
    *os << Name(c.maker) << ", " << Name(c.cap) << ", " << Name(c.lead)
        << (c.nextYearRoom ? ", room next year" : "");
}

constexpr int kOffer = 900;

class OfferCapStatesTest : public MarketWorld, public ::testing::WithParamInterface<CapCase> {
protected:
    // The club's payroll before the offer for each cap state (the cap is 10,000).
    static int Payroll(Cap c)
    {
        switch (c) {
        case Cap::kUnder: return 10000 - 2 * kOffer;
        case Cap::kTakenOver: return 10000 - kOffer / 2;
        case Cap::kAlreadyOver: return 10000 + 40;
        }
        return 0;
    }

    // One day of the market: the offers, then each player's countdown.
    static void Day(TPlayer *p)
    {
        TContract::UpdateContracts(-1);
        p->ContractDecisionStep();
    }
};

TEST_P(OfferCapStatesTest, EachOfferIsAnsweredAndAHumanClubHearsARefusalOnce)
{
    const CapCase c = GetParam();
    league->freeagencyperiod = 1;  // open, after the draft: an offer may lead
    TTeam *club = clubs[0];
    TCoach *coach = Coach(club, 1);
    club->usercontrolled = c.maker == Maker::kComputer ? 0 : 1;
    coach->aiListManager = c.maker == Maker::kListManager ? 1 : 0;
    club->players = 30;
    club->salary = Payroll(c.cap);
    club->salarynextyear = c.nextYearRoom ? 10000 - 2 * kOffer : club->salary;
    TPlayer *p = Market(nullptr, 60);
    p->greed = 1;  // asks for less than the offer
    if (c.lead == Lead::kOther) {
        TContract *other = TContract::CreateContract(p, clubs[1], "2000\t3\t1", 0);
        p->contractoffer = other;
        p->contractweight = 100000;
        p->contractdecision = 3;
    }
    TContract *o = TContract::CreateContract(p, club, std::to_string(kOffer) + "\t3\t1",
                                             c.maker == Maker::kUser ? 1 : 0);
    if (c.lead == Lead::kItself) {
        p->contractoffer = o;
        p->contractweight = 1;
        p->contractdecision = 3;
    }

    for (int day = 0; day < 31; ++day)
        Day(p);

    EXPECT_EQ(p->team == club, c.signs);
    EXPECT_EQ(TContract::list.Contains(o), c.pending);
    const int office = NewsWith(p->lastname + " cannot be signed due to salary cap limits");
    const int signing = NewsWith(p->lastname + "'s contract too much for the salary cap");
    EXPECT_EQ(office, c.officeItems);
    EXPECT_EQ(signing, c.signingItems);
    for (const TNews *item : TNews::list) {
        if (item->news.find("salary cap") != std::string::npos) {
            EXPECT_EQ(item->usermsg, coach->id) << item->news;
        }
    }
}

using M = Maker;
using C = Cap;
using L = Lead;
// maker, cap state, lead, room next year | signs, still waits, office items, signing items
INSTANTIATE_TEST_SUITE_P(
    Table, OfferCapStatesTest,
    ::testing::Values(
        // The user's own offer: one the cap alone would keep waiting behind
        // nothing is taken back at once; the one he leads with is answered
        // when his countdown ends, whichever payroll stops it.
        CapCase{M::kUser, C::kUnder, L::kNone, false, true, false, 0, 0},
        CapCase{M::kUser, C::kUnder, L::kOther, false, false, false, 0, 0},
        CapCase{M::kUser, C::kUnder, L::kItself, false, true, false, 0, 0},
        CapCase{M::kUser, C::kTakenOver, L::kNone, false, false, false, 1, 0},
        CapCase{M::kUser, C::kTakenOver, L::kOther, false, false, false, 0, 0},
        CapCase{M::kUser, C::kTakenOver, L::kItself, false, false, false, 0, 1},
        CapCase{M::kUser, C::kTakenOver, L::kItself, true, false, false, 0, 1},
        CapCase{M::kUser, C::kAlreadyOver, L::kNone, false, false, false, 1, 0},
        CapCase{M::kUser, C::kAlreadyOver, L::kOther, false, false, false, 0, 0},
        CapCase{M::kUser, C::kAlreadyOver, L::kItself, false, false, false, 0, 1},
        CapCase{M::kUser, C::kAlreadyOver, L::kItself, true, false, false, 0, 1},
        // The list manager of a human club: its offers wait, lead and are
        // stopped as a computer club's are, and nobody is told.
        CapCase{M::kListManager, C::kUnder, L::kNone, false, true, false, 0, 0},
        CapCase{M::kListManager, C::kUnder, L::kOther, false, false, false, 0, 0},
        CapCase{M::kListManager, C::kUnder, L::kItself, false, true, false, 0, 0},
        CapCase{M::kListManager, C::kTakenOver, L::kNone, false, false, true, 0, 0},
        CapCase{M::kListManager, C::kTakenOver, L::kOther, false, false, false, 0, 0},
        CapCase{M::kListManager, C::kTakenOver, L::kItself, false, false, false, 0, 0},
        CapCase{M::kListManager, C::kAlreadyOver, L::kNone, false, false, true, 0, 0},
        CapCase{M::kListManager, C::kAlreadyOver, L::kOther, false, false, false, 0, 0},
        CapCase{M::kListManager, C::kAlreadyOver, L::kItself, false, false, false, 0, 0},
        // A computer club: the same, and nobody to tell.
        CapCase{M::kComputer, C::kUnder, L::kNone, false, true, false, 0, 0},
        CapCase{M::kComputer, C::kUnder, L::kOther, false, false, false, 0, 0},
        CapCase{M::kComputer, C::kUnder, L::kItself, false, true, false, 0, 0},
        CapCase{M::kComputer, C::kTakenOver, L::kNone, false, false, true, 0, 0},
        CapCase{M::kComputer, C::kTakenOver, L::kOther, false, false, false, 0, 0},
        CapCase{M::kComputer, C::kTakenOver, L::kItself, false, false, false, 0, 0},
        CapCase{M::kComputer, C::kAlreadyOver, L::kNone, false, false, true, 0, 0},
        CapCase{M::kComputer, C::kAlreadyOver, L::kOther, false, false, false, 0, 0},
        CapCase{M::kComputer, C::kAlreadyOver, L::kItself, false, false, false, 0, 0}));

}  // namespace
