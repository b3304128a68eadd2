/*
 * Checks how the counting calls on a match player raise his own statistics and the totals of his
 * side. The fixture starts a match between two teams with one player each, side 0 at home and side
 * 1 away, and the tests call the Add methods directly instead of playing. Where a count depends on
 * place or time, the ball, the quarter or the start position is set first, because the methods
 * read them from the match state.
 */
#include "match/logs/disposal_log.h"
#include "match_fixture.h"
#include "world/records/game_state.h"

namespace {
class CountersTest : public MatchTest {
protected:
    TEngine *g = nullptr;
    TMatchPlayer *homeP = nullptr;
    TMatchPlayer *awayP = nullptr;
    void SetUp() override
    {
        MatchTest::SetUp();
        g = StartGame(MakeTeam(1, "HOM"), MakeTeam(2, "AWY"));
        homeP = TMatchPlayer::CreatePlayer(g->hometeam, 10, 0, MakePlayer());
        awayP = TMatchPlayer::CreatePlayer(g->awayteam, 10, 1, MakePlayer());
    }
};
}

TEST_F(CountersTest, KicksAndHandballsCountPerQuarterUpToTheFifth)
{
    // Quarters count from 1 and the array from 0, so quarter 5 fills index 4. Quarters 6 and 7 go
    // only into the totals: 7 kicks, but 1 in each of five quarters and none at index 5.
    for (int q = 1; q <= 7; ++q) {
        g->quarter = q;
        homeP->AddKick();
        awayP->AddHandball();
    }
    EXPECT_EQ(homeP->stats_kicks, 7);
    EXPECT_EQ(awayP->stats_handballs, 7);
    for (int q = 0; q < 5; ++q) {
        EXPECT_EQ(homeP->stats_kicks_qtr[q], 1);
        EXPECT_EQ(awayP->stats_handballs_qtr[q], 1);
    }
    EXPECT_EQ(homeP->stats_kicks_qtr[5], 0);
    EXPECT_EQ(g->stats_kicks[0], 7);
    EXPECT_EQ(g->stats_kicks[1], 0);
    EXPECT_EQ(g->stats_handballs[1], 7);
}

TEST_F(CountersTest, GoalsAndBehindsFillTheAccuracySlots)
{
    homeP->AddGoal();
    homeP->AddBehind(0);
    homeP->AddBehind(2);
    homeP->AddBehind(3);  // counted, but no accuracy slot
    homeP->AddBehind(-1);
    EXPECT_EQ(homeP->stats_goals, 1);
    // The four behinds all count here, but only those with 0 and 2 reach an accuracy slot;
    // together with the goal that leaves one in each of the three.
    EXPECT_EQ(homeP->stats_behinds, 4);
    EXPECT_EQ(homeP->stats_goalaccuracy[0], 1);
    EXPECT_EQ(homeP->stats_goalaccuracy[1], 1);
    EXPECT_EQ(homeP->stats_goalaccuracy[2], 1);
}

TEST_F(CountersTest, MarksInsideFiftyAreMeasuredFromTheGoalTheSideAttacks)
{
    TBall &b = *TEngine::ball;
    // The home side attacks the goal at x 73, y 0, the away side the one at y 171. Coordinates
    // lose their fraction before measuring: 73.9, 50.9 becomes 73, 50 and is still inside.
    struct Case {
        bool home;
        float x, y;
        bool inside;
    } cases[] = {
        {true, 73, 50, true},   // exactly 50 m
        {true, 73.9f, 50.9f, true},
        {true, 73, 51, false},
        {false, 73, 121, true},
        {false, 73, 50, false},
        {true, 103, 40, true},  // sqrt(900 + 1600) = 50
    };
    for (const Case &c : cases) {
        TMatchPlayer *p = c.home ? homeP : awayP;
        const int side = c.home ? 0 : 1;
        // The side total grows over the cases, so only the difference is compared.
        const int before = g->stats_marksinside50[side];
        b.x = c.x;
        b.y = c.y;
        p->AddMark();
        EXPECT_EQ(g->stats_marksinside50[side] - before, c.inside ? 1 : 0) << c.x << "," << c.y;
    }
    EXPECT_EQ(g->stats_marks[0], 4);
    homeP->AddInterceptMark();
    EXPECT_EQ(homeP->stats_marks, 5);
    EXPECT_EQ(g->stats_marks[0], 5);
    EXPECT_EQ(g->stats_interceptmarks[0], 1);
}

