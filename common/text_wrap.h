#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How wide a piece of text is, in the unit a line's room is given in: the
// pixels of a font, or the characters of a fixed-width one.
using TextMeasure = std::function<int(std::string_view)>;

// The characters of a UTF-8 text: a multi-byte sequence counts once.
int CharacterCount(std::string_view text);

// Breaks a text into lines no wider than `room`, for a box that breaks lines
// only where the text does. The text's own line ends (LF, CR LF, CR) stay;
// a line is broken between words, and the spaces there are dropped (as are
// those ending a line); nothing else is. A word wider than a whole line (a
// long path) is broken after a "/", and only a name wider than a line
// between two characters; a UTF-8 sequence is never split. A single
// character wider than the room gets a line of its own.
std::vector<std::string> WrapLines(std::string_view text, int room, const TextMeasure &measure);
// The same lines joined with LF.
std::string WrapText(std::string_view text, int room, const TextMeasure &measure);
