#pragma once
#include <string>

// A game's name becomes the name of its save files, so only a name that is a
// safe file name as typed is taken: nothing is silently changed.
namespace shell {

// The longest name taken, in characters: with the date stamp of time-stamped
// saves and the endings of a save's files it stays within the 255 bytes any
// file system here allows for a name, however the characters are encoded.
inline constexpr int kMaxGameNameLength = 50;

// The name as it will be used (blanks at both ends dropped).
std::string CleanGameName(const std::string &typed);
// "" when the name can be used, else the reason to show beside the box.
std::string GameNameProblem(const std::string &typed);

// Starting a new game under the name of an existing save would replace that
// career at the first save, so the player is asked first: the question when
// such a save exists and this name was not yet put to the player, else ""
// (no save of that name, or the player pressed on after the question).
std::string ReplaceSaveQuestion(const std::string &name);
// Forgets the name last asked about (the dialog was opened anew).
void ForgetReplaceQuestion();

}  // namespace shell
