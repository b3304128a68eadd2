#pragma once
#include <string>

#include "world/records/game_state.h"  // debugMode

// Prints a line on the standard output while a watched match exists.
// Callers test debugMode first.
void DebugPrint(const std::string &text);

// The engine state as the live screen's debug text shows it (lines ended CR).
std::string EngineDebugText();
// Fills the live screen's debug text.
void UpdateEngineDebug();
