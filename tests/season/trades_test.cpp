// Trades: the value model, the receiving club's decision, proposals, the
// daily countdown, carrying a trade out and the close of the period.
#include "season_world.h"

#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/trade.h"
#include "world/records/transaction_log.h"

namespace {

class TradeTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        currentYear = 2021;
        league = League(1);
        league->teams = 18;
        league->salarycap = 10000;
        league->playersonteam = 40;
        league->skillrank[0] = 90;
        a = Club(1, league, "Alpha");
        b = Club(2, league, "Bravo");
        for (TTeam *t : {a, b}) {
            t->players = 30;
            t->salary = 5000;
            t->state = "VIC";
            t->needsmin.fill(60);
            t->needsmax.fill(85);
        }
    }
    TPlayer *Listed(TTeam *club, int skill, int age = 26, int peak = 26)
    {
        TPlayer *p = Player(club, 2, skill);
        p->age = age;
        p->peak = peak;
        p->salary = 300;
        p->state = "VIC";
        return p;
    }
    int Evaluate(TPlayer *p1, TPlayer *p2, int k1 = 0, int k2 = 0, int k3 = 0, int k4 = 0)
    {
        return TTrade::EvaluateTrade(a, b, p1, p2, k1, k2, k3, k4);
    }
    TLeague *league = nullptr;
    TTeam *a = nullptr, *b = nullptr;
};

TEST_F(TradeTest, PicksAreValuedAgainstTheLeaguesBestPlayer)
{
    EXPECT_EQ(TTrade::PickValueFor(a, 1), 90);
    EXPECT_EQ(TTrade::PickValueFor(a, 75), 0);
    EXPECT_EQ(TTrade::PickValueFor(a, 76), 0);
    league->skillrank[0] = 0;  // a league without players values nothing
    EXPECT_EQ(TTrade::PickValueFor(a, 1), 0);
    league->skillrank[0] = 5000;
    EXPECT_EQ(TTrade::PickValueFor(a, 1), 0);
}

TEST_F(TradeTest, TheValueModelAnswers)
{
    EXPECT_EQ(Evaluate(nullptr, nullptr), -6) << "an empty trade is declined";
    TPlayer *fair = Listed(a, 70);
    TPlayer *mine = Listed(b, 50);
    // Both at depth between needsmin and needsmax: W2 = 140 outweighs V2 = 70.
    EXPECT_EQ(Evaluate(fair, mine), -6);
    // A first pick of an 18-club league adds 1700 to what Bravo receives.
    EXPECT_EQ(Evaluate(nullptr, mine, 1, 0, 0, 0), 2);
    // A player who moved on to a third club: -1, unless picks go both ways.
    TTeam *third = Club(3, league);
    mine->SetTeam(third);
    EXPECT_EQ(Evaluate(fair, mine), -1);
    EXPECT_EQ(Evaluate(fair, mine, 1, 0, 0, 2), 2);
}

TEST_F(TradeTest, CapsListsAndPickRightsOverrideTheValue)
{
    TPlayer *p1 = Listed(a, 70);
    TPlayer *p2 = Listed(b, 70);
    p1->salary = p2->salary = 0;
    a->salary = b->salary = 20000;  // both over the cap: T1's check comes last
    EXPECT_EQ(Evaluate(p1, p2), -4);
    a->salary = b->salary = 0;
    b->players = 40;
    EXPECT_EQ(Evaluate(p1, nullptr, 0, 0, 0, 0), -7);
    // Picks held by another club, whatever the value.
    b->players = 30;
    TDraftPick::CreatePick(5, 1, b, league, 1);
    TDraftPick::CreatePick(6, 1, a, league, 1);
    EXPECT_EQ(Evaluate(nullptr, nullptr, 5, 0, 0, 0), -9);
    EXPECT_EQ(Evaluate(nullptr, nullptr, 0, 6, 0, 0), -10);
    // Clubs of different leagues never hold each other's picks.
    b->SetLeague(League(2));
    EXPECT_NE(Evaluate(nullptr, nullptr, 5, 0, 0, 0), -9);
}