TEST_F(CountersTest, SideTotalsAndInsideFifties)
{
    homeP->AddTackle();
    homeP->AddHitout();
    homeP->AddSpoil();
    homeP->AddFreeKickFor();
    homeP->AddFreeKickAgainst();
    homeP->AddContestedMark();
    // 1 counts as an inside 50, 2 as a rebound 50, and 0 as neither.
    awayP->AddInside50(1);
    awayP->AddInside50(2);
    awayP->AddInside50(0);
    EXPECT_EQ(g->stats_tackles[0], 1);
    EXPECT_EQ(g->stats_hitouts[0], 1);
    EXPECT_EQ(g->stats_spoils[0], 1);
    EXPECT_EQ(g->stats_freekicks[0], 1);
    EXPECT_EQ(homeP->stats_freekicksagainst, 1);
    EXPECT_EQ(g->stats_contestedmarks[0], 1);
    EXPECT_EQ(homeP->stats_contestedmarks, 1);
    EXPECT_EQ(awayP->stats_inside50s, 1);
    EXPECT_EQ(awayP->stats_rebound50s, 1);
    EXPECT_EQ(g->stats_inside50s[1], 1);
    EXPECT_EQ(g->stats_rebound50s[1], 1);
    EXPECT_EQ(g->stats_inside50s[0], 0);
}

TEST_F(CountersTest, MetresGainedDropTheFractionOfEachGain)
{
    TBall &b = *TEngine::ball;
    homeP->start_meters = 10;
    b.y = 25.7f;
    homeP->AddMetersGained();
    EXPECT_EQ(homeP->stats_metersgained, 15);
    homeP->start_meters = 40;
    b.y = 29.6f;  // backwards counts too
    homeP->AddMetersGained();
    // The gain is taken without its sign: 29.6 - 40 = -10.4 adds 10 to the 15 from before.
    EXPECT_EQ(homeP->stats_metersgained, 25);
    homeP->AddEffectiveDisposal();
    EXPECT_EQ(homeP->stats_effectivedisposals, 1);
    // Only the latest gain of 10 becomes effective, not the sum of 25.
    EXPECT_EQ(homeP->stats_effectivemetersgained, 10);
    EXPECT_EQ(g->stats_effectivedisposals[0], 1);
}

TEST_F(CountersTest, DisposalsAreLoggedOnlyInDebugMode)
{
    g->quarter = 2;
    g->quartertime = 4000;
    homeP->x = 30.7f;
    homeP->y = 60.2f;
    homeP->AddKick();
    EXPECT_EQ(TDisposalLog::list.Count(), 0u);
    debugMode = 1;
    homeP->AddKick();
    awayP->AddHandball();
    // Switched off before the ASSERT, which could leave the test early and keep the global set for
    // later tests.
    debugMode = 0;
    ASSERT_EQ(TDisposalLog::list.Count(), 2u);
    const TDisposalLog *d = TDisposalLog::list.Front();
    EXPECT_EQ(d->x, 30);
    EXPECT_EQ(d->y, 60);
    EXPECT_EQ(d->pl_id, 10);
    EXPECT_EQ(d->pl_tm, 0);
    EXPECT_EQ(d->qtr, 2);
    EXPECT_EQ(d->time, 4000);
    EXPECT_EQ(d->disposalType, 1);
    EXPECT_EQ(d->stadx, 146);
    EXPECT_EQ(TDisposalLog::list.Back()->disposalType, 2);
}
