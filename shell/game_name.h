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

// "" when no save of this name could be stopped by what stands where it
// goes (a file that is not a save of this game, a folder, what holds the
// backup's name), else the refusal, asking for another name: the save's own
// test, so the page and the save never disagree.
std::string SaveInTheWayRefusal(const std::string &name);

// What a dialog that takes a new game's name says to the name typed: a
// refusal (GameNameProblem, then SaveInTheWayRefusal), the question before a
// save is replaced (ReplaceSaveQuestion), or "" to go on. Every dialog asks
// this one, so each says the same words.
std::string GameNameAnswer(const std::string &typed);

// Starting a new game under the name of an existing save would replace that
// career at the first save, so the player is asked first: the question when
// such a save exists and this name was not yet put to the player, else ""
// (no save of that name, or the player pressed on after the question).
std::string ReplaceSaveQuestion(const std::string &name);
// Forgets the name last asked about (the dialog was opened anew).
void ForgetReplaceQuestion();

}  // namespace shell
