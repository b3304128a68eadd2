// kallendra-sim refuses, by name and before it runs, a run longer than the
// game could save and a --save target that is not a file.
#include "common/text.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/sim_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class SimBounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("kallendra_sim_bounds_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

struct RunCase {
    std::vector<std::string> args;
    int code;
    const char *says;  // a line of the output
};

// A seed of 0 is refused after the options are read: a run that gets that
// far took its lengths.
const char *const kTaken = "kallendra-sim: the seed must be a number from 1 to 2147483646";
const char *const kSeasons = "kallendra-sim: --seasons needs a whole number from 0 to 75 (the save of a longer run "
                             "would be more than the game can load back)";
const char *const kDays = "kallendra-sim: --days needs a whole number from 0 to 27375 (the save of a longer run "
                          "would be more than the game can load back)";

const RunCase kRuns[] = {
    {{"--seasons", "999999999"}, 2, kSeasons},
    {{"--seasons", "76"}, 2, kSeasons},
    {{"--seasons", "-1"}, 2, kSeasons},
    {{"--seasons", "99999999999999999999999"}, 2, kSeasons},
    {{"--days", "99999999999999999999"}, 2, kDays},
    {{"--days", "27376"}, 2, kDays},
    {{"--days", "1e3"}, 2, kDays},
    {{"--seasons", "74", "--days", "366"}, 2,
     "kallendra-sim: --seasons 74 and --days 366 together run past 75 years (the save of a longer run would be "
     "more than the game can load back)"},
    {{"--threads", "99999999999999999999"}, 2, "kallendra-sim: --threads needs a whole number up to 256"},
    {{"--seasons", "75", "--seed", "0"}, 2, kTaken},
    {{"--days", "27375", "--seed", "0"}, 2, kTaken},
    {{"--seasons", "74", "--days", "365", "--seed", "0"}, 2, kTaken},
};
}  // namespace

TEST_F(SimBounds, RunLengthsAreBoundedToWhatTheGameCanSave)
{
    for (const RunCase &c : kRuns) {
        std::string line;
        for (const std::string &a : c.args)
            line += a + " ";
        SCOPED_TRACE(line);
        const SimRun run = RunSim(c.args, folder_ / "out.txt");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, c.code) << run.output;
        EXPECT_EQ(run.output, std::string(c.says) + "\n");
    }
}

TEST_F(SimBounds, ASaveTargetThatIsNotAFileIsRefusedBeforeTheRunAndLeftAsItWas)
{
    const std::string pipe = (folder_ / "pipe.sav").string(), loop = (folder_ / "loop.sav").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    fs::create_symlink(loop + ".other", loop);
    fs::create_symlink(loop, loop + ".other");
    struct Target {
        std::string path;
        const char *why;
        fs::file_type kind;
    };
    const Target targets[] = {
        {pipe, "it is a pipe, not a file", fs::file_type::fifo},
        {loop, "it is a loop of symbolic links, not a file", fs::file_type::symlink},
        {folder_.string(), "it is a folder, not a file", fs::file_type::directory},
    };
    for (const Target &t : targets) {
        SCOPED_TRACE(t.path);
        const SimRun run = RunSim({"--data", kFixtures.string(), "--scenario", "tiny", "--seed", "3", "--days", "2",
                                   "--save", t.path},
                                  folder_ / "out.txt");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_EQ(run.output,
                  "kallendra-sim: The game could not save to " + t.path + ": " + t.why + ". Nothing was written.\n");
        std::error_code ec;
        EXPECT_EQ(fs::symlink_status(t.path, ec).type(), t.kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status(t.path + ".tmp", ec)));
    }
}

// A save the program cannot write names the file it was asked for.
TEST_F(SimBounds, AFailedSaveNamesTheFile)
{
    const std::string path = (folder_ / "missing" / "career.sav").string();
    const SimRun run = RunSim({"--data", kFixtures.string(), "--scenario", "tiny", "--seed", "3", "--days", "2",
                               "--save", path},
                              folder_ / "out.txt");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.code, 1) << run.output;
    EXPECT_NE(run.output.find("kallendra-sim: The game could not write the save file " + path +
                              ": its folder does not exist. Nothing was saved.\n"),
              std::string::npos)
        << run.output;
}
