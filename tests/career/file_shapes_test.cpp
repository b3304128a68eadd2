// Files of every shape given to kallendra-sim, as a save to load and as a
// scenario's clubs table: each is refused with a message naming the file and
// what is wrong, code 1, in bounded time and memory; a UTF-8 byte-order mark
// is read past, and a table that holds nothing reads as a table of no rows. The program runs as a child process, so that a crash, a hang
// or its peak memory shows (the memory where GNU time is installed).
#include "common/text.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/sim_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
void Write(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadAll(const fs::path &path)
{
    std::string text;
    ReadWholeFile(path.string(), text);
    return text;
}

std::string Utf16(const std::string &text, bool mark)
{
    std::string out = mark ? std::string("\xFF\xFE", 2) : std::string();
    for (const char c : text) {
        out.push_back(c);
        out.push_back('\0');
    }
    return out;
}

std::string CrOnly(const std::string &text) { return ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\n", "\r"); }

// What a case puts where the file is expected, made from the good file.
enum class Shape { kFolder, kPipe, kEmpty, kBlank, kHuge, kDense, kCrOnly, kUtf16, kUtf16NoMark, kUtf8Mark };

struct Case {
    const char *name;
    Shape shape;
    const char *save;   // what the message says of a save ("" when it loads)
    const char *table;  // and of a table (null: what the table of no rows gives)
};

const Case kCases[] = {
    {"folder", Shape::kFolder, "it is a folder, not a file", "it is a folder, not a file"},
    {"pipe", Shape::kPipe, "it is a pipe, not a file", "it is a pipe, not a file"},
    {"empty", Shape::kEmpty, "the file is empty", nullptr},
    {"blank", Shape::kBlank, "the file is empty", nullptr},
    {"huge", Shape::kHuge, "larger than any the game can hold", "larger than any the game can hold"},
    {"newline_dense", Shape::kDense, "the file is not a saved game (", "more than any world the game can hold"},
    {"cr_only", Shape::kCrOnly, "its lines end in a CR alone", "its lines end in a CR alone"},
    {"utf16", Shape::kUtf16, "the file is in UTF-16", "the file is in UTF-16"},
    {"utf16_without_mark", Shape::kUtf16NoMark, "the file is in UTF-16", "the file is in UTF-16"},
    {"utf8_mark", Shape::kUtf8Mark, "", ""},
};

// Puts the shape at `path`; the bytes it holds in the file (for the memory
// bound: a file refused by its size is never read).
size_t Make(const fs::path &path, Shape shape, const std::string &good, const std::string &firstLine)
{
    fs::remove_all(path);
    switch (shape) {
    case Shape::kFolder:
        fs::create_directories(path / "inside");
        return 0;
    case Shape::kPipe:
        EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
        return 0;
    case Shape::kEmpty:
        Write(path, "");
        return 0;
    case Shape::kBlank:
        Write(path, std::string(size_t{16} << 20, '\n'));
        return size_t{16} << 20;
    case Shape::kHuge: {
        // Sparse: 3 GB that take no disk.
        Write(path, good);
        fs::resize_file(path, uintmax_t{3} << 30);
        return 0;
    }
    case Shape::kDense: {
        std::string text = firstLine + "\r\n";
        for (size_t i = 0; i < (size_t{8} << 20); ++i)
            text += "x\n";
        Write(path, text);
        return text.size();
    }
    case Shape::kCrOnly:
        Write(path, CrOnly(good));
        return good.size();
    case Shape::kUtf16:
        Write(path, Utf16(good, true));
        return 2 * good.size();
    case Shape::kUtf16NoMark:
        Write(path, Utf16(good, false));
        return 2 * good.size();
    case Shape::kUtf8Mark:
        Write(path, "\xEF\xBB\xBF" + good);
        return good.size();
    }
    return 0;
}

class FileShapes : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("kallendra_shapes_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    // The bound of a refused run's peak: a good run's, plus the file read
    // twice over (its bytes and what is looked at in them).
    static void ExpectRefused(const SimRun &run, const Case &c, const std::string &file, const char *why,
                              double goodPeakMiB, size_t bytes)
    {
        ASSERT_TRUE(run.finished) << c.name << ": still running after the patience ran out";
        EXPECT_EQ(run.code, 1) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find("Could not load "), std::string::npos) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(file), std::string::npos) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(why), std::string::npos) << c.name << ": " << run.output;
        EXPECT_LE(run.peakMiB, goodPeakMiB + 2.0 * static_cast<double>(bytes) / (1 << 20) + 8)
            << c.name << ": peak " << run.peakMiB << " MiB";
    }

    fs::path folder_;
};

