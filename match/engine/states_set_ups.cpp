// The game states in which the players take their places: each counts the
// stall ticks and ends when everybody stands ready, or after too long.
#include "match/engine/state_steps.h"

namespace {
// Everybody (but those leaving for the bench) stands on his spot.
bool AllInPlace() { return TMatchPlayer::CheckForStateChange() == 0; }

// A set-up that waits at least 100 ticks for the players, at most 600.
bool ReadyAfterWaiting() { return (AllInPlace() && matchLoop.stall > 100) || matchLoop.stall > 600; }

// Takes the side's player with id 1 if he is on the ground, otherwise the next teammate after him
// in list order who is. Teammates listed before him are not considered, and the result is null if
// nobody fits.
TMatchPlayer *KickInTaker(const TEngine &g, int32_t side)
{
    bool afterFullBack = false;
    for (TMatchPlayer *p : TMatchPlayer::list) {
        if (Side(p) != side)
            continue;
        const bool onGround = p->x > 0 && p->x < static_cast<float>(g.stadiumw);
        if (afterFullBack && onGround)
            return p;
        if (!afterFullBack && p->id == 1) {
            if (onGround)
                return p;
            afterFullBack = true;
        }
    }
    return nullptr;
}
}

void StateBalluprunto(TEngine &g)
{
    ClockRuns(g);
    // Waits more than 120 ticks even if the rucks are ready sooner, and stops waiting for them
    // after 600.
    if (matchLoop.stall > 120 && (TMatchPlayer::CheckForRuckStateChange() == 0 || matchLoop.stall > 600)) {
        g.gamestate = GameState::Ballup;
        TEngine::playerwithball = nullptr;
        matchLoop.stall = 0;
    } else {
        matchLoop.stall += 1;
    }
    g.UpdateGameBox(40, 0, 0, 1);
}

void StateKickinrunto(TEngine &g)
{
    ClockStopped(g);
    // The taker is chosen once and kept as carrier on later ticks; while none is found the search
    // repeats every tick.
    if (!TEngine::playerwithball) {
        // The side that conceded the behind kicks in.
        if (TMatchPlayer *t = KickInTaker(g, 1 - matchLoop.behindSide)) {
            TEngine::playerwithball = t;
            // Must come before the decision is overwritten, because ToBench is what shows that he
            // was leaving.
            if (t->decision == MatchDecision::ToBench)
                t->CancelInterchange();
            t->decision = MatchDecision::KickInTaker;
            t->x_dest = static_cast<float>(g.stadiumw / 2);
            t->y_dest = Side(t) == 0 ? static_cast<float>(g.stadiumh - 2) : 2.0f;
        }
    }
    TEngine::ball->UpdatePosition(static_cast<float>(g.stadiumw / 2),
                                  matchLoop.behindSide == 1 ? static_cast<float>(g.stadiumh) : 0.0f);
    // Unlike the other waits there is no minimum, so this ends on the first tick that finds
    // everybody in place. If there is still no taker by then, StateKickin turns the ball loose.
    if (!AllInPlace() && matchLoop.stall <= 600) {
        TEngine::ball->Move();
        matchLoop.stall += 1;
    } else {
        EndSetUp(g, GameState::Kickin);
    }
}

void StateCentersquareunto(TEngine &g)
{
    ClockStopped(g);
    g.ResetGameBox();
    TBall &b = *TEngine::ball;
    const float cx = static_cast<float>(g.stadiumw / 2);
    const float cy = static_cast<float>(g.stadiumh / 2);
    if (AllInPlace() || matchLoop.stall > 600) {
        // Set directly, so the ball-up starts at the exact centre even when the wait ran out
        // before the ball got there.
        b.x = cx;
        b.y = cy;
        g.gamestate = GameState::Ballup;
        for (TMatchPlayer *p : TMatchPlayer::list)
            if (WholeDistanceToBall(p) < 25 && p->decision != MatchDecision::ToBench)
                p->decision = MatchDecision::GoToBall;
        matchLoop.stall = 0;
    } else {
        b.UpdatePosition(cx, cy);
        b.Move();
        matchLoop.stall += 1;
    }
}

void StateFreekickrunto(TEngine &g)
{
    ClockRuns(g);
    matchLoop.stall += 1;
    if (matchLoop.stall > 30) {
        // Cleared even when the state stays: while the carrier is Held, another 31 ticks pass
        // before he is looked at again.
        matchLoop.stall = 0;
        TMatchPlayer *carrier = TEngine::playerwithball;
        if (!carrier || carrier->decision != MatchDecision::Held)
            g.gamestate = GameState::Freekick;
    }
    BoxWithCarrier(g, 30, 0);
}

// After 30 ticks the free kick is taken.
void StateFiftymeterrunto(TEngine &g)
{
    ClockRuns(g);
    matchLoop.stall += 1;
    if (matchLoop.stall > 30)
        EndSetUp(g, GameState::Freekick);
    BoxWithCarrier(g, 30, 1);
}

void StateOutOfBounds(TEngine &g)
{
    ClockStopped(g);
    TBall &b = *TEngine::ball;
    // A stall of 0 marks the first tick. The target is shifted just this once, 20 m across and 14
    // m along towards the middle; repeating it would walk the target farther infield each tick.
    if (matchLoop.stall == 0) {
        const float xd = b.x >= static_cast<float>(g.stadiumw / 2) ? b.x_dest - 20.0f : b.x_dest + 20.0f;
        const float yd = b.y <= static_cast<float>(g.stadiumh / 2) ? b.y_dest + 14.0f : b.y_dest - 14.0f;
        b.UpdatePosition(xd, yd);
        g.UpdateGameBox(40, 0, 0, 1);
        matchLoop.stall += 1;
        return;
    }
    // The ball is not moved while the players gather; StateOutOfBoundsThrow flies it to the target
    // set on the first tick.
    if (ReadyAfterWaiting())
        EndSetUp(g, GameState::OutOfBoundsThrow);
    else
        matchLoop.stall += 1;
}

void StateOutOfBoundsThrow(TEngine &g)
{
    ClockStopped(g);
    TEngine::ball->Move();
    // Nothing here changes the state itself, so once the ball has arrived the ruck contest is run
    // on every tick that stays in this state.
    if (BallArrived(1))
        g.DoRuck(TMatchPlayer::activeRuck[0], TMatchPlayer::activeRuck[1]);
}

void StateOutOfBoundsFree(TEngine &g)
{
    ClockStopped(g);
    g.UpdateGameBox(40, 0, 0, 1);
    TBall &ball = *TEngine::ball;
    if (ball.y < 0)
        ball.y = 0;
    if (ball.y > static_cast<float>(g.stadiumh / 2))
        ball.y = static_cast<float>(g.stadiumh / 2);
    // Even with everybody in place, the free kick waits until the stall count is above 100.
    if (ReadyAfterWaiting())
        EndSetUp(g, GameState::Freekick);
    else
        matchLoop.stall += 1;
}
