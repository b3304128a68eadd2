// What a match player is doing, as TMatchPlayer::decision holds it; the
// contests set most of them. Values 1, 2, 4 and 6 are never used.
#pragma once
#include <cstdint>

namespace match_decision {
enum MatchDecision : int32_t {
    Free = 0,              // placed by the game state
    Held = 3,              // immobile until his decision time runs out
    Tackle = 5,            // chases the carrier to tackle him
    SupportCarrier = 7,    // runs in support of a team-mate with the ball
    GoToBall = 8,
    Crumber = 9,           // heads for the loose ball to crumb it
    ReachedFreeKick = 10,  // got to the ball at a free kick
    GoToBallDest = 11,     // goes to where the ball will land
    MarkOpponent = 12,     // stands goal-side of his direct opponent
    WalkFifty = 13,        // walks off a 50 m penalty
    MarkTaken = 14,        // immobile after taking a mark
    InjuredDown = 15,      // injured on the ground
    RunIntoSpace = 16,
    ToFormationSpot = 17,  // after coming on, or after a cancelled interchange
    ToBench = 18,          // leaving for the bench
    StandOff = 19,
    KickInTaker = 20,
    HoldUpSpace = 21,      // runs into space while the carrier holds up play
};
}  // namespace match_decision
using match_decision::MatchDecision;
