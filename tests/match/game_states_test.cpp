// The game states: set-ups end within their caps, a missing carrier or
// taker is survived, and the clock runs only where it should.
#include "tests/match/play_fixture.h"
#include "match/engine/game_state.h"

namespace {
// Runs the state handler alone, with no player loop, and counts the calls until the state changes;
// the call that changes it is counted too. A state that is never left returns the limit, so the
// test fails on its count instead of hanging.
int TicksUntilStateLeaves(TEngine &g, int state, int limit = 5000)
{
    int ticks = 0;
    while (g.gamestate == state && ticks < limit) {
        HandleGameState(g);
        ++ticks;
    }
    return ticks;
}
}

TEST_F(PlayTest, SetUpsWithAPlayerWhoCannotReachHisSpotEndAfterTheirCap)
{
    // A new match is set up for each state, so neither the stall counter nor the clock carries
    // over from the one before.
    for (int state : {GameState::Kickinrunto, GameState::Centersquareunto, GameState::OutOfBounds}) {
        SCOPED_TRACE(state);
        TEngine *g = SetUpRunningMatch();
        // Nobody moves here (no player loop runs): a player off his spot stays off.
        TMatchPlayer *stuck = Slot(9, 0);
        // A destination 50 metres away keeps him out of position for the whole wait, so only the
        // cap can end the set-up.
        stuck->x_dest = stuck->x + 50;
        g->gamestate = state;
        // The expected count holds only when the wait starts from zero.
        matchLoop.stall = 0;
        const int clock = g->quartertime;
        const int ticks = TicksUntilStateLeaves(*g, state);
        EXPECT_EQ(ticks, 602) << "601 ticks of waiting, then the state moves on";
        EXPECT_EQ(g->quartertime, clock) << "the clock is stopped in a set-up";
        // Scripted draws left over from this pass would otherwise be used up by the next state.
        ClearRandScripts();
    }
}

TEST_F(PlayTest, ABallUpSetUpNeverEndsBeforeItsCounterPasses120)
{
    TEngine *g = SetUpRunningMatch();
    for (int side = 0; side < 2; ++side)
        PlaceAt(Slot(15, side), Slot(15, side)->x, Slot(15, side)->y);  // the rucks are in place at once
    g->gamestate = GameState::Balluprunto;
    matchLoop.stall = 0;
    // The 2 is the value of Balluprunto set above; were they to differ, the helper would return 0
    // at once. With both rucks already on their spots the only thing left to wait for is the
    // counter: 121 calls that stay and one that leaves.
    const int ticks = TicksUntilStateLeaves(*g, 2);
    EXPECT_EQ(ticks, 122);
    EXPECT_EQ(g->gamestate, GameState::Ballup);
}

TEST_F(PlayTest, KickInAndFreeKickWithoutATakerLeaveTheBallLoose)
{
    for (int state : {GameState::Kickin, GameState::Freekick}) {
        SCOPED_TRACE(state);
        TEngine *g = SetUpRunningMatch();
        // With no carrier the handler has nobody to take the kick. A single call must be enough to
        // move on to a loose ball without touching the null pointer.
        TEngine::playerwithball = nullptr;
        g->gamestate = state;
        HandleGameState(*g);
        EXPECT_EQ(g->gamestate, GameState::Ballonground);
    }
}

TEST_F(PlayTest, AKickInWithoutAFullBackReachesTheKickWithoutCrashing)
{
    TEngine *g = SetUpRunningMatch();
    // The away side defends y = 0 and answers a home behind; its full back is gone.
    TMatchPlayer *fullBack = Slot(1, 1);
    // Both ways of finding him are closed: the id no longer matches slot 1, and the table entry
    // for slot 1 of the away side is emptied below.
    fullBack->id = 30;
    TMatchPlayer::playerbyid[1][1] = nullptr;
    SetKickInSide(0);
    g->gamestate = GameState::Kickinrunto;
    matchLoop.stall = 0;
    // The 4 is the value of Kickinrunto, set just above. The set-up has to run its course although
    // nobody can be sent to the kick.
    TicksUntilStateLeaves(*g, 4);
    EXPECT_EQ(g->gamestate, GameState::Kickin);
    // The missing full back leaves the carrier null, which the kick-in state then turns into a
    // loose ball on the next call.
    EXPECT_EQ(TEngine::playerwithball, nullptr);
    HandleGameState(*g);
    EXPECT_EQ(g->gamestate, GameState::Ballonground);
}