// A side names a pick it holds once: one pick in both of its places would be
// valued twice and handed over once. Whichever path built the proposal, the
// value model and the club deciding it refuse it, even when the pick alone
// would be taken.
TEST_F(TradeTest, APickNamedTwiceByOneSideIsRefused)
{
    TDraftPick::CreatePick(3, 1, a, league, 1);
    TDraftPick::CreatePick(4, 1, a, league, 1);
    TDraftPick::CreatePick(20, 2, b, league, 1);
    TDraftPick::CreatePick(21, 2, b, league, 1);
    struct Case {
        int k1, k2, k3, k4;
        bool refused;
    };
    const Case cases[] = {
        {3, 20, 0, 0, false},  // one pick each way: the first-round pick is taken
        {3, 20, 4, 0, false},  // two picks of one side
        {3, 20, 3, 0, true},   // Alpha's pick named twice
        {3, 20, 0, 20, true},  // Bravo's pick named twice
        {3, 20, 3, 20, true},
    };
    for (const Case &c : cases) {
        const int answer = Evaluate(nullptr, nullptr, c.k1, c.k2, c.k3, c.k4);
        TTrade *t = TTrade::CreateTrade(a, b, nullptr, nullptr, c.k1, c.k2, c.k3, c.k4, 1);
        const int decided = t->ResolveTrade();
        const std::string at = std::to_string(c.k1) + "/" + std::to_string(c.k3) + " for " + std::to_string(c.k2) +
                               "/" + std::to_string(c.k4);
        if (c.refused) {
            EXPECT_NE(answer, 2) << at;
            EXPECT_LE(decided, 0) << at;
            EXPECT_NE(TTrade::AnalysisText(answer).find("the same draft pick"), std::string::npos) << at;
        } else {
            EXPECT_EQ(answer, 2) << at;
        }
        TTrade::list.Destroy(t);
    }
}

TEST_F(TradeTest, AProposalIsDecidedWhenItsCountdownEnds)
{
    TPlayer *p1 = Listed(a, 80);
    TPlayer *p2 = Listed(b, 70);
    TTrade *t = TTrade::CreateTrade(a, b, p1, p2, 0, 0, 0, 0, 5);
    for (int day = 1; day <= 4; ++day) {
        TTrade::UpdateTrades(league);
        ASSERT_TRUE(TTrade::list.Contains(t)) << "day " << day;
    }
    EXPECT_EQ(t->resolution, 1);
    TTrade::UpdateTrades(league);
    EXPECT_FALSE(TTrade::list.Contains(t));
    EXPECT_EQ(p1->team, b) << "Bravo took the better player";
    EXPECT_EQ(p2->team, a);
}

TEST_F(TradeTest, ComputerClubsTradeWithEachOtherOnceADay)
{
    TPlayer *p1 = Listed(a, 80);
    TPlayer *p2 = Listed(b, 70);
    a->dailyTrade = 1;
    TTrade *t = TTrade::CreateTrade(a, b, p1, p2, 0, 0, 0, 0, 1);
    EXPECT_EQ(t->ResolveTrade(), -1);
    b->usercontrolled = 1;  // a human club may still trade with it
    EXPECT_EQ(t->ResolveTrade(), 1);
}

TEST_F(TradeTest, AHomesickPlayerAsksToGoHomeAndIsOfferedOnlyThere)
{
    TPlayer *p = Listed(a, 70);
    p->state = "WA";
    p->homesickness = 4;
    p->morale = 10;  // 3^4 - 70 = 11 is above it
    TPlayer *content = Listed(a, 70);
    content->state = "WA";
    content->morale = -60;  // with no homesickness he asks only below -69
    league->UpdateTradeStatus();
    EXPECT_EQ(p->tradestatus, 2);
    EXPECT_NE(content->tradestatus, 2);
    EXPECT_FALSE(TNews::list.Empty());

    TTeam *west = Club(3, league, "West");
    west->state = "WA";
    west->needsmin.fill(60);
    west->needsmax.fill(85);
    Listed(west, 70)->tradestatus = 1;
    Listed(b, 70)->tradestatus = 1;
    league->CreateTrades();
    for (const TTrade *t : TTrade::list) {
        if (t->player1 == p) {
            EXPECT_EQ(t->team2, west);
        }
    }

    // The period closes: he keeps asking, a hundred morale lower.
    league->ClearTradeStatus();
    EXPECT_EQ(p->tradestatus, 2);
    EXPECT_EQ(p->morale, -90);
}

