// The states of a match, as TEngine::gamestate holds them. The names are the
// live view's (gameStateNames); the state itself stays a plain int32 so that
// tables, counters and the debug line read it directly.
#pragma once
#include <cstdint>

namespace game_state {
enum GameState : int32_t {
    None = 0,  // before the first ball-up
    Ballup = 1,
    Balluprunto = 2,
    Kickin = 3,
    Kickinrunto = 4,
    Centersquareunto = 5,
    Ballinflight = 6,  // never entered; handled like a kick in flight
    Ballonground = 7,
    Ballpossessed = 8,
    Freekick = 9,
    Freekickrunto = 10,
    Ballgoalinflight = 11,
    Ballbehindinflight = 12,
    Fiftymeterrunto = 13,
    Freekickmark = 14,
    Handballinflight = 15,
    KickInFlight = 16,
    OutOfBounds = 17,
    OutOfBoundsThrow = 18,
    HitOutInFlight = 19,
    BallPossessedMark = 20,
    Tackle = 21,  // never entered
    Deliberate_OB = 22,
    OutOfBoundsFree = 23,
};
inline constexpr int32_t kLastGameState = OutOfBoundsFree;
}  // namespace game_state
using game_state::GameState;
