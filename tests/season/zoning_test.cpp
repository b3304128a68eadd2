// Zoning: ageing out of a club's zone and signing zoned players.
#include "market_world.h"

#include <vector>

#include "world/records/codes.h"
#include "world/records/draft_pick.h"

namespace {
// Every test starts with zoning on, a level 2 league and draft day 150; a test that needs other
// rules overwrites these fields itself.
class ZoningTest : public MarketWorld {
protected:
    void SetUp() override
    {
        MarketWorld::SetUp();
        league->zoning = 1;
        league->level = 2;
        league->draftday = 150;
    }
    // Membership of a zone is held in two places, the player's zoneteamid and the club's
    // zonedplayers count, so both are set here to start in step.
    TPlayer *Zoned(TTeam *club, int age)
    {
        TPlayer *p = Market(nullptr, 40);
        p->age = age;
        p->zoneteamid = club->id;
        ++club->zonedplayers;
        return p;
    }
    // The count is set to n, not raised by it, so this suits a club that has no players yet and is
    // called before anyone is signed.
    void Fill(TTeam *club, int n)
    {
        for (int i = 0; i < n; ++i)
            Market(club, 50);
        club->players = n;
    }
};

TEST_F(ZoningTest, OldZonedPlayersAgeOut)
{
    // At level 2 the 22-year-old goes and the 18-year-old stays, so the count falls from 2 to 1.
    TPlayer *old = Zoned(clubs[0], 22);
    TPlayer *young = Zoned(clubs[0], 18);
    clubs[0]->UpdateZonedPlayers();
    EXPECT_EQ(old->zoneteamid, -2);
    EXPECT_EQ(young->zoneteamid, 1);
    EXPECT_EQ(clubs[0]->zonedplayers, 1);

    league->level = 4;
    clubs[0]->UpdateZonedPlayers();
    EXPECT_EQ(young->zoneteamid, -2) << "an unattached 18-year-old leaves a level-4 zone";

    league->zoning = 0;
    TPlayer *other = Zoned(clubs[0], 25);
    clubs[0]->UpdateZonedPlayers();
    EXPECT_EQ(other->zoneteamid, 1) << "no zones, no ageing out";
}

TEST_F(ZoningTest, BeforeTheDraftDayAClubNearlyFullWaits)
{
    Fill(clubs[0], league->playersonteam - 6);
    TPlayer *z = Zoned(clubs[0], 18);
    currentDay = 100;
    league->AddZonedPlayersToList();
    EXPECT_EQ(z->team, nullptr);
    // Player, club and free places are unchanged from the first call; only the day has moved past
    // draft day 150, so the day alone decides.
    currentDay = 160;
    league->AddZonedPlayersToList();
    EXPECT_EQ(z->team, clubs[0]);
    // Signing clears the zone to 0, unlike ageing out, which leaves -2.
    EXPECT_EQ(z->zoneteamid, 0);
    EXPECT_EQ(z->contract, 2);
    EXPECT_EQ(z->salary, league->minimumsalary);
    // One line after two calls shows that the waiting call logged no signing.
    EXPECT_EQ(LogLines(" signs with Club 1 as a zoned player selection."), 1);
    EXPECT_EQ(HistoryLines(z, "Signs a contract with Club 1 as a zoned player selection."), 1);
}

TEST_F(ZoningTest, AZonedPlayerSignsForTheLowerOfHisAskAndOfferWithinTheRoomLeftUnderTheCap)
{
    // Below the ladder's seventh place (50) both figures are the minimum
    // (100); at 62 he asks 329 (61 on the ladder, 9 more for his greed)
    // against an offer of 340; above its top (80) he asks 1009 against an
    // offer of the top figure and his terms, 1006. Each signing goes on the
    // payroll at once, so the day's later signings see the room the earlier
    // ones left (cap 10000); with less room than the minimum a signing is
    // paid the minimum, the one way he takes his club past its cap.
    struct Case {
        // Each case has its own club, so the signings of one cannot use up the room of another.
        TTeam *club;
        int payroll;
        std::vector<int> paid;
    };
    currentDay = 160;
    // In the second row 500 is free: 100 leaves 400, which covers 329 and leaves 71, so the third
    // gets the minimum and the payroll ends at 10029. The third row starts 2000 over the cap and
    // ends at 12300.
    const Case cases[] = {{clubs[0], 0, {100, 329, 1006}},
                          // 71 left for the third: not the 500 of the day's start
                          {clubs[1], 9500, {100, 329, 100}},
                          {clubs[2], 12000, {100, 100, 100}}};
    for (const Case &c : cases) {
        TTeam *club = c.club;
        Fill(club, 36);
        // Set after Fill, so that the payroll starts at exactly the case's figure.
        club->salary = c.payroll;
        std::vector<TPlayer *> intake;
        // The order matters: the expected wages assume that the players sign in the order they are
        // made, each reducing the room for the next.
        for (const int skill : {40, 62, 90}) {
            intake.push_back(Zoned(club, 18));
            intake.back()->skill = skill;
        }
        league->AddZonedPlayersToList();
        std::vector<int> paid;
        int payroll = c.payroll;
        for (const TPlayer *p : intake) {
            ASSERT_EQ(p->team, club) << "payroll " << c.payroll;
            EXPECT_EQ(p->contract, 2);
            paid.push_back(p->salary);
            payroll += p->salary;
        }
        EXPECT_EQ(paid, c.paid) << "payroll " << c.payroll;
        EXPECT_EQ(club->salary, payroll) << "payroll " << c.payroll;
        EXPECT_EQ(club->players, 39);
    }
}

TEST_F(ZoningTest, AFullListLeavesTheOlderZonedPlayersOut)
{
    Fill(clubs[0], league->playersonteam - 1);
    // Made first, he takes the single free place, and the other two meet a full list.
    TPlayer *first = Zoned(clubs[0], 19);
    TPlayer *older = Zoned(clubs[0], 21);
    TPlayer *younger = Zoned(clubs[0], 20);
    clubs[0]->AddZonedPlayersToList(0);
    EXPECT_EQ(first->team, clubs[0]);
    EXPECT_EQ(clubs[0]->players, league->playersonteam);
    // Zone 0 also marks a signed player, so the null team below is what shows that he was left
    // out.
    EXPECT_EQ(older->zoneteamid, 0);
    EXPECT_EQ(older->team, nullptr);
    EXPECT_EQ(younger->zoneteamid, 1) << "20 or younger stays in the zone";
    EXPECT_EQ(clubs[0]->zonedplayers, 3) << "the zone's count is taken afresh before the zone is refilled";
}

TEST_F(ZoningTest, ASignedZoneIsRefilledNextTime)
{
    league->zonedplayers = 4;
    clubs[0]->GenerateZonedPlayers();
    ASSERT_EQ(clubs[0]->zonedplayers, 4);
    clubs[0]->AddZonedPlayersToList(0);
    EXPECT_EQ(clubs[0]->players, 4);
    EXPECT_EQ(clubs[0]->zonedplayers, 4) << "signing leaves the count as it was";
    // The stored count still equals the target of 4 here, so a refill that trusted it would create
    // nobody.
    clubs[0]->GenerateZonedPlayers();
    int inZone = 0;
    for (const TPlayer *p : TPlayer::list)
        inZone += p->zoneteamid == clubs[0]->id;
    EXPECT_EQ(inZone, 4) << "a new crop of zoned players";
    EXPECT_EQ(clubs[0]->zonedplayers, 4);
}

TEST_F(ZoningTest, AZoneLeftByADrafteeOrARetiredPlayerIsRefilled)
{
    league->zonedplayers = 4;
    clubs[0]->GenerateZonedPlayers();
    std::vector<TPlayer *> zone;
    for (TPlayer *p : TPlayer::list)
        if (p->zoneteamid == clubs[0]->id)
            zone.push_back(p);
    // Stops the test before zone[0] and zone[1] are used if the zone came out short.
    ASSERT_EQ(zone.size(), 4u);
    TDraftPick *pick = TDraftPick::CreatePick(1, 1, clubs[1], league, 1);
    zone[0]->DraftPlayer(clubs[1], pick);
    zone[1]->Retire(0);
    // Only two players are still waiting, yet the count reads 4, so the next call has to look at
    // the players themselves.
    ASSERT_EQ(clubs[0]->zonedplayers, 4) << "neither leaves through the zone's own count";

    clubs[0]->GenerateZonedPlayers();
    int waiting = 0;
    // The zone id alone is not enough: a drafted or retired player could still carry it, so both
    // are excluded.
    for (const TPlayer *p : TPlayer::list)
        waiting += p->zoneteamid == clubs[0]->id && !p->team && p->status != PlayerStatus::kRetired;
    EXPECT_EQ(waiting, 4) << "two new youngsters in their places";
    EXPECT_EQ(clubs[0]->zonedplayers, 4);
}

TEST_F(ZoningTest, HumanClubsSignOnlyWhenTheComputerRunsTheirList)
{
    clubs[0]->usercontrolled = 1;
    TCoach *coach = Coach(clubs[0], 1);
    TPlayer *z = Zoned(clubs[0], 18);
    // Past draft day, so the date cannot be what holds the signing back.
    currentDay = 160;
    league->AddZonedPlayersToList();
    EXPECT_EQ(z->team, nullptr);
    coach->aiListManager = 1;
    league->AddZonedPlayersToList();
    EXPECT_EQ(z->team, clubs[0]);
}

TEST_F(ZoningTest, OtherModesDoNothing)
{
    TPlayer *z = Zoned(clubs[0], 18);
    // The same direct call with 0 signs players in the tests above; with 2 he stays without a
    // club.
    clubs[0]->AddZonedPlayersToList(2);
    EXPECT_EQ(z->team, nullptr);
}
}  // namespace