// Every proposal to the human club is news to its head coach, the same one
// made again while the first still waits included.
TEST_F(TradeTest, TheHumanCoachHearsOfEveryProposal)
{
    b->usercontrolled = 1;
    TCoach *coach = TCoach::New();
    coach->id = 77;
    b->SetHeadCoach(coach);
    Listed(a, 70)->tradestatus = 1;
    Listed(a, 66)->tradestatus = 1;
    Listed(b, 69)->tradestatus = 1;
    const auto proposals = [&] {
        int n = 0;
        for (const TNews *item : TNews::list)
            if (item->news.find("propose trade for") != std::string::npos) {
                ++n;
                EXPECT_EQ(item->usermsg, coach->id);
            }
        return n;
    };
    league->CreateTrades();
    ASSERT_EQ(TTrade::list.Count(), 2u);
    EXPECT_EQ(proposals(), 2);
    league->CreateTrades();  // the same window opened again the same day
    ASSERT_EQ(TTrade::list.Count(), 4u);
    EXPECT_EQ(proposals(), 4);
}

TEST_F(TradeTest, AcceptingAProposalWithdrawsTheOthersForThePlayerAndChecksAgain)
{
    b->usercontrolled = 1;
    activeUserTeam = b;
    TPlayer *wanted = Listed(b, 75);
    TPlayer *offer1 = Listed(a, 70);
    TTeam *c = Club(3, league, "Charlie");
    c->needsmin.fill(60);
    c->needsmax.fill(85);
    TPlayer *offer2 = Listed(c, 72);
    TTrade::CreateTrade(a, b, offer1, wanted, 0, 0, 0, 0, 5);
    TTrade *second = TTrade::CreateTrade(c, b, offer2, wanted, 0, 0, 0, 0, 5);
    ASSERT_EQ(TTrade::OpenProposalsTo(b).size(), 2u);
    ASSERT_TRUE(TTrade::AcceptUserTrade(0));
    EXPECT_EQ(wanted->team, a);
    EXPECT_EQ(offer1->team, b);
    EXPECT_EQ(second->isDeleted, 1);
    EXPECT_TRUE(TTrade::OpenProposalsTo(b).empty());

    // A proposal whose player has since gone is refused with the reason.
    TPlayer *gone = Listed(b, 60);
    TTrade::CreateTrade(c, b, offer2, gone, 0, 0, 0, 0, 5);
    gone->SetTeam(nullptr);
    std::string why;
    EXPECT_FALSE(TTrade::AcceptUserTrade(0, &why));
    EXPECT_NE(why.find("changed clubs"), std::string::npos) << why;
    EXPECT_EQ(offer2->team, c);
}

TEST_F(TradeTest, APlayerForAPickIsLoggedWithThePickNumbers)
{
    TPlayer *p = Listed(b, 70);
    TDraftPick *pick = TDraftPick::CreatePick(5, 1, a, league, 1);
    TTrade::CreateAndExecuteTrade(a, b, nullptr, p, 5, 0, 0, 0);
    EXPECT_EQ(p->team, a);
    EXPECT_EQ(pick->team, b);
    bool found = false;
    for (const TTransactionLog *l : TTransactionLog::list)
        found = found || l->transaction.find("Alpha trade  pick 5 to Bravo for ") != std::string::npos;
    EXPECT_TRUE(found);
}

}  // namespace
