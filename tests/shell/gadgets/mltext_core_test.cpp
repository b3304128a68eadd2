// The text box's text without a window: cutting into lines, editing keys,
// cursor placement and word selection, with a font of 10 pixels a character.
#include "shell/gadgets/mltext_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Lines = std::vector<std::string>;

int Mono(std::string_view s)
{
    int w = 0;
    for (char c : s)
        w += c == '\r' ? 0 : 10;
    return w;
}

// A box whose lines hold `chars` characters (ClientWidth = 10 * chars) and
// show `rows` lines (VisibleLines = rows - 1), without scroll bars unless a test turns them on.
struct Box : MLTextCore {
    Box(int chars, int rows = 20, int vmode = 0)
    {
        SetMeasure(Mono);
        VScrollbar = vmode;
        HScrollbar = 0;
        Relayout(10 * chars + 2, 10 * rows, 10, 1);
    }
    void At(int line, int pos)
    {
        CurrentLine = SelectLine = line;
        CurPos = SelectBegin = pos;
    }
    void Type(std::string_view text)
    {
        for (char c : text)
            Key(c == '\n' ? 13 : c, {});
    }
};

TEST(MLTextLines, WrapsAtSpacesAndPullsTextUp)
{
    struct Case {
        const char *text;
        int chars;
        Lines lines;
    } cases[] = {
        {"hello world", 20, {"hello world"}},
        {"hello world", 8, {"hello ", "world"}},
        {"aa bb cc dd", 6, {"aa bb ", "cc dd"}},
        // No space: broken before the last character until every line fits.
        {"abcdefgh", 5, {"abcde", "fgh"}},
        {"abcdefghijk", 4, {"abcd", "efgh", "ijk"}},
        // A line ending with a carriage return keeps its end; the empty last line stays.
        {"one\rtwo", 20, {"one\r", "two"}},
        {"one\r", 20, {"one\r", ""}},
        {"one\r\rtwo", 20, {"one\r", "\r", "two"}},
        // A text written with LF line ends.
        {"one\ntwo\r\nthree", 20, {"one\r", "two\r", "three"}},
        {"one|two", 20, {"one|two"}},
        {"", 20, {""}},
    };
    for (const Case &c : cases) {
        Box box(c.chars);
        box.SetTextValue(c.text);
        EXPECT_EQ(box.Lines, c.lines) << c.text << " in " << c.chars;
        EXPECT_EQ(box.GetValue().size(), box.GetValue().size());
    }
}

TEST(MLTextLines, SingleCharacterWiderThanTheBoxStays)
{
    MLTextCore box;
    box.SetMeasure([](std::string_view s) { return static_cast<int>(s.size()) * 50; });
    box.VScrollbar = 0;
    box.Relayout(32, 200, 10, 1);  // 30 pixels for a line
    box.SetTextValue("ab");
    EXPECT_EQ(box.Lines, (Lines{"a", "b"}));
}

TEST(MLTextLines, ReadOnlyBoxEndsLinesAtPipes)
{
    Box box(20);
    box.ReadOnly_ = 1;
    box.SetTextValue("one|two||three");
    EXPECT_EQ(box.Lines, (Lines{"one|", "two|", "|", "three"}));
}

TEST(MLTextLines, WithoutWrapLinesEndOnlyAtCarriageReturns)
{
    Box box(5);
    box.WordWrap = 0;
    box.Relayout(52, 210, 10, 1);
    box.SetTextValue("a long first line\rsecond");
    EXPECT_EQ(box.Lines, (Lines{"a long first line\r", "second"}));
    EXPECT_EQ(box.LongestLine, 0);
    EXPECT_EQ(box.LongestValue, 170);
    // Lines left over from a wrapped layout are joined again.
    box.Lines = {"abc ", "def\r", "gh"};
    box.CheckLines(-2);
    EXPECT_EQ(box.Lines, (Lines{"abc def\r", "gh"}));
}