TEST_F(PlayTest, NothingHappensInTheUnusedTackleState)
{
    TEngine *g = SetUpRunningMatch();
    g->gamestate = GameState::Tackle;
    const int clock = g->quartertime;
    // One call must change nothing: the state stays, the clock does not run and no time is added
    // on.
    HandleGameState(*g);
    EXPECT_EQ(g->gamestate, GameState::Tackle);
    EXPECT_EQ(g->quartertime, clock);
    EXPECT_EQ(g->addontime, 0);
}

TEST_F(PlayTest, ABehindFromDeadInFrontTakesARandomSideUnlessTheDrawIsLow)
{
    struct Case {
        std::initializer_list<int> rand;
        int side;
    };
    // A first draw of 2 leads to a second draw that picks the side: 1 gives index 2 and 0 gives
    // index 0. A first draw of 1 or 0 gives index 2 with no second value scripted.
    for (const Case c : {Case{{2, 1}, 2}, Case{{2, 0}, 0}, Case{{1}, 2}, Case{{0}, 2}}) {
        TEngine *g = SetUpRunningMatch();
        TMatchPlayer *k = Slot(13, 0);
        // Half the ground's width is 73, level with the middle of the goals, so the kicker's
        // position favours neither side.
        k->x = static_cast<float>(g->stadiumw / 2);
        TMatchPlayer::lastkicked = k;
        g->gamestate = GameState::Ballbehindinflight;
        // The values are queued one at a time, in the order in which the handler is to draw them.
        for (int v : std::vector<int>(c.rand))
            ScriptRand({v});
        HandleGameState(*g);
        EXPECT_EQ(k->stats_goalaccuracy[c.side], 1);
        // Each pass has its own match, so the count starts at 0 and a single behind makes it 1.
        EXPECT_EQ(g->homebehinds, 1);
        EXPECT_EQ(g->gamestate, GameState::Kickinrunto);
        ClearRandScripts();
    }
}

TEST_F(PlayTest, AValueThatIsNoGameStateRestartsFromACentreBounce)
{
    // The values lie on both sides of the valid range: None, a negative one, the first past the
    // last state and one far beyond it.
    for (int value : {int{GameState::None}, -1, game_state::kLastGameState + 1, 1000}) {
        SCOPED_TRACE(value);
        TEngine *g = SetUpRunningMatch();
        // A 7 is neither of the values 0 and 1 that the states write, so any write to the flags
        // would show.
        matchLoop.setup = 7;
        matchLoop.live = 7;
        const int clock = g->quartertime;
        g->gamestate = value;
        HandleGameState(*g);
        EXPECT_EQ(g->gamestate, GameState::Centersquareunto);
        EXPECT_EQ(g->quartertime, clock);
        EXPECT_EQ(matchLoop.setup, 7) << "the flags are left as they were";
        EXPECT_EQ(matchLoop.live, 7);
    }
}

