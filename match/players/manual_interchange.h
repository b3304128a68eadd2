#pragma once
#include <cstdint>

// The user's own interchange on the live match screen: two selection slots
// of the user's side were picked one after the other.
enum class ManualInterchangeResult {
    None,     // a slot has nobody, or one of the two is already leaving or coming on
    Swapped,  // two players on the ground swapped places at once
    Planned,  // the one on the ground leaves for the bench; the engine brings the other on
};

// Slot `picked` was chosen first, then `slot`. Both field slots (below the
// home club's league's number on the field): the two players swap places.
// Otherwise each is planned to take the other's slot and the one now on the
// ground heads for the bench (MatchDecision::ToBench).
ManualInterchangeResult ManualInterchange(int32_t side, int32_t slot, int32_t picked);
