#include "common/text_wrap.h"
#include "tests/support/long_messages.h"
#include "tests/support/wrapped_lines.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// A proportional face in miniature: wide capitals and W, narrow i, l and
// punctuation, every other character (a multi-byte one too) in between.
int Pixels(std::string_view text)
{
    int width = 0;
    for (size_t pos = 0; pos < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        size_t next = pos + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        width += c == 'W' || c == 'M' || (c >= 'A' && c <= 'Z') ? 9
                 : c == 'i' || c == 'l' || c == '.' || c == ',' || c == '/' || c == ' ' ? 3
                 : c >= 0x80 ? 8 : 6;
        pos = next;
    }
    return width;
}

TEST(TextWrap, CountsCharactersNotBytes)
{
    EXPECT_EQ(CharacterCount(""), 0);
    EXPECT_EQ(CharacterCount("abc"), 3);
    EXPECT_EQ(CharacterCount("Zoë Ø"), 5);
    EXPECT_EQ(CharacterCount("\xF0\x9F\x8F\x89"), 1);
}

// Where the lines break, case by case, in characters.
TEST(TextWrap, BreaksBetweenWordsThenAfterSlashesThenBetweenCharacters)
{
    struct Case {
        const char *text;
        int room;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 10, {""}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 13, {"one two three"}},
        {"one   two", 5, {"one", "two"}},           // the spaces at a break go
        {"one   two", 20, {"one   two"}},           // the others stay
        {"word   ", 10, {"word"}},
        {"  indented text", 20, {"  indented text"}},
        {"  indented", 8, {"indented"}},           // an indent that does not fit
        {"a\r\nb\rc\n\nd", 10, {"a", "b", "c", "", "d"}},
        {"ends with a line end\n", 30, {"ends with a line end", ""}},
        // A path that fits a line is kept whole on the next one.
        {"see /home/games/x.csv", 17, {"see", "/home/games/x.csv"}},
        // A longer one is broken after its slashes.
        {"see /home/someone/games/file.csv now", 12, {"see /home/", "someone/", "games/", "file.csv now"}},
        // A name longer than a line, between characters, never inside one.
        {"/ab/abcdefghij/c", 4, {"/ab/", "abcd", "efgh", "ij/c"}},
        {"ÄÖÜÄÖÜ", 4, {"ÄÖÜÄ", "ÖÜ"}},
        {"abc", 0, {"a", "b", "c"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrapLines(c.text, c.room, CharacterCount), c.lines) << "\"" << c.text << "\" in " << c.room;
    EXPECT_EQ(WrapText("one two three", 7, CharacterCount), "one two\nthree");
}

// The longest messages, in rooms from a system box's line down to a narrow
// dialog's, in characters and in pixels: every line fits, no character is
// split, no word is lost, and a word or a name a line can hold is whole.
TEST(TextWrap, TheLongestMessagesAreWholeInAnyRoom)
{
    for (const LongMessage &m : LongMessages()) {
        for (int room : {100, 60, 31, 12}) {
            const std::vector<std::string> lines = WrapLines(m.text, room, CharacterCount);
            for (const std::string &fault : LayoutFaults(m.text, lines, room, CharacterCount))
                ADD_FAILURE() << m.name << " in " << room << " characters: " << fault;
        }
        for (int room : {478, 358, 288}) {
            const std::vector<std::string> lines = WrapLines(m.text, room, Pixels);
            for (const std::string &fault : LayoutFaults(m.text, lines, room, Pixels))
                ADD_FAILURE() << m.name << " in " << room << " pixels: " << fault;
        }
    }
}

// Texts of words, paths and names of every length, spaces, line ends and
// other scripts drawn at random: each is laid out whole.
TEST(TextWrap, RandomTextsAreWhole)
{
    const char *const parts[] = {"a",  "in", "league", "Kallendra", "/",   "home/", "GameMedia/", "Ä",  "Zoë",
                                 "ß",  " ",  "  ",     "\n",        "\r\n", ",",    ".csv",       "🏉", "Øverby-Ångström",
                                 "x1", "(",  ")",      "\"",        "'s",  "\t"};
    std::mt19937 engine(20200601);
    const auto draw = [&engine](int lo, int hi) { return lo + static_cast<int>(engine() % static_cast<unsigned>(hi - lo + 1)); };
    for (int n = 0; n < 400; ++n) {
        std::string text;
        const int count = draw(1, 80);
        for (int k = 0; k < count; ++k)
            text += parts[draw(0, static_cast<int>(std::size(parts)) - 1)];
        const int room = draw(1, 110);
        const std::vector<std::string> lines = WrapLines(text, room, CharacterCount);
        for (const std::string &fault : LayoutFaults(text, lines, room, CharacterCount))
            ADD_FAILURE() << "\"" << text << "\" in " << room << ": " << fault;
        const int pixels = draw(1, 500);
        const std::vector<std::string> drawn = WrapLines(text, pixels, Pixels);
        for (const std::string &fault : LayoutFaults(text, drawn, pixels, Pixels))
            ADD_FAILURE() << "\"" << text << "\" in " << pixels << " pixels: " << fault;
    }
}

}  // namespace
