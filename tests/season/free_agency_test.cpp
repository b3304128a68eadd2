// Free agency: interest in unattached players and the offers it brings.
#include "market_world.h"
#include "season/market/contract_rules.h"

namespace {
class FreeAgencyTest : public MarketWorld {
protected:
    TPlayer *FreeAgent(int skill, int fas)
    {
        TPlayer *p = Market(nullptr, skill);
        p->age = 24;
        p->freeagencystatus = fas;
        p->freeagencyleague = league->id;
        return p;
    }
};

TEST_F(FreeAgencyTest, DelistedPlayersDrawInterestOnlyInRestrictedFreeAgency)
{
    clubs[0]->needsmin[3] = 50;
    clubs[0]->needsmax[3] = 55;
    TPlayer *p = FreeAgent(60, 2);
    league->freeagencyperiod = 1;
    league->DeclareInterestInPlayers(0);
    EXPECT_TRUE(p->interestedteams.empty());
    league->restrictedfreeagency = 1;
    league->DeclareInterestInPlayers(1);
    ASSERT_EQ(p->interestedteams.size(), 3u) << "each club's needs are below him";
    EXPECT_EQ(p->contractoffers, 3);
    // Interest declared again brings no second offer from the same club.
    league->DeclareInterestInPlayers(1);
    EXPECT_EQ(p->interestedteams.size(), 3u);
    EXPECT_EQ(TContract::list.Count(), 3u);
}

TEST_F(FreeAgencyTest, OfferCountsKeptWhileInterestIsDeclaredMatchARecount)
{
    league->freeagencyperiod = 1;
    TPlayer *p = FreeAgent(60, 1);
    TPlayer *other = FreeAgent(60, 1);
    // Offers held before: a computer club's, and one the user made (not counted).
    TContract::CreateContract(p, clubs[1], "100\t2\t1", 0);
    TContract::CreateContract(p, clubs[2], "100\t2\t1", 1);
    TContract::CreateContract(other, clubs[0], "100\t2\t1", 0);
    league->DeclareInterestInPlayers(0);
    ASSERT_FALSE(p->interestedteams.empty());
    EXPECT_EQ(p->contractoffers, TContract::CountFreeAgentOffers(p));
    EXPECT_EQ(other->contractoffers, TContract::CountFreeAgentOffers(other));
    EXPECT_GE(p->contractoffers, 1);
}

TEST_F(FreeAgencyTest, CandidatesAreUnattachedAdultsOfTheLeague)
{
    league->freeagencyperiod = 1;
    TPlayer *ok = FreeAgent(60, 1);
    TPlayer *young = FreeAgent(60, 1);
    young->age = 17;
    TPlayer *retired = FreeAgent(60, 1);
    retired->status = 3;
    TPlayer *otherLeague = FreeAgent(60, 1);
    otherLeague->freeagencyleague = 7;
    TPlayer *zoned = FreeAgent(60, 1);
    zoned->zoneteamid = 2;
    league->DeclareInterestInPlayers(0);
    EXPECT_FALSE(ok->interestedteams.empty());
    for (const TPlayer *p : {young, retired, otherLeague, zoned})
        EXPECT_TRUE(p->interestedteams.empty()) << p->id;
}

TEST_F(FreeAgencyTest, DailyOffersComeFromInterestedClubsWhileTheWindowIsOpen)
{
    TPlayer *p = FreeAgent(60, 1);
    p->interestedteams = {clubs[0], clubs[1]};
    p->CheckForContractOffers();
    EXPECT_TRUE(TContract::list.Empty()) << "free agency closed";
    league->freeagencyperiod = 1;
    p->aiFutureSkillEstimate = {60, 60, 60, 60};
    p->CheckForContractOffers();
    ASSERT_EQ(TContract::list.Count(), 2u);
    EXPECT_EQ(TContract::list.Front()->years, 2);
    EXPECT_EQ(p->contractoffers, 2);
    // He holds offers: no more come.
    p->CheckForContractOffers();
    EXPECT_EQ(TContract::list.Count(), 2u);
}

TEST_F(FreeAgencyTest, ClosingTheWindowForgetsTheLeaguesClubs)
{
    TLeague *other = League(2, "Other");
    TTeam *far = Club(9, other);
    TPlayer *p = FreeAgent(60, 1);
    p->interestedteams = {clubs[0], far, clubs[2]};
    league->RemoveInterestedTeams();
    ASSERT_EQ(p->interestedteams.size(), 1u);
    EXPECT_EQ(p->interestedteams[0], far);
}

// A free agent who has signed keeps his interested clubs until the window
// closes; his new club must not make him a free agent's offer again, which
// would sign him a second time and count his salary twice.
TEST_F(FreeAgencyTest, PlayerWhoHasSignedGetsNoMoreFreeAgentOffers)
{
    league->freeagencyperiod = 1;
    TPlayer *p = FreeAgent(60, 1);
    p->aiFutureSkillEstimate = {60, 60, 60, 60};
    p->interestedteams = {clubs[0], clubs[1]};
    p->SetTeam(clubs[0]);
    p->CheckForContractOffers();
    EXPECT_TRUE(TContract::list.Empty());
    EXPECT_EQ(p->contractoffers, 0);
}

// The state a free-agency window opens in: before the offseason's national
// draft (3) or after it (1); a league that holds no national draft this year
// is never before one.
TEST_F(FreeAgencyTest, WindowOpensBeforeOrAfterTheNationalDraft)
{
    struct Case {
        int draftday, startweek, day, state;
    };
    const Case cases[] = {
        {300, 80, 280, 3},  // the draft is still to come
        {300, 80, 310, 1},  // the draft has been held
        {20, 80, 250, 3},   // a draft early in the year, before the season
        {20, 80, 10, 3},
        {-1, 80, 250, 1},   // no national draft
        {-1, 80, 10, 1},
        {0, 80, 250, 1},
        {390, 80, 250, 1},  // a draft day past the year's end never comes
        {366, 80, 250, 1},
        {365, 80, 250, 3},
    };
    currentYear = 2021;  // 365 days
    for (const Case &c : cases) {
        league->draftday = c.draftday;
        league->startweek = c.startweek;
        EXPECT_EQ(FreeAgencyOpeningState(league, c.day), c.state)
            << "draft day " << c.draftday << ", day " << c.day;
    }
}

TEST_F(FreeAgencyTest, LeagueWithoutNationalDraftOpensFreeAgencyAfterTheDraftState)
{
    league->draftday = -1;
    league->freeagencyperiod = 2;  // the window opened today
    ASSERT_TRUE(league->RunCalendarDay(250));
    EXPECT_EQ(league->freeagencyperiod, 1);
    league->draftday = 300;
    league->freeagencyperiod = 2;
    ASSERT_TRUE(league->RunCalendarDay(250));
    EXPECT_EQ(league->freeagencyperiod, 3);
}
}  // namespace
