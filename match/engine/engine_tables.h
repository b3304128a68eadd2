#pragma once
#include <string>

#include "match/engine/game_state.h"

// Fixed number and text tables of the match engine.

// The PlayerPosition a selection slot stands for (the followers' slots 16 and
// 17 count as centres).
inline constexpr int kSlotPositions[18] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 3, 3};

// The slot of the opponent who faces a slot: full back against full forward
// and so on; ruck and followers face their counterparts; the bench maps to 0.
inline constexpr int kDirectOpponentSlot[23] = {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3,
                                               2,  1,  0,  15, 16, 17, 0, 0, 0, 0, 0};

inline constexpr int kGameStateCount = game_state::kLastGameState + 1;  // 0 is unnamed

// The name of a game state (0 to 23); "" for any other value.
const std::string &GameStateName(int state);

// The PlayerPosition of a slot 0..17, 0 for any other slot.
int SlotPosition(int slot);
// The facing slot of a slot 0..22, 0 for any other slot.
int DirectOpponentSlot(int slot);
