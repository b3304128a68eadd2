// Files that are not whole saves are refused before the world is touched,
// and a save never destroys the last good one.
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_io.h"
#include "world/records/player.h"

#include <csignal>
#include <vector>

#include <sys/resource.h>

namespace {
std::string ReplaceFirst(std::string text, const std::string &from, const std::string &to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct BrokenFile {
    const char *name;
    std::string (*make)(const std::string &good);
    const char *why;
};

const BrokenFile kBroken[] = {
    {"empty", [](const std::string &) { return std::string(); }, "the file is empty."},
    {"blank_lines", [](const std::string &) { return std::string("\r\n\r\n"); }, "the file is empty."},
    {"a_table", [](const std::string &) { return std::string("id\tname\r\n1\tAlder\r\n"); },
     "the file is not a saved game."},
    {"binary", [](const std::string &) { return std::string("\x89PNG\r\n\x1a\n\0\0\0", 11); },
     "the file is not a saved game."},
    {"cut_in_general_block", [](const std::string &g) { return g.substr(0, g.find("loaddirectory")); },
     "the file ends before its general block is complete."},
    {"cut_in_a_block", [](const std::string &g) { return g.substr(0, g.size() / 2); }, "the file ends inside the"},
    {"cut_between_blocks", [](const std::string &g) { return ReplaceFirst(g, "EndSaveGame\r\n", ""); },
     "the file ends before the save is complete."},
    {"block_not_closed", [](const std::string &g) { return ReplaceFirst(g, "EndPlayer\r\n", ""); },
     "a Player block does not close (line"},
    {"newer_version",
     [](const std::string &g) {
         return ReplaceFirst(g, "saveversion\t" + std::to_string(save::kSaveVersion),
                             "saveversion\t" + std::to_string(save::kSaveVersion + 1));
     },
     "it was saved by a newer version of the game."},
    {"junk_after_the_end", [](const std::string &g) { return g + "NewPlayer\r\nid\t5\r\n"; },
     "the file goes on after the end of the save."},
};

class SaveFaults : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
};
}  // namespace

TEST_F(SaveFaults, EveryBrokenFileIsRefusedAndTheWorldIsUntouched)
{
    NewTinyGame();
    Advance(3);
    const std::string good = SaveText("good.sav");
    const int day = currentDay;
    const size_t players = TPlayer::list.Count();
    for (const BrokenFile &b : kBroken) {
        SCOPED_TRACE(b.name);
        const std::string name = std::string(b.name) + ".sav";
        {
            TextWriter w(Path(name));
            w.Write(b.make(good));
        }
        frontend_.messages.clear();
        std::string message;
        EXPECT_FALSE(LoadGame(name, folder_.string(), &message));
        // A fault of a block names the block's line before what is wrong.
        const std::string after = message.find(", line ") == ("Could not load " + name).size() ? ", line " : ": ";
        EXPECT_EQ(message.rfind("Could not load " + name + after, 0), 0u) << message;
        EXPECT_NE(message.find(b.why), std::string::npos) << message;
        ASSERT_EQ(frontend_.messages.size(), 1u);
        EXPECT_EQ(frontend_.messages[0], message);
        EXPECT_EQ(currentDay, day);
        EXPECT_EQ(TPlayer::list.Count(), players);
    }
    std::string message;
    EXPECT_FALSE(LoadGame("missing.sav", folder_.string(), &message));
    EXPECT_EQ(message, "Could not load missing.sav: the file does not exist.");
    // Nothing of the world moved: it saves the same file as before.
    EXPECT_TRUE(SaveText("after.sav") == good);
}

TEST_F(SaveFaults, ASaveKeepsTheFileItReplacesAndLeavesNoTemporaryFile)
{
    NewTinyGame();
    ASSERT_TRUE(SaveGame(gamename));
    const std::string path = savelocation + "Save/Tiny Career.sav";
    std::string first;
    ASSERT_TRUE(ReadWholeFile(path, first));
    EXPECT_FALSE(FileExists(savelocation + "Save/Tiny Career.bak"));
    Advance(2);
    ASSERT_TRUE(SaveGame(gamename));
    std::string backup, second;
    ASSERT_TRUE(ReadWholeFile(savelocation + "Save/Tiny Career.bak", backup));
    ASSERT_TRUE(ReadWholeFile(path, second));
    EXPECT_TRUE(backup == first);
    EXPECT_FALSE(second == first);
    EXPECT_FALSE(FileExists(path + ".tmp"));
    // The next save keeps the second file, and writing it left the first
    // backup's bytes alone until then.
    Advance(2);
    ASSERT_TRUE(SaveGame(gamename));
    std::string third;
    ASSERT_TRUE(ReadWholeFile(savelocation + "Save/Tiny Career.bak", backup));
    ASSERT_TRUE(ReadWholeFile(path, third));
    EXPECT_TRUE(backup == second);
    EXPECT_FALSE(third == second);
    EXPECT_FALSE(FileExists(savelocation + "Save/Tiny Career.bak.tmp"));
    Load(path);
    EXPECT_EQ(gamename, "Tiny Career");
}

