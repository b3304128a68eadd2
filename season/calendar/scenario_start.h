#pragma once
#include <string>

// STAND-IN for StartNewGame(0) until the new-game sequence lands: a world on
// day 1 of the scenario's year, read from the data folder and the scenario
// folder `loaddirectory` in the new game's order (no user coach: every club
// is run by the computer).
void StartScenarioWorld();
