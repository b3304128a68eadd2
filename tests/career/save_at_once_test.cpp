// Two saves of one file at the same time (two windows, or a window and a
// headless run) each write a file of their own; whichever takes the name
// last, the save and its backup both load, and neither save reports a
// failure. A save never clears the piece another save is still writing.
#include "tests/career/save_world.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/sim_run.h"

#include "career/save/save_target.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Messages shown by saves on two threads at once.
class SharedMessages : public Frontend {
public:
    std::mutex lock;
    std::vector<std::string> messages;
    void Message(const std::string &text) override
    {
        const std::lock_guard<std::mutex> hold(lock);
        messages.push_back(text);
    }
};

class SavesAtOnce : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }

    // Both files load back whole (the world is then the one loaded: the same
    // game).
    void ExpectBothLoad(const std::string &path)
    {
        const std::string backup = path.substr(0, path.size() - 4) + ".bak";
        std::string message;
        EXPECT_TRUE(LoadGame(path, "", &message)) << message;
        ASSERT_TRUE(fs::exists(backup));
        EXPECT_TRUE(LoadGame(backup, "", &message)) << message;
    }

    // No piece of either save is left beside the file.
    void ExpectNoPieces()
    {
        for (const auto &entry : fs::recursive_directory_iterator(folder_))
            EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }

    SharedMessages frontend_;
};

int WaitFor(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST_F(SavesAtOnce, TwoThreadsSavingOneFileLeaveASaveAndABackupThatLoad)
{
    NewTinyGame();
    const std::string path = Path("Save/Tiny Career.sav");
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::atomic<int> ready{0};
        std::string messages[2];
        bool saved[2] = {};
        std::vector<std::thread> savers;
        for (int i = 0; i < 2; ++i)
            savers.emplace_back([&, i] {
                // Both start together.
                ++ready;
                while (ready.load() < 2) {
                }
                saved[i] = SaveGameTo(path, true, &messages[i]);
            });
        for (std::thread &t : savers)
            t.join();
        EXPECT_TRUE(saved[0]) << messages[0];
        EXPECT_TRUE(saved[1]) << messages[1];
        ExpectBothLoad(path);
        ExpectNoPieces();
        Advance(1);
    }
    EXPECT_TRUE(frontend_.messages.empty()) << frontend_.messages.front();
}

TEST_F(SavesAtOnce, TwoProgramsSavingOneFileLeaveASaveAndABackupThatLoad)
{
    NewTinyGame();
    const std::string start = Path("start.sav"), path = Path("Save/shared.sav");
    ASSERT_TRUE(SaveGameTo(start, false));
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t runs[2];
        for (int i = 0; i < 2; ++i)
            runs[i] = StartSim({"--data", kFixtures.string(), "--load", start, "--days", std::to_string(1 + i),
                                "--save", path},
                               Path("run" + std::to_string(i) + ".txt"));
        for (int i = 0; i < 2; ++i) {
            const int code = WaitFor(runs[i]);
            std::string said;
            ReadWholeFile(Path("run" + std::to_string(i) + ".txt"), said);
            EXPECT_EQ(code, 0) << said;
            EXPECT_EQ(said.find("could not"), std::string::npos) << said;
        }
        ExpectBothLoad(path);
        ExpectNoPieces();
    }
}

// The Save folder is swept of what killed saves left, but a piece that a save
// still running is writing (another thread of this program, or another
// program) is left to it.
TEST_F(SavesAtOnce, TheSweepLeavesThePiecesOfSavesStillRunning)
{
    NewTinyGame();
    const pid_t gone = fork();
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(WaitFor(gone), 0);  // a process id no longer running
    const std::string save = savelocation + "Save/Tiny Career.sav";
    const std::string mine = save + "." + std::to_string(getpid()) + "-999.tmp";
    const std::string parent = save + "." + std::to_string(getppid()) + "-1.tmp";
    const std::string dead = save + "." + std::to_string(gone) + "-1.tmp";
    const std::string deadBackup = savelocation + "Save/Other.bak." + std::to_string(gone) + "-2.tmp";
    const std::string older = savelocation + "Save/Other.sav.tmp";
    const std::string notAPiece = savelocation + "Save/notes.1-1.tmp";
    for (const std::string &p : {mine, parent, dead, deadBackup, older, notAPiece}) {
        TextWriter w(p);
        w.Write("half a save");
    }
    std::string message;
    ASSERT_TRUE(SaveGame(gamename, &message)) << message;
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(parent));
    EXPECT_TRUE(fs::exists(notAPiece));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_FALSE(fs::exists(deadBackup));
    EXPECT_FALSE(fs::exists(older));
}