TEST_F(SaveFaults, TimeStampedSavesGetTheirOwnNamesAndNoBackup)
{
    NewTinyGame();
    saveByDate = 1;
    ASSERT_TRUE(SaveGame(gamename));
    Advance(1);
    ASSERT_TRUE(SaveGame(gamename));
    EXPECT_TRUE(FileExists(savelocation + "Save/Tiny Career1January2020.sav"));
    EXPECT_TRUE(FileExists(savelocation + "Save/Tiny Career2January2020.sav"));
    EXPECT_FALSE(FileExists(savelocation + "Save/Tiny Career1January2020.bak"));
    // Either file goes on under the plain name.
    Load(savelocation + "Save/Tiny Career1January2020.sav");
    EXPECT_EQ(gamename, "Tiny Career");
}

TEST_F(SaveFaults, AFailedWriteIsReportedAndKeepsTheLastSaveAndTheWorld)
{
    NewTinyGame();
    ASSERT_TRUE(SaveGame(gamename));
    const std::string path = savelocation + "Save/Tiny Career.sav";
    std::string before;
    ASSERT_TRUE(ReadWholeFile(path, before));
    const int day = currentDay;
    // The new file cannot be made: a file stands where the Save folder was
    // (which is kept aside meanwhile, whoever runs the test).
    const std::string folder = savelocation + "Save", aside = savelocation + "Save.aside";
    std::filesystem::rename(folder, aside);
    {
        TextWriter w(folder);
        w.Write("not a folder");
    }
    Advance(1);
    frontend_.messages.clear();
    std::string message;
    EXPECT_FALSE(SaveGame(gamename, &message));
    EXPECT_EQ(message, "The game could not write a save file to the " + savelocation +
                           "Save folder. Check to make sure it exists and that you have permissions to write to this "
                           "folder. You should still be able to continue your game, but you will not be able to save.");
    EXPECT_EQ(frontend_.messages.size(), 1u);
    std::filesystem::remove(folder);
    std::filesystem::rename(aside, folder);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_TRUE(after == before);
    EXPECT_EQ(currentDay, day + 1);
    // A folder that does not exist: the same message, nothing written.
    savelocation = Path("nowhere") + "/";
    EXPECT_FALSE(SaveGame(gamename, &message));
    EXPECT_FALSE(DirectoryExists(Path("nowhere")));
}

// A file made but not written to its end (the system stops it part way, as
// a full disk or a failing drive would) says so, is thrown away, and the last
// save stays.
TEST_F(SaveFaults, AWriteStoppedPartWayIsReportedAndKeepsTheLastSave)
{
    NewTinyGame();
    ASSERT_TRUE(SaveGame(gamename));
    const std::string path = savelocation + "Save/Tiny Career.sav";
    std::string before;
    ASSERT_TRUE(ReadWholeFile(path, before));
    Advance(1);
    // Files of this process stop at 20,000 bytes while the save is made.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 20000;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    frontend_.messages.clear();
    std::string message;
    const bool saved = SaveGame(gamename, &message);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved);
    EXPECT_EQ(message, "The game could not write the save file " + path +
                           " to its end: file too large. The last save was kept.");
    EXPECT_EQ(frontend_.messages.size(), 1u);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_TRUE(after == before);
    for (const auto &entry : std::filesystem::directory_iterator(savelocation + "Save"))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
}

TEST_F(SaveFaults, AGameNameNeverLeavesTheSaveFolderAndAnEmptyOneIsRefused)
{
    NewTinyGame();
    std::string message;
    for (const char *empty : {"", "   "}) {
        EXPECT_FALSE(SaveGame(empty, &message));
        EXPECT_EQ(message, "The game has no name, so it cannot be saved.");
    }
    ASSERT_TRUE(SaveGame("../../escape/x"));
    EXPECT_TRUE(FileExists(savelocation + "Save/.._.._escape_x.sav"));
    EXPECT_FALSE(FileExists(Path("escape/x.sav")));
    // No "/" becomes "\" on the way: the path is used as it is.
    EXPECT_EQ(SaveFilePath("Career"), savelocation + "Save/Career.sav");
}
