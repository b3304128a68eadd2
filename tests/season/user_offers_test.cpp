// The contract screen's offer: the same checks as any club's, each refusal
// named.
#include "market_world.h"

#include "season/market/user_offers.h"

#include <functional>
#include <vector>

namespace {
// Exercises three entry points for a contract offer from a user-controlled club. OfferContract and
// CheckContractOffer apply the full set of checks, while SendContractOffer turns down only a bad
// number of years or a missing club. Each test puts players on the market or on a club's list,
// bends one condition, and reads the refusal and the count of TContract::list. The last two tests
// follow an accepted offer into UpdateContracts and weigh an extension against next season's
// payroll.
class UserOffersTest : public MarketWorld {
protected:
    // The base set-up must run first, because the league and clubs changed here come from it. Free
    // agency starts open, so a test that needs it closed sets the period to 0 itself.
    void SetUp() override
    {
        MarketWorld::SetUp();
        clubs[0]->usercontrolled = 1;
        Coach(clubs[0], 1);
        league->freeagencyperiod = 1;
    }
};

TEST_F(UserOffersTest, EachCheckRefusesWithItsOwnReason)
{
    TPlayer *agent = Market(nullptr, 60);
    TPlayer *elsewhere = Market(clubs[1], 60);
    TPlayer *own = Market(clubs[0], 60);
    // Two years left keeps this player out of his last year, so the final row is refused with
    // WindowClosed although free agency is open.
    own->contract = 2;
    struct Case {
        const char *what;
        std::function<void()> arrange;
        TPlayer *player;
        std::vector<int> yearly;
        OfferRefusal expected;
        const char *reasonPart;
    };
    const std::vector<Case> cases = {
        {"made", [] {}, agent, {500, 520}, OfferRefusal::None, ""},
        {"other club", [] {}, elsewhere, {500}, OfferRefusal::NotAvailable, "under contract with Club 2"},
        {"no years", [] {}, agent, {}, OfferRefusal::BadTerms, "1 to 9 years"},
        {"ten years", [] {}, agent, std::vector<int>(10, 500), OfferRefusal::BadTerms, "1 to 9 years"},
        {"below minimum", [] {}, agent, {500, 50}, OfferRefusal::BadTerms, "league minimum"},
        {"window", [this] { league->freeagencyperiod = 0; }, agent, {500}, OfferRefusal::WindowClosed,
         "Free agency is closed"},
        // The check counts the list as it stands, as the office's next round will.
        {"cap", [own] { own->salary = 9800; }, agent, {500}, OfferRefusal::CapRoom, "salary cap"},
        {"list", [this] { clubs[0]->players = 40; }, agent, {500}, OfferRefusal::ListFull, "list is full"},
        {"not last year", [] {}, own, {500}, OfferRefusal::WindowClosed, "last year"},
    };
    // The cap row raises this salary to 9800, so the starting figure is kept and put back before
    // each row.
    const int ownSalary = own->salary;
    for (const Case &c : cases) {
        // Every row starts from the same state, and its own change comes after these resets, which
        // would otherwise undo it. Emptying the contract list lets the count below be exactly 1 or
        // 0.
        league->freeagencyperiod = 1;
        own->salary = ownSalary;
        clubs[0]->salary = 0;
        clubs[0]->players = 3;
        TContract::ClearItems();
        c.arrange();
        const OfferAnswer a = OfferContract(c.player, clubs[0], c.yearly);
        EXPECT_EQ(a.refusal, c.expected) << c.what;
        EXPECT_NE(a.reason.find(c.reasonPart), std::string::npos) << c.what << ": " << a.reason;
        EXPECT_EQ(a.offer != nullptr, c.expected == OfferRefusal::None) << c.what;
        EXPECT_EQ(TContract::list.Count(), c.expected == OfferRefusal::None ? 1u : 0u) << c.what;
    }
}

TEST_F(UserOffersTest, ThePagesOfferIsSentWhateverTheLeagueOfficeWillSayOfIt)
{
    TPlayer *agent = Market(nullptr, 60);
    TPlayer *elsewhere = Market(clubs[1], 60);
    struct Case {
        const char *what;
        std::function<void()> arrange;
        TPlayer *player;
        // The club is part of the row because the last case passes none.
        TTeam *club;
        std::vector<int> yearly;
        OfferRefusal expected;
    };
    const std::vector<Case> cases = {
        {"other club", [] {}, elsewhere, clubs[0], {500}, OfferRefusal::None},
        {"below minimum", [] {}, agent, clubs[0], {500, 50}, OfferRefusal::None},
        {"window", [this] { league->freeagencyperiod = 0; }, agent, clubs[0], {500}, OfferRefusal::None},
        {"cap", [this] { clubs[0]->salary = 9800; }, agent, clubs[0], {500}, OfferRefusal::None},
        {"list", [this] { clubs[0]->players = 40; }, agent, clubs[0], {500}, OfferRefusal::None},
        {"no years", [] {}, agent, clubs[0], {}, OfferRefusal::BadTerms},
        {"ten years", [] {}, agent, clubs[0], std::vector<int>(10, 500), OfferRefusal::BadTerms},
        {"no club", [] {}, agent, nullptr, {500}, OfferRefusal::NoClub},
    };
    for (const Case &c : cases) {
        league->freeagencyperiod = 1;
        clubs[0]->salary = 0;
        clubs[0]->players = 3;
        TContract::ClearItems();
        c.arrange();
        const OfferAnswer a = SendContractOffer(c.player, c.club, c.yearly);
        EXPECT_EQ(a.refusal, c.expected) << c.what;
        // An offer breaking the minimum, window, cap or list limit still leaves one contract here;
        // {500, 50} is sent, though OfferContract refuses it as BadTerms.
        EXPECT_EQ(TContract::list.Count(), c.expected == OfferRefusal::None ? 1u : 0u) << c.what;
    }
}

TEST_F(UserOffersTest, OfferCarriesTheYearlyFiguresAndGoesThroughTheDailyScoring)
{
    TPlayer *agent = Market(nullptr, 60);
    const OfferAnswer a = OfferContract(agent, clubs[0], {400, 500, 600});
    ASSERT_NE(a.offer, nullptr);
    // The salary is the yearly average: (400 + 500 + 600) / 3 = 500. The yearly figures are
    // indexed from 1, so year one is 400 and year three is 600.
    EXPECT_EQ(a.offer->salary, 500);
    EXPECT_EQ(a.offer->years, 3);
    EXPECT_EQ(a.offer->userOffered, 1);
    EXPECT_EQ(a.offer->salarystructure[1], 400);
    EXPECT_EQ(a.offer->salarystructure[3], 600);
    EXPECT_LE(a.offer->decision, 4) << "free agency open: a quick answer";
    TContract::UpdateContracts(-1);
    EXPECT_EQ(agent->contractoffer, a.offer);
    EXPECT_EQ(NewsWith(agent->lastname + " likes your offer"), 1);
}

TEST_F(UserOffersTest, ExtensionChecksNextSeasonsPayroll)
{
    TPlayer *own = Market(clubs[0], 60);
    own->contract = 1;
    TPlayer *stays = Market(clubs[0], 60);  // on next season's payroll
    stays->contract = 2;
    stays->contractstructure = nullptr;
    stays->salary = 9700;
    // The other player's 9700 plus the offered 500 makes 10200, over the cap; at 9000 the sum is
    // 9500 and fits.
    EXPECT_EQ(CheckContractOffer(own, clubs[0], {500}).refusal, OfferRefusal::CapRoom);
    stays->salary = 9000;
    league->freeagencyperiod = 0;
    EXPECT_EQ(CheckContractOffer(own, clubs[0], {500}).refusal, OfferRefusal::None)
        << "an extension needs no free agency";
}
}  // namespace
