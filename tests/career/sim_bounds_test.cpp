// kallendra-sim refuses, by name and before it runs, a run longer than the
// game could save, options that are not what they need, and a --save target
// that is not a file, not a save, or in a folder that will not take it.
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
// Each test works in a folder of its own under the temp directory. The test's name and the process
// id are both in the folder's name, so tests run side by side, even by two processes, do not share
// save targets or the simulator's captured output.
class SimBounds : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("kallendra_sim_bounds_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        // A process id can come round again, so a folder left by an earlier run is cleared first;
        // an old pipe.sav, for one, would make mkfifo fail.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not turn a finished test into a failed one.
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    fs::path folder_;
};

// One command line and how it must end. The output is compared whole, as this text and one line
// end, so any further line printed fails the case too.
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
// 27375 is 75 years of 365 days, so both options end at the same length.
const char *const kDays = "kallendra-sim: --days needs a whole number from 0 to 27375 (the save of a longer run "
                          "would be more than the game can load back)";

// Each bound is met from both sides: 76 seasons or 27376 days are refused, while 75 and 27375 get
// as far as the seed. The two options also add up: 74 seasons and 366 days make 74 * 365 + 366 =
// 27376, one day too many, and 365 days make exactly 27375. The long rows of digits overflow a
// 64-bit number and must be refused, not wrapped or cut to the bound. Values such as 7abc, 7.9 and
// 1e3 begin with a good number, so reading only the leading digits would let them through.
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
    {{"--seed", "7abc"}, 2, "kallendra-sim: --seed needs a whole number from 1 to 2147483646"},
    {{"--seed", "7.9"}, 2, "kallendra-sim: --seed needs a whole number from 1 to 2147483646"},
    {{"--seed", "-7"}, 2, "kallendra-sim: --seed needs a whole number from 1 to 2147483646"},
    {{"--seed", "2147483647"}, 2, "kallendra-sim: --seed needs a whole number from 1 to 2147483646"},
    {{"--club", "3xyz"}, 2, "kallendra-sim: --club needs a club's id, a whole number"},
    {{"--club", ""}, 2, "kallendra-sim: --club needs a club's id, a whole number"},
    {{"--load", ""}, 2, "kallendra-sim: --load needs a file name"},
    {{"--save", ""}, 2, "kallendra-sim: --save needs a file name"},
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
        // The exit code and the output are judged only for a run that ended, so the test stops
        // here otherwise.
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, c.code) << run.output;
        EXPECT_EQ(run.output, std::string(c.says) + "\n");
    }
}

TEST_F(SimBounds, ASaveTargetThatIsNotAFileIsRefusedBeforeTheRunAndLeftAsItWas)
{
    const std::string pipe = (folder_ / "pipe.sav").string(), loop = (folder_ / "loop.sav").string();
    // Nothing reads from this pipe, and a plain open for writing waits for a reader: a program
    // that opened its target to test it would hang here instead of refusing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // The two links point at each other, so following either one never reaches a file. A link may
    // be made before its target exists, which lets the first one be created.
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
        // A refused save target ends with code 1, where a bad option ends with 2.
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_EQ(run.output,
                  "kallendra-sim: The game could not save to " + t.path + ": " + t.why + ". Nothing was written.\n");
        std::error_code ec;
        // symlink_status looks at the path itself and does not follow it, so the loop still reads
        // as a symbolic link and a pipe replaced by a regular file would be noticed.
        EXPECT_EQ(fs::symlink_status(t.path, ec).type(), t.kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status(t.path + ".tmp", ec)));
    }
}

// A save the program cannot write names the file it was asked for, and is
// found before the advance: the run stops at once, not after its seasons.
TEST_F(SimBounds, ASaveThatCannotBeWrittenIsNamedBeforeTheRun)
{
    fs::create_directories(folder_ / "locked");
    // With read and execute but no write permission the folder can be entered and listed, yet no
    // file can be made in it.
    fs::permissions(folder_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // Whoever may write anywhere (root) finds the locked folder open.
    const bool lockHolds = ::access((folder_ / "locked").c_str(), W_OK) != 0;
    const std::string missing = (folder_ / "missing" / "career.sav").string();
    const std::string locked = (folder_ / "locked" / "career.sav").string();
    // 300 characters are more than the 255 that common file systems allow for one name. The length
    // is tried both in the file's name and in its folder's, where the message must speak of the
    // length and not of a missing folder.
    const std::string longName = (folder_ / (std::string(300, 'n') + ".sav")).string();
    const std::string longFolder = (folder_ / std::string(300, 'f') / "career.sav").string();
    const std::string notes = (folder_ / "notes.txt").string();
    {
        // The block ends the writer's life before the simulator is started, so the notes are
        // complete when it looks at them.
        TextWriter w(notes);
        w.Write("my notes\n");
    }
    struct Case {
        std::string path;
        std::string says;
    };
    std::vector<Case> cases = {
        {missing, "The game could not write the save file " + missing + ": its folder does not exist. Nothing was "
                  "saved."},
        {longName, "The game could not write the save file " + longName + ": the file name is too long. Nothing "
                   "was saved."},
        {longFolder, "The game could not write the save file " + longFolder + ": the file name is too long. "
                     "Nothing was saved."},
        {notes, "The game could not save to " + notes + ": it is not a save of this game, so it is not replaced. "
                "Nothing was written."},
    };
    // Where the lock does not hold, this save could be written and the run would go on into its 75
    // seasons, so the case is left out.
    if (lockHolds)
        cases.push_back({locked, "The game could not write the save file " + locked + ": permission denied. Nothing "
                                 "was saved."});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // A run of 75 seasons would not end within the test's patience: only
        // a check before the advance passes.
        const SimRun run = RunSim({"--data", kFixtures.string(), "--scenario", "tiny", "--seed", "3", "--seasons",
                                   "75", "--save", c.path},
                                  folder_ / "out.txt");
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_EQ(run.output, "kallendra-sim: " + c.says + "\n");
    }
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(notes, kept));
    EXPECT_EQ(kept, "my notes\n");
    // A backup could be named by replacing the extension or by adding to it; neither may appear
    // for a file that was refused.
    EXPECT_FALSE(fs::exists(folder_ / "notes.bak"));
    EXPECT_FALSE(fs::exists(folder_ / "notes.txt.bak"));
    // Write permission is given back so that TearDown can delete whatever a failed case left
    // inside.
    fs::permissions(folder_ / "locked", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder_ / "locked"));
}
