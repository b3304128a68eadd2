#pragma once
// What a player types into an editor's boxes: a number is taken only when
// the whole text is one and it lies within what the world keeps for that
// field; anything else is refused with a message naming the field and its
// range, and the field keeps its value.
#include <string>
#include <string_view>

struct FieldRange {
    const char *field;  // as the page captions it, without the colon
    long long lo;
    long long hi;
};

// The whole text as a whole number: blanks around it and one sign allowed,
// nothing else. False for empty text, letters, a fraction, or more digits
// than any field holds.
bool ParseWholeNumber(std::string_view text, long long &value);

// The text read for the field: "" when taken (`value` set), otherwise the
// message to show ("Age: "abc" is not a whole number from 14 to 60. ...").
std::string ReadFieldNumber(std::string_view text, const FieldRange &range, long long &value);

// The text read for a field that reshapes any number into what it keeps
// (clamps it, say) instead of refusing it: "" when a whole number (`value`
// set), otherwise the message to show.
std::string ReadAnyNumber(std::string_view text, std::string_view field, long long &value);

// The message for text refused by a field's range.
std::string RangeMessage(std::string_view text, const FieldRange &range);
// The message for any other refusal: the field, the typed text and why.
std::string RefusalMessage(std::string_view field, std::string_view text, std::string_view rule);

// Typed text quoted in a message: long text is cut, so a page keeps room.
std::string QuotedTyped(std::string_view text);

// 1000000 -> "1,000,000"; negatives keep their sign.
std::string GroupedNumber(long long n);

class ifsoGUI_Base;

// Shows the message on the page's message box (a read-only multi-line
// text of that name), or clears it with "". With `near` (the box the
// message is about, on the same page) the message stands level with that
// box's row, never above its own place, and is scrolled into view: on a long
// page the player reads it where he typed.
void ShowEditorMessage(const char *box, const std::string &message, const ifsoGUI_Base *near = nullptr);
