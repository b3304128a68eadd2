#pragma once
#include <string>
#include <vector>

#include "world/newgame/new_game_options.h"

// The scenario folders of the data folder (those holding a "Settings.csv"),
// sorted by name.
std::vector<std::string> ListScenarios();
// The "year" of a scenario's "Settings.csv"; `fallback` when it has none.
int ReadScenarioYear(const std::string &folder, int fallback);

// Builds the world of a new game on day 1 of `currentYear`: custom 0 from the
// scenario folder `loaddirectory`, any other value from the custom game's
// leagues and clubs already in the world. The running draft is reset with the
// world. No human club yet: TCoach::CreateCoachNewGame places the user.
void StartNewGame(int custom, const NewGameOptions &options = {});

// The whole new-game road of the screens: name, scenario and its year, the
// world, the user's coach and a fantasy draft when asked for. What the readers
// clamped or left out on the way is in LoadWarnings(); a scenario that cannot
// be played ends in a "Could not load ..." FatalMessage with the world empty. Returns "" or,
// when the chosen club does not exist, a message (the world is built, the
// coach is not placed).
std::string BeginNewGame(const NewGameOptions &options);
