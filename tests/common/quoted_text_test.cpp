// A value quoted in a message keeps its letters; only what cannot be shown
// (control characters, bytes of no well-formed UTF-8 letter) becomes "?".
#include "common/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(QuotedText, KeepsEveryLetterAndMarksOnlyWhatCannotBeShown)
{
    const struct {
        std::string text;
        size_t letters;
        std::string shown;
    } cases[] = {
        {"Zo\xC3\xAB", 24, "Zo\xC3\xAB"},                                // two bytes, one letter
        {"\xE2\x82\xAC" "5", 24, "\xE2\x82\xAC" "5"},                    // three
        {"\xF0\x9F\x8F\x89", 24, "\xF0\x9F\x8F\x89"},                    // four
        {"tradeperiod ", 24, "tradeperiod "},                          // blanks are what the file holds
        {"  12", 24, "  12"},
        {"   ", 24, "   "},
        {"say \"hi\"", 24, "say \"hi\""},                               // quotes too
        {"", 24, "(empty)"},
        {" \t ", 24, " ? "},                                            // a TAB is a control character
        {"a\x01" "b\x7F" "c", 24, "a?b?c"},                            // control characters
        {"a\xC2\x85" "b", 24, "a?b"},                                  // a C1 control is one letter, shown "?"
        {"Zo\xC3", 24, "Zo?"},                                         // cut short
        {"\xC3\xC3\xAB", 24, "?\xC3\xAB"},                             // a lead byte without its follower
        {"\xAB\xFF" "x", 24, "??x"},                                   // strays
        {"\xC0\xAF", 24, "??"},                                        // overlong
        {"\xED\xA0\x80", 24, "???"},                                   // a surrogate
        {"\xE2\x82" "x", 24, "??x"},
        {"abcdef", 3, "abc..."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 3, "\xC3\xA9\xC3\xA9\xC3\xA9..."},  // cut after a whole letter
        {"abc", 3, "abc"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuotedText(c.text, c.letters), c.shown) << c.text;
}

// Given without quotes of its own, a value whose blanks would not be seen
// is quoted; any other reads bare.
TEST(QuotedText, ABareValueIsQuotedOnlyWhereABlankWouldVanish)
{
    const struct {
        std::string text, shown;
    } cases[] = {
        {"12x", "12x"}, {"// ", "\"// \""}, {" 5", "\" 5\""}, {"   ", "\"   \""}, {"", "(empty)"}, {"a b", "a b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BareValueText(c.text), c.shown) << c.text;
}
