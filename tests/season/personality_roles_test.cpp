/*
 * Checks how players get their roles from rank, age and club, and that randomly assigned
 * personality and durability values stay within bounds. Players are added to a shared list and
 * UpdateRoles then works through it in one go, so the whole cast must exist before that call; the
 * list is reset around each test.
 */
#include <gtest/gtest.h>

#include "common/random.h"
#include "career/clear_all.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
class RolesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToProgramStart(); }
    void TearDown() override { ResetToProgramStart(); }
};

// Adds a player with just the values the role rules look at. Without a club he is still passed
// through SetTeam, with null.
TPlayer *Player(int age, int peak, int universalrank, int ego, TTeam *club = nullptr, int overallrank = 0)
{
    TPlayer *p = TPlayer::New();
    p->age = age;
    p->peak = peak;
    p->universalrank = universalrank;
    p->ego = ego;
    p->overallrank = overallrank;
    p->SetTeam(club);
    return p;
}
}  // namespace

TEST_F(RolesTest, RolesFollowRankAgeAndClub)
{
    TLeague *l = TLeague::New();
    // With 100 players in the league, an overallrank is also the percentage p used in the cases
    // below.
    l->playersinleague = 100;
    TTeam *club = TTeam::New();
    club->SetLeague(l);
    struct Case {
        TPlayer *p;
        int role;
    };
    // A universalrank of 0 means unranked, not best: those rows must not become stars. The age
    // limits are strict: with peak 27 the limit is max(32, 29) = 32, so 33 is past it.
    const Case cases[] = {
        {Player(20, 27, 10, 0), 3},           // a star whatever his club
        {Player(33, 27, 10, 0), 4},           // past max(peak + 5, 29)
        {Player(23, 27, 0, 0), 6},            // no club, no star: reserve
        {Player(18, 27, 0, 0), 9},            // a colt
        {Player(30, 28, 0, 0, club, 40), 1},  // top half, past his peak
        {Player(34, 28, 0, 0, club, 40), 2},  // past max(33, 29)
        {Player(27, 28, 0, 0, club, 70), 6},  // p = 70 > 59: reserve
        {Player(27, 28, 0, 0, club, 5), 10},  // p = 5 < 10: key player
    };
    TPlayer::UpdateRoles();
    for (const Case &c : cases)
        EXPECT_EQ(c.p->role, c.role) << c.p->age << " " << c.p->overallrank;
}

TEST_F(RolesTest, PersonalityAndDurabilityStayInTheirRanges)
{
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRand(seed);
        // Two generators are in use and both are seeded, so a failing seed gives the same player
        // again.
        SeedCRand(seed);
        TPlayer *p = TPlayer::New();
        p->AssignPersonality();
        p->AssignDurability();
        EXPECT_TRUE(p->homesickness >= 0 && p->homesickness <= 4);
        EXPECT_TRUE(p->ambition >= 0 && p->ambition <= 4);
        // Ego and loyalty can go down to -1, unlike the other traits here, so code using them must
        // accept a negative value.
        EXPECT_TRUE(p->ego >= -1 && p->ego <= 3);
        EXPECT_TRUE(p->loyalty >= -1 && p->loyalty <= 2);
        EXPECT_TRUE(p->greed >= 1 && p->greed <= 9);
        EXPECT_TRUE(p->desiredchildren >= 0 && p->desiredchildren <= 5);
        EXPECT_TRUE(p->morale >= -40 && p->morale <= 40);
        for (int d : p->durability)
            EXPECT_TRUE(d >= 1 && d <= 10);
    }
}
