/*
 * Checks the helpers that turn text into values and back: numbers, fields, lines, settings, tables
 * and file names. Most tests run literal inputs against expected results and share nothing with
 * each other. Only the writer test creates a file, in the test framework's temporary folder; the
 * paths under nonexistent folders are there to make opening fail.
 */
#include "common/paths.h"
#include "common/settings_reader.h"
#include "common/table.h"
#include "common/text.h"

#include <gtest/gtest.h>

#include <climits>

// Leading blanks and one sign are accepted, then digits up to the first other character: "3.9"
// gives 3, and "- 3" gives 0 because a space follows the sign. Without digits the result is 0, and
// values out of range stop at the limits of int.
TEST(Text, StrToIntReadsLikeTheTables)
{
    struct Case {
        const char *text;
        int value;
    } cases[] = {
        {"", 0},          {"abc", 0},         {"42", 42},         {"  17", 17},
        {"-5", -5},       {"+8", 8},          {"12abc", 12},      {"3.9", 3},
        {"- 3", 0},       {"\t9", 9},         {"-", 0},           {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},            {"000123", 123},    {"1 2", 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << "'" << c.text << "'";
}

TEST(Text, PopFieldTakesFieldsLeftToRight)
{
    // Each call also cuts the field off the line. The two tabs in a row enclose an empty field,
    // which must not be skipped or "c" would move up a column.
    std::string line = "a\t\tc";
    EXPECT_EQ(PopField(line), "a");
    EXPECT_EQ(PopField(line), "");
    EXPECT_EQ(PopField(line), "c");
    EXPECT_EQ(PopField(line), "");  // a missing field reads as empty
    EXPECT_EQ(PopField(line), "");
}

TEST(Text, SplitLinesEndsAtLfOrNulAndDropsCr)
{
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
    // The length is given because a plain literal would end at the zero byte.
    EXPECT_EQ(SplitLines(std::string("x\0y\n", 4)), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(SplitLines("a\r\rb\r\n"), (std::vector<std::string>{"ab"}));
    // A line end closes a line and opens no further one, so two of them make two empty lines, not
    // three.
    EXPECT_EQ(SplitLines("\n\n"), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(SplitLines("").empty());
}

TEST(Text, TrimSpacesDropsOnlyTheOuterSpaces)
{
    struct Case {
        const char *text, *trimmed;
    } cases[] = {
        {"", ""},          {"   ", ""},          {" Perth ", "Perth"},       {"Perth ", "Perth"},
        {" Swans", "Swans"}, {"a  b", "a  b"},   {"\tx \n", "\tx \n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TrimSpaces(c.text), c.trimmed) << "'" << c.text << "'";
}

TEST(Text, WriterEndsEveryLineWithCrLf)
{
    const std::string path = ::testing::TempDir() + "writer.txt";
    {
        TextWriter w(path);
        ASSERT_TRUE(w.IsOpen());
        w.WriteLine("one");
        w.WriteLine("");
        w.WriteLine("three\tx");
        // Closing comes before the read below, as lines may wait in the buffer until then.
        EXPECT_TRUE(w.Close());
    }
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, "one\r\n\r\nthree\tx\r\n");
    EXPECT_FALSE(TextWriter("/nonexistent-dir/x.txt").IsOpen());
}

TEST(Text, DoublesUseTheSaveFormat)
{
    // Both texts carry 17 significant digits, enough to read the same double back, so the number
    // of decimals varies: 17 for 0.5, 14 for 100.
    EXPECT_EQ(FormatDouble(0.5), "0.50000000000000000");
    EXPECT_EQ(FormatDouble(100.0), "100.00000000000000");
}

TEST(Settings, FirstMatchingKeyWinsWithoutRegardToCase)
{
    SettingsReader s({"# comment", "GuiW=1600", "guiw=800", "savelocation=/home/Me/Kallendra/", "opengl"});
    EXPECT_EQ(s.Number("guiw", 640, 4000), 1600);
    EXPECT_EQ(s.Number("guih", 640, 4000), 640);       // missing key: the minimum
    EXPECT_EQ(s.Number("GUIW", 640, 1000), 1000);      // clamped
    EXPECT_EQ(s.Value("savelocation").value(), "/home/Me/Kallendra/");  // case kept
    EXPECT_EQ(s.ValueLower("SAVELOCATION"), "/home/me/kallendra/");
    // A key without "=" is present with an empty value, unlike a missing key, which has none.
    EXPECT_EQ(s.Value("opengl").value(), "");
    EXPECT_FALSE(s.Value("directx9").has_value());
}

TEST(Settings, MissingFileLoadsNothing)
{
    SettingsReader s;
    EXPECT_FALSE(s.Load("/nonexistent/Settings.txt"));
    EXPECT_EQ(s.Number("year", 1900, 3000), 1900);
}

TEST(Table, HeaderSlashesBomAndShortRows)
{
    // The mark at the start must not stick to "id", and the blank line makes no row. The "//" line
    // ends the table, so row 3 is not read and two rows remain.
    const std::string content = "\xEF\xBB\xBFid\tname\tvalue\r\n1\tOne\t10\r\n\r\n2\tTwo\r\n//\r\n3\tThree\t30\r\n";
    Table t = ParseTable(content);
    ASSERT_TRUE(t.opened);
    EXPECT_EQ(t.header, (std::vector<std::string>{"id", "name", "value"}));
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].Int(0), 1);
    EXPECT_EQ(t.rows[0].Text(1), "One");
    EXPECT_EQ(t.rows[1].Int(2), 0);      // missing field
    EXPECT_EQ(t.rows[1].Text(7), "");
    Table noHeader = ParseTable("Adam\nBen\n", false);
    EXPECT_EQ(noHeader.rows.size(), 2u);
    EXPECT_FALSE(ReadTable("/nonexistent/table.csv").opened);
}

TEST(Paths, SafeFileNameNeverLeavesTheFolder)
{
    // Separators, colons and tabs become underscores, so "../../etc/passwd" ends up as one name.
    // "." and ".." are replaced whole, and an empty name becomes "_".
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"My Game", "My Game"}, {"../../etc/passwd", ".._.._etc_passwd"}, {"..", "__"},
        {".", "_"},             {"", "_"},                                {"a\\b:c", "a_b_c"},
        {"tab\there", "tab_here"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SafeFileName(c.in), c.out) << c.in;
    EXPECT_EQ(JoinPath("a/", "/b"), "a/b");
    // An empty folder adds no slash; "/b" would point to the root instead.
    EXPECT_EQ(JoinPath("", "b"), "b");
}
