#pragma once
// What one tick does in each game state (match/engine/states_*.cpp), and the
// small steps they share. Internal to the match engine.
#include "match/engine/game_state.h"
#include "match/engine/match_loop.h"
#include "match/players/match_decision.h"

inline void ClockRuns(TEngine &g) { g.quartertime -= 1; }
inline void ClockStopped(TEngine &g) { g.addontime += 1; }

inline bool BallArrived(float within)
{
    const TBall &b = *TEngine::ball;
    return WholeDistance(b.x, b.y, b.x_dest, b.y_dest) < within;
}

// The game box that follows a carrier: the shift counts negative for a home
// carrier and positive for an away one.
inline void BoxWithCarrier(TEngine &g, int32_t shift, int32_t mode)
{
    if (TMatchPlayer *c = TEngine::playerwithball)
        g.UpdateGameBox(40, Side(c) == 0 ? -shift : shift, 0, mode);
}

// A set-up ends: the next state starts with a fresh stall counter.
inline void EndSetUp(TEngine &g, int32_t next)
{
    g.gamestate = next;
    matchLoop.stall = 0;
}

// A free kick or kick-in whose taker has gone (no full back on the ground, or
// a free kick whose taker vanished): the ball is loose where it lies.
inline void NoTaker(TEngine &g)
{
    TEngine::playerwithball = nullptr;
    EndSetUp(g, GameState::Ballonground);
}

inline void BallInFlight()
{
    TEngine::playerwithball = nullptr;
    TEngine::ball->Move();
    TMatchPlayer::UpdateClosestPlayer();
}

// The ball in play and its carrier (states_in_play.cpp).
void StateBallup(TEngine &g);
void StateKickin(TEngine &g);
void StateBallonground(TEngine &g);
void StateBallpossessed(TEngine &g);
void StateFreekick(TEngine &g);
void StateFreekickmark(TEngine &g);
void StateBallPossessedMark(TEngine &g);
void StateTackle(TEngine &g);
// The ball in the air (states_in_flight.cpp).
void StateBallinflight(TEngine &g);
void StateHandballOrHitOutInFlight(TEngine &g);
void StateKickInFlight(TEngine &g);
// Shots at goal arriving (states_scores.cpp).
void StateBallgoalinflight(TEngine &g);
void StateBallbehindinflight(TEngine &g);
// The players take their places (states_set_ups.cpp).
void StateBalluprunto(TEngine &g);
void StateKickinrunto(TEngine &g);
void StateCentersquareunto(TEngine &g);
void StateFreekickrunto(TEngine &g);
void StateFiftymeterrunto(TEngine &g);
void StateOutOfBounds(TEngine &g);
void StateOutOfBoundsThrow(TEngine &g);
void StateOutOfBoundsFree(TEngine &g);
