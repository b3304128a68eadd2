// The game states with the ball in the air: it lands for a catch, a mark or
// a loose ball.
#include "match/engine/state_steps.h"
#include "match/logs/movement_log.h"

void StateBallinflight(TEngine &g)
{
    ClockRuns(g);
    BallInFlight();
    if (BallArrived(2)) {
        TEngine::ballongroundtimer = 0;
        g.gamestate = GameState::Ballonground;
        if (g.CheckBallInBounds() == 1)
            g.TakeCatch(0);
    }
    g.UpdateGameBox(40, 0, 0, 1);
}

// A hit-out is caught from a little farther than a handball.
void StateHandballOrHitOutInFlight(TEngine &g)
{
    ClockRuns(g);
    BallInFlight();
    if (BallArrived(g.gamestate == GameState::HitOutInFlight ? 2 : 1)) {
        g.gamestate = GameState::Ballonground;
        g.TakeCatch(1);
    }
    g.UpdateGameBox(40, 0, 0, 1);
}

// A kick to a target, or a shot going wide or short.
void StateKickInFlight(TEngine &g)
{
    ClockRuns(g);
    BallInFlight();
    if (BallArrived(1)) {
        if (TMatchPlayer *k = TMatchPlayer::lastkicked)
            k->AddMetersGained();
        TMovementLog::Close(TEngine::ball->x, TEngine::ball->y);
        g.gamestate = GameState::Ballonground;
        if (g.CheckBallInBounds() == 1)
            g.TakeMark();
    }
    g.UpdateGameBox(40, 0, 0, 1);
}
