#include <vector>

#include "match_fixture.h"
#include "match/engine/match_loop.h"
#include "match/players/match_decision.h"

namespace {
// A spent half back and a half back on the bench, run through whole ticks of
// a centre bounce: whether he plans to come off depends on how long the bench
// player has rested when the half back looks, and so on the roster's order.
class InterchangePlanningTest : public MatchTest {
protected:
    TMatchPlayer *field = nullptr;
    TMatchPlayer *bench = nullptr;
    std::vector<TMatchPlayer *> roster;

    void SetUpPair(bool benchFirst, int benchRest)
    {
        TTeam *home = MakeTeam(10, "HOM");
        StartGame(home, MakeTeam(20, "AWY"));
        TPlayer *sub = MakePlayer();
        sub->position = 2;  // a half back, as slot 4 wants
        auto makeField = [&] {
            field = TMatchPlayer::CreatePlayer(home, 4, 0, MakePlayer());
            field->x = 70.0f;
            field->y = 80.0f;
            field->fatigue_start = 10000000;
            field->fatigue = 9900000;
            field->stats_timeonpitch = 3000;
        };
        if (!benchFirst)
            makeField();
        bench = TMatchPlayer::CreatePlayer(home, 18, 0, sub);
        bench->stats_timeonpitch = benchRest;
        if (benchFirst)
            makeField();
        roster = TMatchPlayer::list.Snapshot();
    }
    void Tick() { DecideAndMoveEveryone(roster, 5, 0, false); }
};
}

TEST_F(InterchangePlanningTest, ABenchPlayerEarlierInTheRosterCountsThisTicksRest)
{
    // He passes -900 at his own turn, before the half back looks.
    SetUpPair(true, -900);
    Tick();
    EXPECT_EQ(bench->stats_timeonpitch, -901);
    EXPECT_EQ(field->interchangewith, 18);
    EXPECT_EQ(field->decision, MatchDecision::ToBench);
    EXPECT_EQ(bench->interchangewith, 4);
}

TEST_F(InterchangePlanningTest, ABenchPlayerLaterInTheRosterIsSeenNextTick)
{
    SetUpPair(false, -900);
    Tick();
    EXPECT_EQ(field->interchangewith, -1);  // still at -900 when the half back looked
    Tick();
    EXPECT_EQ(field->interchangewith, 18);
    EXPECT_EQ(bench->interchangewith, 4);
}

TEST_F(InterchangePlanningTest, AFitPlayerWaitsForABenchPlayerOfHisPosition)
{
    SetUpPair(true, -5000);
    bench->player->position = 5;  // not a half back: no swap for a fit one
    for (int tick = 0; tick < 3; ++tick)
        Tick();
    EXPECT_EQ(field->interchangewith, -1);
    field->injury = 3;  // hurt, he takes anyone who suits, rested or not
    bench->player->position = 2;
    bench->stats_timeonpitch = 0;
    Tick();
    EXPECT_EQ(field->interchangewith, 18);
}
