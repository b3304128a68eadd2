#pragma once
// Working values and small helpers the tick loop, the game states, the
// decisions and the contests share. Internal to the match engine.
#include <cmath>
#include <cstdint>
#include <vector>

#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"

// The state machine's working values: locals of the running match, reset when
// a match starts and carried over from quarter to quarter.
struct MatchLoopState {
    int32_t stall = 0;  // ticks spent in the current set-up
    int32_t setup = 0;  // passed to every Decide of the next tick
    int32_t live = 0;   // 1: everybody tires by one tick next tick
    int32_t behindSide = 0;  // the side whose behind the coming kick-in answers
};
extern constinit thread_local MatchLoopState matchLoop;
// The running match's players in registry order, taken once the sides are
// loaded: the registry does not change while the ticks run.
extern thread_local std::vector<TMatchPlayer *> matchRoster;

// A safety net no real quarter comes near: a quarter whose clock has not run
// out after this many ticks ends anyway, so a match always finishes.
inline constexpr int32_t kQuarterTickLimit = 200000;
// The deciding period of a final runs until somebody scores, but never longer
// than this many ticks (20 minutes); a final still level then stands as a draw.
inline constexpr int32_t kDecidingPeriodCap = 9600;

inline int32_t Whole(float v) { return static_cast<int32_t>(v); }
inline int32_t GroundW() { return TEngine::game ? TEngine::game->stadiumw : TEngine::kDefaultGroundWidth; }
inline int32_t GroundH() { return TEngine::game ? TEngine::game->stadiumh : TEngine::kDefaultGroundLength; }
// teamid is always 0 or 1 (CreatePlayer takes the side).
inline int32_t Side(const TMatchPlayer *p) { return p->teamid; }

// Distance between whole-metre points, float.
inline float WholeDistance(float x1, float y1, float x2, float y2)
{
    return GetDistance(Whole(x1), Whole(x2), Whole(y1), Whole(y2));
}
// A player's distance to the ball on whole metres, float.
inline float DistanceToBall(const TMatchPlayer *p)
{
    const TBall *b = TEngine::ball;
    return b ? WholeDistance(p->x, p->y, b->x, b->y) : 0.0f;
}
// The same, the square root truncated too.
inline int32_t WholeDistanceToBall(const TMatchPlayer *p) { return Whole(DistanceToBall(p)); }

// The square of WholeDistance (see SquaredDistance: compared with r * r for a
// whole r up to 2,000 it gives what the distance compared with r gives).
inline float SquaredWholeDistance(float x1, float y1, float x2, float y2)
{
    return SquaredDistance(Whole(x1), Whole(x2), Whole(y1), Whole(y2));
}
inline constexpr int32_t kMaxSquaredReach = 2000;
// WholeDistance(x1, y1, x2, y2) <= r, for a whole r from 0 to 2,000.
inline bool WholeWithin(float x1, float y1, float x2, float y2, int32_t r)
{
    return SquaredWholeDistance(x1, y1, x2, y2) <= static_cast<float>(r * r);
}
// DistanceToBall(p) <= r, for a whole r from 0 to 2,000.
inline bool BallWithin(const TMatchPlayer *p, int32_t r)
{
    const TBall *b = TEngine::ball;
    return !b || WholeWithin(p->x, p->y, b->x, b->y, r);
}
// DistanceToBall(p) < r, for a whole r from 1 to 2,000.
inline bool BallCloserThan(const TMatchPlayer *p, int32_t r)
{
    const TBall *b = TEngine::ball;
    return !b || SquaredWholeDistance(p->x, p->y, b->x, b->y) < static_cast<float>(r * r);
}

// The goal a side attacks: home at y = 0, away at y = stadiumh.
inline int32_t AttackedGoalY(int32_t side) { return side == 0 ? 0 : GroundH(); }

// Step 3 of a tick: every player of the roster, in order, decides, moves,
// tires when the play is live and leaves for the bench when due
// (match/engine/decisions.cpp).
void DecideAndMoveEveryone(const std::vector<TMatchPlayer *> &roster, int32_t state, int32_t setup, bool live);
// One tick of the running match's state (match/engine/game_states.cpp).
void HandleGameState(TEngine &game);
// The side whose behind the coming kick-in answers (set by the behind; a
// match start and tests set it too).
void SetKickInSide(int32_t side);
