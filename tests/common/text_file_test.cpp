// What a text is before it is read as lines, and how a file is opened: each
// shape the readers refuse, and the texts they must take as they are.
#include "common/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {
using namespace std::string_literals;

struct ShapeCase {
    const char *name;
    std::string text;
    const char *problem;  // what the message holds; "" when the text reads
};

const ShapeCase kShapes[] = {
    {"plain", "id\tname\r\n1\tAlder\r\n", ""},
    {"lf_only", "id\tname\n1\tAlder\n", ""},
    {"utf8_mark", "\xEF\xBB\xBFid\tname\r\n", ""},
    {"last_line_unended", "id\tname\r\n1\tAlder", ""},
    {"one_cr_at_the_end", "id\tname\r", ""},
    {"a_stray_cr", "id\tna\rme\r\n1\tAlder\r\n2\tBirch\r\n", ""},
    {"nul_line_ends", "id\0name\0" "1\0Alder\0"s, ""},
    {"empty", "", "the file is empty"},
    {"mark_only", "\xEF\xBB\xBF", "the file is empty"},
    {"blanks", " \t\r\n\r\n\n", "the file is empty"},
    {"utf16le_mark", "\xFF\xFEi\0d\0"s, "UTF-16"},
    {"utf16be_mark", "\xFE\xFF\0i\0d"s, "UTF-16"},
    {"utf16le", "i\0d\0\t\0n\0a\0m\0e\0\r\0\n\0"s, "UTF-16"},
    {"utf16be", "\0i\0d\0\t\0n\0a\0m\0e\0\r\0\n"s, "UTF-16"},
    {"cr_only", "id\tname\r1\tAlder\r2\tBirch\r", "CR alone"},
    {"mostly_cr", "id\tname\r1\tAlder\r2\tBirch\r\n", "CR alone"},
};

TEST(TextShape, EachShapeIsToldApart)
{
    for (const ShapeCase &c : kShapes) {
        const std::string problem = TextShapeProblem(c.text);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
    }
}

class OpenFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() / ("kallendra_open_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char *name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

TEST_F(OpenFile, OnlyOrdinaryFilesWithinTheBoundAreRead)
{
    std::ofstream(Path("small.csv")) << "id\r\n1\r\n";
    std::filesystem::create_directory(Path("folder.csv"));
    ASSERT_EQ(mkfifo(Path("pipe.csv").c_str(), 0644), 0);
    std::string text, why;
    EXPECT_EQ(ReadFileChecked(Path("small.csv"), 100, text, why), FileOpen::kOpened);
    EXPECT_EQ(text, "id\r\n1\r\n");
    EXPECT_EQ(ReadFileChecked(Path("small.csv"), 4, text, why), FileOpen::kRefused);
    EXPECT_NE(why.find("larger than any"), std::string::npos) << why;
    EXPECT_EQ(ReadFileChecked(Path("missing.csv"), 100, text, why), FileOpen::kMissing);
    EXPECT_EQ(ReadFileChecked(Path("folder.csv"), 100, text, why), FileOpen::kRefused);
    EXPECT_EQ(why, "it is a folder, not a file");
    // A pipe without a writer would block an ordinary open for ever.
    EXPECT_EQ(ReadFileChecked(Path("pipe.csv"), 100, text, why), FileOpen::kRefused);
    EXPECT_EQ(why, "it is a pipe, not a file");
    EXPECT_EQ(ReadFileChecked("/dev/zero", 100, text, why), FileOpen::kRefused);
    EXPECT_EQ(why, "it is a device, not a file");
    EXPECT_TRUE(text.empty());
}

// The writer's side of the same kinds: what is missing may be written, and a
// link is judged by where it leads.
TEST_F(OpenFile, OnlyOrdinaryFilesOrNothingMayBeWrittenOver)
{
    std::ofstream(Path("save.sav")) << "GeneralInfo\r\n";
    std::filesystem::create_directory(Path("folder.sav"));
    ASSERT_EQ(mkfifo(Path("pipe.sav").c_str(), 0644), 0);
    std::filesystem::create_symlink(Path("save.sav"), Path("link.sav"));
    std::filesystem::create_symlink(Path("pipe.sav"), Path("link_to_pipe.sav"));
    std::filesystem::create_symlink(Path("gone.sav"), Path("link_to_nothing.sav"));
    std::filesystem::create_symlink(Path("loop_b.sav"), Path("loop_a.sav"));
    std::filesystem::create_symlink(Path("loop_a.sav"), Path("loop_b.sav"));
    const struct {
        const char *name;
        const char *why;
    } cases[] = {
        {"save.sav", ""},
        {"missing.sav", ""},
        {"link.sav", ""},
        {"folder.sav", "it is a folder, not a file"},
        {"pipe.sav", "it is a pipe, not a file"},
        {"link_to_pipe.sav", "it is a pipe, not a file"},
        {"link_to_nothing.sav", "it is a symbolic link to nothing, not a file"},
        {"loop_a.sav", "it is a loop of symbolic links, not a file"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotAFileToWrite(Path(c.name)), c.why) << c.name;
    EXPECT_EQ(NotAFileToWrite("/dev/null"), "it is a device, not a file");
}
}  // namespace

// Two sizes said together differ in their words whenever they differ in
// bytes, and read as plainly as one size alone when the first decimal tells.
TEST(SizeTexts, SizesThatDifferAreSaidWithTheDigitsThatShowIt)
{
    const uint64_t gib = uint64_t{1} << 30;
    struct Case {
        uint64_t a, b;
        const char *x, *y;
    };
    const Case cases[] = {
        {gib + 5000, gib, "1.000005 GB", "1.000000 GB"},
        {2 * gib - 2, 2 * gib, "1.999999998 GB", "2.000000000 GB"},
        {1062 * (uint64_t{1} << 20), gib, "1.04 GB", "1.00 GB"},
        {3 * gib, gib, "3.0 GB", "1.0 GB"},
        {gib, gib, "1.0 GB", "1.0 GB"},
        {900, 1000, "900 bytes", "1000 bytes"},
        {5 << 20, 3 << 20, "5.0 MB", "3.0 MB"},
    };
    for (const Case &c : cases) {
        const auto [x, y] = SizeTexts(c.a, c.b);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}
