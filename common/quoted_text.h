#pragma once
#include <string>
#include <string_view>

// A value from outside (a table field, a save's key) as a message quotes
// it: at most `letters` letters, cut after a whole letter and marked "...",
// every letter, blank and quote kept as it is, and only what no text box can
// show (a control character, a byte that is no part of a well-formed UTF-8
// letter) shown as "?". Nothing at all reads "(empty)".
std::string QuotedText(std::string_view text, size_t letters = 24);

// The same for a message that gives the value without quotes of its own
// ("id 12x is outside ..."): a value with a blank at either end is put in
// quotes, so its blanks can be seen.
std::string BareValueText(std::string_view text, size_t letters = 24);