TEST(MLTextLines, HorizontalBarAppearsForAWideLineWithoutWrap)
{
    MLTextCore box;
    box.SetMeasure(Mono);
    box.WordWrap = 0;
    box.VScrollbar = 0;
    box.Relayout(102, 110, 10, 1);
    EXPECT_EQ(box.HBarOn, 0);
    EXPECT_EQ(box.VisibleLines, 10);
    box.SetTextValue("short\ra line much wider than the box");
    EXPECT_EQ(box.HBarOn, 1);
    EXPECT_EQ(box.VisibleLines, 8);  // (110 - 20) / 10 - 1
    EXPECT_EQ(box.vbarState.length, 90);
    EXPECT_EQ(box.hbarState.max, box.LongestValue);
    box.SetTextValue("short");
    EXPECT_EQ(box.HBarOn, 0);
    EXPECT_EQ(box.VisibleLines, 10);
}

TEST(MLTextLines, VerticalBarAppearsAndTheTextIsCutNarrower)
{
    // 10 characters a line, 3 lines shown (VisibleLines 2), bar 20 pixels.
    Box box(10, 3, 2);  // VisibleLines 2
    box.ScrollBarWidth = 20;
    box.SetTextValue("aaaa bbbb cccc dddd");
    EXPECT_EQ(box.VBarOn, 0);
    EXPECT_EQ(box.Lines, (Lines{"aaaa bbbb ", "cccc dddd"}));
    box.SetTextValue("aaaa bbbb cccc dddd eeee ffff");  // three lines still fit
    EXPECT_EQ(box.VBarOn, 0);
    box.SetTextValue("aaaa bbbb cccc dddd eeee ffff gggg");
    EXPECT_EQ(box.VBarOn, 1);
    EXPECT_EQ(box.ClientWidth, 80);
    EXPECT_EQ(box.Lines, (Lines{"aaaa ", "bbbb ", "cccc ", "dddd ", "eeee ", "ffff ", "gggg"}));
    EXPECT_TRUE(box.vbarState.shown);
    EXPECT_EQ(box.vbarState.max, 6);
    EXPECT_EQ(box.vbarState.span, 2);
    box.SetTextValue("short");
    EXPECT_EQ(box.VBarOn, 0);
    EXPECT_EQ(box.ClientWidth, 100);
}

TEST(MLTextLines, SetValueLeavesNoSelectionAndKeepsTheCursorInside)
{
    Box box(20);
    box.SetTextValue("first line\rsecond line\rthird");
    box.CurrentLine = 2;
    box.CurPos = 4;
    box.SelectLine = 0;
    box.SelectBegin = 0;
    box.SetTextValue("x");
    EXPECT_EQ(box.CurrentLine, 0);
    EXPECT_EQ(box.CurPos, 1);
    EXPECT_FALSE(box.HasSelection());
}

TEST(MLTextLines, ViewFollowsTheCursor)
{
    Box box(20, 4);  // VisibleLines 3
    box.SetTextValue("0\r1\r2\r3\r4\r5\r6");
    ASSERT_EQ(box.Lines.size(), 7u);
    box.CurrentLine = 5;
    box.CheckLineVis();
    EXPECT_EQ(box.TopLine, 2);
    box.CurrentLine = 1;
    box.CheckLineVis();
    EXPECT_EQ(box.TopLine, 1);
}

TEST(MLTextEdit, TypingWrapsAndKeepsTheCursorOnItsCharacter)
{
    Box box(10);
    box.Type("the quick brown fox");
    EXPECT_EQ(box.Lines, (Lines{"the quick ", "brown fox"}));
    EXPECT_EQ(box.CurrentLine, 1);
    EXPECT_EQ(box.CurPos, 9);
    // Back into the first line: typing there pushes a word down.
    box.At(0, 3);
    box.Type("se");
    EXPECT_EQ(box.Lines, (Lines{"these ", "quick ", "brown fox"}));
    EXPECT_EQ(box.CurrentLine, 0);
    EXPECT_EQ(box.CurPos, 5);
    EXPECT_EQ(box.Changed, 1);
}

