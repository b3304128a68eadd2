#pragma once
#include <string>

// A game's name becomes the name of its save files, so only a name that is a
// safe file name as typed is taken: nothing is silently changed.
namespace shell {

// The name as it will be used (blanks at both ends dropped).
std::string CleanGameName(const std::string &typed);
// "" when the name can be used, else the reason to show beside the box.
std::string GameNameProblem(const std::string &typed);

}  // namespace shell