TEST_F(PlayTest, EachStateLeavesTheSetUpAndLiveFlagsForTheNextTick)
{
    struct Case {
        // Held as an int, since the engine keeps its state in a plain integer.
        int state;
        int setup, live;  // -1: left as it was
    };
    using enum GameState;
    const Case cases[] = {
        {Ballup, 0, 1},           {Balluprunto, 0, 0},      {Kickin, 0, 1},
        {Kickinrunto, 1, 0},      {Centersquareunto, 1, 0}, {Ballonground, 0, 1},
        {Ballpossessed, 0, 1},    {Freekick, 0, 1},         {Freekickrunto, 0, 1},
        {Fiftymeterrunto, 0, 1},  {Freekickmark, 0, 1},     {KickInFlight, 0, 1},
        {OutOfBounds, 1, 0},      {OutOfBoundsThrow, 1, 0}, {BallPossessedMark, 0, 1},
        {Tackle, 0, -1},          {OutOfBoundsFree, 1, 0},  {Ballinflight, 0, 1},
        {Ballgoalinflight, 0, 1}, {Ballbehindinflight, 0, 1}, {Handballinflight, 0, 1},
        {HitOutInFlight, 0, 1},   {Deliberate_OB, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.state);
        TEngine *g = SetUpRunningMatch();
        g->gamestate = c.state;
        matchLoop.stall = 0;
        // Both flags start at 7 so that a flag the state leaves alone can be told from one set to
        // 0 or 1. Tackle clears setup but must leave live at 7.
        matchLoop.setup = 7;
        matchLoop.live = 7;
        HandleGameState(*g);
        EXPECT_EQ(matchLoop.setup, c.setup < 0 ? 7 : c.setup);
        EXPECT_EQ(matchLoop.live, c.live < 0 ? 7 : c.live);
        ClearRandScripts();
    }
}

TEST_F(PlayTest, ATackleInPossessionLeavesTheBoxOnTheBallOrTrailingTheNewCarrier)
{
    struct Case {
        const char *name;
        int timewithball;
        std::initializer_list<int> rand;
        int state;
        bool tacklerHasIt;
    };
    // Attempted, not avoided, no injury; then the tackle's own draws (the
    // tackler's and carrier's holds, no free kick, the outcome).
    const Case cases[] = {
        {"ball-up in the first ticks", 0, {0, 0, 100}, GameState::Balluprunto, false},
        {"a crunching tackle spills it", 10, {0, 0, 100, 10}, GameState::Ballonground, false},
        {"held: the tackler takes it", 10, {0, 0, 100, 3, 50}, GameState::Freekickrunto, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TEngine *g = SetUpRunningMatch();
        TMatchPlayer *carrier = Slot(7, 0);
        TMatchPlayer *t = Slot(7, 1);
        // Away from the centre, so that a box on the ball differs from the last one.
        PlaceAt(carrier, 40, 60);
        // The tackler stands one metre from the carrier, and the ball lies at the carrier's feet.
        PlaceAt(t, 41, 60);
        TEngine::ball->x = TEngine::ball->x_dest = 40;
        TEngine::ball->y = TEngine::ball->y_dest = 60;
        // The strongest tackle against no avoidance at all leaves the outcome to the scripted
        // draws.
        t->tackling = 100;
        carrier->tackling_avoidance = 0;
        TEngine::playerwithball = carrier;
        // The time in possession separates the first case from the others: at 0 the tackle ends in
        // a ball-up, at 10 it is played out by the later draws.
        TEngine::timewithball = c.timewithball;
        TMatchPlayer::tackler = t;
        g->gamestate = GameState::Ballpossessed;
        // A box far off the ground shows whether the tackle moved it; if it did not, -1000 would
        // remain and fail the comparison below.
        g->box_xmin = g->box_xmax = g->box_ymin = g->box_ymax = -1000;
        ScriptCRand({0, 0, 0, 0});
        for (int v : std::vector<int>(c.rand))
            ScriptRand({v});
        HandleGameState(*g);
        ClearRandScripts();
        // The expected box depends on who holds the ball, so a wrong outcome stops the test here
        // before the boxes are compared.
        ASSERT_EQ(g->gamestate, c.state);
        ASSERT_EQ(TEngine::playerwithball, c.tacklerHasIt ? t : nullptr);
        // The box is copied first because the call below overwrites it. The expected one is then
        // worked out by the engine's own function with the offset that fits the outcome, -35 along
        // the ground when the away tackler holds the ball and 0 otherwise.
        const int32_t box[4] = {g->box_xmin, g->box_xmax, g->box_ymin, g->box_ymax};
        // Free of hands it sits on the ball; held, it trails the away carrier.
        g->UpdateGameBox(40, c.tacklerHasIt ? -35 : 0, 0, 0);
        EXPECT_EQ(box[0], g->box_xmin);
        EXPECT_EQ(box[1], g->box_xmax);
        EXPECT_EQ(box[2], g->box_ymin);
        EXPECT_EQ(box[3], g->box_ymax);
    }
}