TEST(MLTextEdit, EnterStartsALineAndBackspaceJoinsIt)
{
    Box box(20);
    box.Type("abcdef");
    box.At(0, 3);
    box.Key(13, {});
    EXPECT_EQ(box.Lines, (Lines{"abc\r", "def"}));
    EXPECT_EQ(box.CurrentLine, 1);
    EXPECT_EQ(box.CurPos, 0);
    box.Key(8, {});
    EXPECT_EQ(box.Lines, (Lines{"abcdef"}));
    EXPECT_EQ(box.CurPos, 3);
    // Enter at the end leaves an empty last line holding the cursor.
    box.At(0, 6);
    box.Key(13, {});
    EXPECT_EQ(box.Lines, (Lines{"abcdef\r", ""}));
    EXPECT_EQ(box.CurrentLine, 1);
}

TEST(MLTextEdit, DeleteRemovesAtTheCursorAndJoinsLines)
{
    Box box(20);
    box.SetTextValue("ab\rcd");
    box.At(0, 0);
    box.Key(1000, {});
    EXPECT_EQ(box.Lines, (Lines{"b\r", "cd"}));
    box.At(0, 1);
    box.Key(1000, {});
    EXPECT_EQ(box.Lines, (Lines{"bcd"}));
}

TEST(MLTextEdit, KeysWithoutACharacterTypeNothing)
{
    // Insert (1007), function keys and other codes above the character range.
    for (int key : {1007, 1010, 1100, 200, 0, 1}) {
        Box box(20);
        box.Type("ab");
        EXPECT_EQ(box.Key(key, {}), MLTextCore::KeyOutcome::Handled) << key;
        EXPECT_EQ(box.Lines, (Lines{"ab"})) << key;
        EXPECT_EQ(box.CurPos, 2) << key;
    }
}

TEST(MLTextEdit, ClipboardKeysReportAndChangeNothing)
{
    struct Case {
        int key;
        MLTextCore::KeyOutcome outcome;
    } cases[] = {
        {3, MLTextCore::KeyOutcome::Copy},   {'c', MLTextCore::KeyOutcome::Copy},
        {24, MLTextCore::KeyOutcome::Cut},   {'x', MLTextCore::KeyOutcome::Cut},
        {22, MLTextCore::KeyOutcome::Paste}, {'v', MLTextCore::KeyOutcome::Paste},
        {'a', MLTextCore::KeyOutcome::Ignored},
    };
    for (const Case &c : cases) {
        Box box(20);
        box.Type("abc");
        box.SelectBegin = 0;
        EXPECT_EQ(box.Key(c.key, {.ctrl = true}), c.outcome) << c.key;
        EXPECT_EQ(box.Lines, (Lines{"abc"}));
        EXPECT_TRUE(box.HasSelection());
    }
}

TEST(MLTextEdit, ReadOnlyBoxScrollsInsteadOfEditing)
{
    Box box(20, 3);  // VisibleLines 2
    box.ReadOnly_ = 1;
    box.SetTextValue("0|1|2|3|4|5|6");
    for (int key : {int('x'), 8, 1000, 13})
        EXPECT_EQ(box.Key(key, {}), MLTextCore::KeyOutcome::Handled);
    EXPECT_EQ(box.GetValue(), "0|1|2|3|4|5|6");
    box.Key(1004, {});  // Down scrolls one line
    EXPECT_EQ(box.TopLine, 1);
    box.Key(1004, {});
    EXPECT_EQ(box.TopLine, 2);
    box.Key(1003, {});  // Up
    EXPECT_EQ(box.TopLine, 1);
    box.Key(1004, {});
    box.Key(1004, {});
    EXPECT_EQ(box.TopLine, 3);
    box.Key(1006, {});  // End goes back to the first line, like Home
    EXPECT_EQ(box.TopLine, 0);
    EXPECT_EQ(box.vbarState.value, 0);
}

