/*
 * Turns engine numbers into fixed table entries: a state into its name, a slot into its position
 * or facing slot. Each lookup checks the range first, so a bad number gives "" or 0.
 */
#include "match/engine/engine_tables.h"

namespace {
const std::string kGameStateNames[kGameStateCount] = {
    "",
    "Ballup",
    "Balluprunto",
    "Kickin",
    "Kickinrunto",
    "Centersquareunto",
    "Ballinflight",
    "Ballonground",
    "Ballpossessed",
    "Freekick",
    "Freekickrunto",
    "Ballgoalinflight",
    "Ballbehindinflight",
    "Fiftymeterrunto",
    "Freekickmark",
    "Handballinflight",
    "KickInFlight",
    "OutOfBounds",
    "OutOfBoundsThrow",
    "HitOutInFlight",
    "BallPossessedMark",
    "Tackle",
    "Deliberate_OB",
    "OutOfBoundsFree",
};
}

const std::string &GameStateName(int state)
{
    if (state < 0 || state >= kGameStateCount)
        return kGameStateNames[0];
    return kGameStateNames[state];
}

int SlotPosition(int slot) { return slot >= 0 && slot < 18 ? kSlotPositions[slot] : 0; }

// 0 is also a real answer: slot 14 faces slot 0.
int DirectOpponentSlot(int slot) { return slot >= 0 && slot < 23 ? kDirectOpponentSlot[slot] : 0; }