TEST_F(FileShapes, SavesOfEveryShape)
{
    const fs::path good = folder_ / "good.sav";
    const std::vector<std::string> game{"--data", kFixtures.string(), "--scenario", "tiny", "--seed", "3", "--club", "1"};
    std::vector<std::string> args = game;
    args.insert(args.end(), {"--days", "30", "--save", good.string()});
    const SimRun made = RunSim(args, folder_ / "made.txt");
    ASSERT_TRUE(made.finished && made.code == 0) << made.output;
    const std::string goodText = ReadAll(good);
    const SimRun loaded = RunSim({"--data", kFixtures.string(), "--load", good.string()}, folder_ / "loaded.txt");
    ASSERT_TRUE(loaded.finished && loaded.code == 0) << loaded.output;

    for (const Case &c : kCases) {
        const fs::path file = folder_ / (std::string(c.name) + ".sav");
        const size_t bytes = Make(file, c.shape, goodText, "GeneralInfo");
        const SimRun run = RunSim({"--data", kFixtures.string(), "--load", file.string()}, folder_ / "out.txt");
        if (*c.save == '\0') {
            ASSERT_TRUE(run.finished) << c.name;
            EXPECT_EQ(run.code, 0) << c.name << ": " << run.output;
            EXPECT_EQ(run.output, loaded.output) << c.name;
        } else {
            ExpectRefused(run, c, file.string(), c.save, loaded.peakMiB, bytes);
        }
        fs::remove_all(file);
    }
}

TEST_F(FileShapes, ClubTablesOfEveryShape)
{
    const fs::path scenario = folder_ / "tiny";
    fs::copy(kFixtures / "tiny", scenario, fs::copy_options::recursive);
    const fs::path clubs = scenario / "Clubs.csv";
    const std::string goodText = ReadAll(clubs);
    const std::vector<std::string> args{"--data", folder_.string(), "--scenario", "tiny", "--seed", "3", "--unemployed"};
    const SimRun good = RunSim(args, folder_ / "good.txt");
    ASSERT_TRUE(good.finished && good.code == 0) << good.output;

    for (const Case &c : kCases) {
        const size_t bytes = Make(clubs, c.shape, goodText, goodText.substr(0, goodText.find('\n')));
        const SimRun run = RunSim(args, folder_ / "out.txt");
        // A file that holds nothing is a table of no rows: the world has no club.
        const char *why = c.table ? c.table : "there is no club";
        if (*why == '\0') {
            ASSERT_TRUE(run.finished) << c.name;
            EXPECT_EQ(run.code, 0) << c.name << ": " << run.output;
            EXPECT_EQ(run.output, good.output) << c.name;
        } else {
            ExpectRefused(run, c, "tiny/Clubs.csv", why, good.peakMiB, bytes);
        }
    }
}

// Fixtures and the transaction windows are read by readers of their own, the
// fixtures only when the league's season is drawn up: the same shapes get the
// same refusal as any table, and a file that holds nothing is a table of no
// rows, as a table's header alone is (fixtures that give the clubs no game,
// a scenario without transaction windows, which plays).
TEST_F(FileShapes, TablesWithReadersOfTheirOwnOfEveryShape)
{
    const fs::path scenario = folder_ / "tiny";
    fs::copy(kFixtures / "tiny", scenario, fs::copy_options::recursive);
    const std::string transactions = ReadAll(scenario / "Transactions.csv");
    const std::vector<std::string> args{"--data", folder_.string(), "--scenario", "tiny", "--seed", "3",
                                        "--unemployed", "--days", "300"};
    const SimRun good = RunSim(args, folder_ / "good.txt");
    ASSERT_TRUE(good.finished && good.code == 0) << good.output;

    struct File {
        const char *name;
        std::string goodText;  // what the file holds before the shape replaces it ("" none)
        const char *noRows;    // what the file of no rows gives ("" it plays)
    };
    const File files[] = {{"Fixtures_1_2020.csv", "", "club 1 (Alder Test Club) has no home-and-away game in it"},
                          {"Transactions.csv", transactions, ""}};
    for (const File &f : files) {
        for (const Case &c : kCases) {
            if (c.table && *c.table == '\0')
                continue;
            const fs::path path = scenario / f.name;
            const std::string text = f.goodText.empty() ? "league\tround\n1\t1\n1\t2\n1\t3\n" : f.goodText;
            const size_t bytes = Make(path, c.shape, text, text.substr(0, text.find('\n')));
            const char *why = c.table ? c.table : f.noRows;
            // One that plays is looked at on its first day: the table of no
            // rows is played on in broken_scenarios_test.
            std::vector<std::string> runArgs = args;
            if (*why == '\0')
                runArgs.back() = "1";
            const SimRun run = RunSim(runArgs, folder_ / "out.txt");
            if (*why == '\0') {
                ASSERT_TRUE(run.finished) << c.name;
                EXPECT_EQ(run.code, 0) << f.name << ", " << c.name << ": " << run.output;
            } else {
                ExpectRefused(run, c, "tiny/" + std::string(f.name), why, good.peakMiB, bytes);
            }
            fs::remove_all(path);
            if (!f.goodText.empty())
                Write(path, f.goodText);
        }
    }
}
}  // namespace