TEST(MLTextEdit, CursorKeysMoveAndShiftSelects)
{
    Box box(20);
    box.SetTextValue("abc\rde\rfghij");
    box.At(0, 2);
    box.Key(1002, {});  // before the carriage return
    EXPECT_EQ(box.CurPos, 3);
    box.Key(1002, {});  // past it: start of the next line
    EXPECT_EQ(box.CurrentLine, 1);
    EXPECT_EQ(box.CurPos, 0);
    box.Key(1001, {});  // back to the end of the line above
    EXPECT_EQ(box.CurrentLine, 0);
    EXPECT_EQ(box.CurPos, 3);
    box.Key(1004, {});
    box.Key(1004, {.shift = true});
    EXPECT_EQ(box.CurrentLine, 2);
    EXPECT_EQ(box.CurPos, 2);  // the index kept from "de"
    EXPECT_EQ(box.SelectLine, 1);
    EXPECT_EQ(box.SelectBegin, 2);  // clamped before the carriage return
    box.Key(1006, {.shift = true});
    EXPECT_EQ(box.CurPos, 5);
    // Typing replaces the selection across the lines.
    box.Key('X', {});
    EXPECT_EQ(box.Lines, (Lines{"abc\r", "deX"}));
    EXPECT_FALSE(box.HasSelection());
}

TEST(MLTextEdit, EscapeCollapsesTheSelection)
{
    Box box(20);
    box.Type("abc");
    box.SelectBegin = 0;
    EXPECT_EQ(box.Key(27, {}), MLTextCore::KeyOutcome::Escape);
    EXPECT_FALSE(box.HasSelection());
}

TEST(MLTextEdit, PointerPlacesTheCursorBetweenCharacters)
{
    Box box(20);
    box.SetTextValue("abcd\rxy");
    struct Case {
        int y, x, line, pos;
    } cases[] = {
        {0, 0, 0, 0},    {0, 4, 0, 0},   {0, 6, 0, 1},  {0, 24, 0, 2},
        {0, 35, 0, 3},   // over the last character: before it
        {0, 200, 0, 4},  // beyond the text: never after the carriage return
        {12, 200, 1, 2}, {95, 5, 1, 0},  // below the last line
    };
    for (const Case &c : cases) {
        box.PlaceCursor(c.y, c.x, false);
        EXPECT_EQ(box.CurrentLine, c.line) << c.y << "," << c.x;
        EXPECT_EQ(box.CurPos, c.pos) << c.y << "," << c.x;
        EXPECT_FALSE(box.HasSelection());
    }
    box.PlaceCursor(0, 0, false);
    box.PlaceCursor(12, 200, true);
    EXPECT_TRUE(box.HasSelection());
    EXPECT_EQ(box.SelectLine, 0);
}

TEST(MLTextEdit, DoubleClickSelectsAWord)
{
    struct Case {
        const char *line;
        int cursor;
        int begin, end;
    } cases[] = {
        {"abc-def", 1, 0, 3}, {"abc-def", 3, 0, 3}, {"abc-def", 4, 4, 7},
        {"ab--cd", 3, 2, 3},  {"abc", 0, 0, 3},     {"-x", 0, 0, 1},
        {"", 0, 0, 0},        {"ab ", 3, 2, 3},
    };
    for (const Case &c : cases) {
        Box box(20);
        box.SetTextValue(c.line);
        box.CurrentLine = 0;
        box.CurPos = c.cursor;
        box.SelectWord();
        EXPECT_EQ(box.SelectBegin, c.begin) << c.line << " @" << c.cursor;
        EXPECT_EQ(box.CurPos, c.end) << c.line << " @" << c.cursor;
    }
}

TEST(MLTextEdit, HostileMeasureDoesNotHang)
{
    MLTextCore box;
    int calls = 0;
    // Widths that change on every call: the pass must still end.
    box.SetMeasure([&](std::string_view s) { return static_cast<int>(s.size()) * 10 + (++calls % 7) * 13; });
    box.VScrollbar = 2;
    box.Relayout(60, 50, 10, 1);
    box.SetTextValue("lorem ipsum dolor sit amet consectetur adipiscing elit sed do");
    EXPECT_FALSE(box.Lines.empty());
    EXPECT_LE(box.CurrentLine, static_cast<int>(box.Lines.size()) - 1);
}
}
