#pragma once
#include <string>

// What a loaded game is told when the scenario folder it names
// (`loaddirectory`) is not among the scenario folders: the fixture tables and
// draft pools of later seasons are read from it. "" when the folder is there,
// or the game has none (a custom game).
std::string MissingScenarioFolderNote();
