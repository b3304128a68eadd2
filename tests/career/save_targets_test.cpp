// A save goes only where a file is or may be: what is not a file is refused
// by name and left as it was, a link to a file is followed, and the backup's
// second name never outlives a save.
#include "tests/career/save_world.h"
#include "tests/support/message_frontend.h"

#include "career/save/save_io.h"
#include "career/save/save_messages.h"

#include <cerrno>
#include <filesystem>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
enum class Target { kDevice, kPipe, kSocket, kLinkLoop, kLinkToNothing, kFolder, kLinkToPipe };

struct TargetCase {
    const char *name;
    Target target;
    const char *why;
};

const TargetCase kTargets[] = {
    {"device", Target::kDevice, "it is a device, not a file"},
    {"pipe", Target::kPipe, "it is a pipe, not a file"},
    {"socket", Target::kSocket, "it is a socket, not a file"},
    {"link_loop", Target::kLinkLoop, "it is a loop of symbolic links, not a file"},
    {"link_to_nothing", Target::kLinkToNothing, "it is a symbolic link to nothing, not a file"},
    {"folder", Target::kFolder, "it is a folder, not a file"},
    {"link_to_a_pipe", Target::kLinkToPipe, "it is a pipe, not a file"},
};

// Puts the target at `path`; false when this machine does not allow it (a
// device node needs root).
bool Make(const std::string &path, Target target)
{
    switch (target) {
    case Target::kDevice:
        // The null device's numbers, under a name of the test's own.
        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Target::kPipe:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case Target::kSocket: {
        sockaddr_un address{};
        if (path.size() >= sizeof address.sun_path)
            return false;
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, path.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return bound;
    }
    case Target::kLinkLoop:
        fs::create_symlink(path + ".other", path);
        fs::create_symlink(path, path + ".other");
        return true;
    case Target::kLinkToNothing:
        fs::create_symlink(path + ".gone", path);
        return true;
    case Target::kFolder:
        fs::create_directories(path + "/inside");
        return true;
    case Target::kLinkToPipe:
        fs::create_symlink(path + ".pipe", path);
        return ::mkfifo((path + ".pipe").c_str(), 0644) == 0;
    }
    return false;
}

// The kind of what stands at the path, links not followed.
fs::file_type KindAt(const std::string &path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec).type();
}

class SaveTargets : public SaveWorld {
protected:
    void SetUp() override
    {
        SaveWorld::SetUp();
        SetFrontend(&frontend_);
    }
};
}  // namespace

TEST_F(SaveTargets, WhatIsNotAFileIsRefusedByNameAndLeftAsItWas)
{
    NewTinyGame();
    for (const bool window : {false, true}) {
        for (const TargetCase &c : kTargets) {
            SCOPED_TRACE(std::string(c.name) + (window ? " (the game's own save)" : " (a file chosen)"));
            // The game's own save under the game's name, or a file of the caller's.
            gamename = std::string("Target ") + c.name;
            const std::string path = window ? savelocation + "Save/" + gamename + ".sav" : Path(c.name);
            if (!Make(path, c.target)) {
                ASSERT_EQ(c.target, Target::kDevice) << "could not make the target";
                continue;  // not root: no device node to be had
            }
            const fs::file_type before = KindAt(path);
            frontend_.messages.clear();
            std::string message;
            EXPECT_FALSE(window ? SaveGame(gamename, &message) : SaveGameTo(path, true, &message));
            EXPECT_EQ(message, "The game could not save to " + path + ": " + c.why + ". Nothing was written.");
            ASSERT_EQ(frontend_.messages.size(), 1u);
            EXPECT_EQ(frontend_.messages[0], message);
            EXPECT_EQ(KindAt(path), before);
            EXPECT_EQ(KindAt(path + ".tmp"), fs::file_type::not_found);
            EXPECT_EQ(KindAt(savelocation + "Save/" + gamename + ".bak"), fs::file_type::not_found);
            EXPECT_EQ(KindAt(path + ".gone"), fs::file_type::not_found);
        }
    }
}

TEST_F(SaveTargets, ALinkToASaveIsFollowedAndStaysALink)
{
    NewTinyGame();
    const std::string real = Path("real.sav"), link = Path("Save/link.sav");
    ASSERT_TRUE(SaveGameTo(real, true));
    std::string first;
    ASSERT_TRUE(ReadWholeFile(real, first));
    fs::create_symlink(real, link);
    Advance(2);
    std::string message;
    ASSERT_TRUE(SaveGameTo(link, true, &message)) << message;
    EXPECT_EQ(KindAt(link), fs::file_type::symlink);
    std::string second, backup;
    ASSERT_TRUE(ReadWholeFile(real, second));
    EXPECT_FALSE(second == first);
    EXPECT_TRUE(second == SaveText());
    // The backup lies beside the file the link leads to.
    ASSERT_TRUE(ReadWholeFile(Path("real.bak"), backup));
    EXPECT_TRUE(backup == first);
    EXPECT_EQ(KindAt(Path("Save/link.bak")), fs::file_type::not_found);
    EXPECT_EQ(KindAt(real + ".tmp"), fs::file_type::not_found);
}

// Each save writes a file of its own beside the target: a pipe left under
// the piece name of an earlier build is not written into (opening a pipe
// would wait for a reader for ever), and a link left there is not followed.
TEST_F(SaveTargets, WhatStandsUnderAnEarlierPieceNameIsNotWrittenThrough)
{
    NewTinyGame();
    const std::string path = Path("career.sav");
    ASSERT_EQ(::mkfifo((path + ".tmp").c_str(), 0644), 0);
    std::string message;
    ASSERT_TRUE(SaveGameTo(path, true, &message)) << message;
    EXPECT_EQ(KindAt(path + ".tmp"), fs::file_type::fifo);
    EXPECT_EQ(KindAt(path), fs::file_type::regular);
    fs::remove(path + ".tmp");

    const std::string elsewhere = Path("elsewhere.txt");
    {
        TextWriter w(elsewhere);
        w.Write("mine");
    }
    fs::create_symlink(elsewhere, path + ".tmp");
    Advance(1);
    ASSERT_TRUE(SaveGameTo(path, true, &message)) << message;
    std::string mine, now;
    ASSERT_TRUE(ReadWholeFile(elsewhere, mine));
    EXPECT_EQ(mine, "mine");
    ASSERT_TRUE(ReadWholeFile(path, now));
    EXPECT_TRUE(now == SaveText());
}

// A file that is not a save is never written over, nor lost: a save to it is
// refused by name, and it stays whole with no backup made of it. An empty
// file holds nothing to lose and is replaced.
TEST_F(SaveTargets, AFileThatIsNotASaveIsRefusedByNameAndKeptWhole)
{
    NewTinyGame();
    const struct {
        const char *name;
        std::string text;
    } files[] = {
        {"notes.txt", "Shopping: milk, bread\n"},
        {"notes.sav", "Shopping: milk, bread\n"},
        {"binary.sav", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"almost.sav", "GeneralInfoX\r\n"},
    };
    for (const bool window : {false, true}) {
        for (const auto &f : files) {
            SCOPED_TRACE(std::string(f.name) + (window ? " (the game's own save)" : " (a file chosen)"));
            const std::string stem = std::string(f.name).substr(0, std::string(f.name).find('.'));
            gamename = stem;
            const std::string path = window ? savelocation + "Save/" + stem + ".sav" : Path(f.name);
            if (window && std::string(f.name).find(".sav") == std::string::npos)
                continue;
            {
                TextWriter w(path);
                w.Write(f.text);
            }
            frontend_.messages.clear();
            std::string message;
            EXPECT_FALSE(window ? SaveGame(gamename, &message) : SaveGameTo(path, true, &message));
            EXPECT_EQ(message, "The game could not save to " + path +
                                   ": it is not a save of this game, so it is not replaced. Nothing was written.");
            EXPECT_EQ(frontend_.messages, std::vector<std::string>{message});
            std::string after;
            ASSERT_TRUE(ReadWholeFile(path, after));
            EXPECT_TRUE(after == f.text);
            const std::string backup = path.substr(0, path.rfind('.')) + ".bak";
            EXPECT_EQ(KindAt(backup), fs::file_type::not_found);
            EXPECT_EQ(KindAt(path + ".bak"), fs::file_type::not_found);
            fs::remove(path);
        }
    }
    const std::string empty = Path("empty.sav");
    {
        TextWriter w(empty);
    }
    std::string message;
    ASSERT_TRUE(SaveGameTo(empty, true, &message)) << message;
    std::string now;
    ASSERT_TRUE(ReadWholeFile(empty, now));
    EXPECT_TRUE(now == SaveText());
    // A backup name that holds some other file is not written over either.
    const std::string path = Path("career.sav");
    ASSERT_TRUE(SaveGameTo(path, true, &message)) << message;
    {
        TextWriter w(Path("career.bak"));
        w.Write("my own notes\n");
    }
    Advance(1);
    EXPECT_FALSE(SaveGameTo(path, true, &message));
    EXPECT_EQ(message, "The game could not keep a copy of the last save as " + Path("career.bak") +
                           " (it is not a save of this game, so it is not replaced), so nothing was saved: the last "
                           "save is as it was.");
    std::string notes;
    ASSERT_TRUE(ReadWholeFile(Path("career.bak"), notes));
    EXPECT_EQ(notes, "my own notes\n");
}

// A save made read-only (or otherwise kept from others) stays so when the
// game saves over it; its backup keeps the mode too.
TEST_F(SaveTargets, ASaveOverAReadOnlySaveKeepsItsMode)
{
    NewTinyGame();
    const std::string path = Path("career.sav");
    ASSERT_TRUE(SaveGameTo(path, true));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    Advance(1);
    std::string message;
    ASSERT_TRUE(SaveGameTo(path, true, &message)) << message;
    const auto mode = fs::status(path).permissions();
    EXPECT_EQ(mode, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(fs::status(Path("career.bak")).permissions(), fs::perms::owner_read | fs::perms::group_read);
    std::string now;
    ASSERT_TRUE(ReadWholeFile(path, now));
    EXPECT_TRUE(now == SaveText());
}

TEST_F(SaveTargets, ABackupNameThatIsNotAFileStopsTheSaveAndStays)
{
    NewTinyGame();
    const std::string path = Path("career.sav");
    ASSERT_TRUE(SaveGameTo(path, true));
    std::string before;
    ASSERT_TRUE(ReadWholeFile(path, before));
    ASSERT_EQ(::mkfifo(Path("career.bak").c_str(), 0644), 0);
    Advance(1);
    std::string message;
    EXPECT_FALSE(SaveGameTo(path, true, &message));
    EXPECT_EQ(message, "The game could not keep a copy of the last save as " + Path("career.bak") +
                           " (it is a pipe, not a file), so nothing was saved: the last save is as it was.");
    EXPECT_EQ(KindAt(Path("career.bak")), fs::file_type::fifo);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_TRUE(after == before);
    EXPECT_EQ(KindAt(path + ".tmp"), fs::file_type::not_found);
}

TEST_F(SaveTargets, RepeatedSavesLeaveNoSecondNameOfTheBackup)
{
    NewTinyGame();
    const std::string path = savelocation + "Save/Tiny Career.sav", backup = savelocation + "Save/Tiny Career.bak";
    std::string last;
    for (int save = 0; save < 4; ++save) {
        SCOPED_TRACE(save);
        std::string message;
        ASSERT_TRUE(SaveGame(gamename, &message)) << message;
        EXPECT_EQ(KindAt(backup + ".tmp"), fs::file_type::not_found);
        EXPECT_EQ(KindAt(path + ".tmp"), fs::file_type::not_found);
        if (save > 0) {
            std::string kept;
            ASSERT_TRUE(ReadWholeFile(backup, kept));
            EXPECT_TRUE(kept == last);
        }
        ASSERT_TRUE(ReadWholeFile(path, last));
        Advance(1);
    }
}

// A save killed after the backup took the last save's second name and before
// the new file took the first leaves one file under both names (and the
// piece it was writing): the next save keeps that file as the backup and
// leaves neither piece behind.
TEST_F(SaveTargets, ASaveAfterAKillBetweenTheBackupAndTheRenameRecovers)
{
    NewTinyGame();
    const std::string path = savelocation + "Save/Tiny Career.sav", backup = savelocation + "Save/Tiny Career.bak";
    ASSERT_TRUE(SaveGame(gamename));
    Advance(1);
    ASSERT_TRUE(SaveGame(gamename));
    std::string last;
    ASSERT_TRUE(ReadWholeFile(path, last));
    // The state the kill leaves.
    fs::remove(backup);
    fs::create_hard_link(path, backup);
    fs::create_hard_link(path, backup + ".tmp");
    {
        TextWriter w(path + ".tmp");
        w.Write("half a save");
    }
    Advance(1);
    for (const bool window : {true, false}) {
        SCOPED_TRACE(window ? "the game's own save" : "a file chosen");
        std::string message;
        ASSERT_TRUE(window ? SaveGame(gamename, &message) : SaveGameTo(path, true, &message)) << message;
        std::string kept, now;
        ASSERT_TRUE(ReadWholeFile(backup, kept));
        ASSERT_TRUE(ReadWholeFile(path, now));
        EXPECT_TRUE(kept == last);
        EXPECT_TRUE(now == SaveText());
        EXPECT_FALSE(fs::equivalent(path, backup));
        EXPECT_EQ(KindAt(backup + ".tmp"), fs::file_type::not_found);
        EXPECT_EQ(KindAt(path + ".tmp"), fs::file_type::not_found);
        // The second time from the same state, through SaveGameTo (which
        // sweeps no folder).
        last = now;
        fs::remove(backup);
        fs::create_hard_link(path, backup);
        fs::create_hard_link(path, backup + ".tmp");
        Advance(1);
    }
}

struct MessageCase {
    const char *name;
    int error;
    bool inSaveFolder, hadSave;
    const char *text;  // "<folder>" stands for the Save folder, "<file>" for the file
};

const MessageCase kMessages[] = {
    // A full disk when the file is made is a failure to open it, said as
    // any other (the disk may have room again for the next save).
    {"full_first_save", ENOSPC, true, false,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder."},
    {"full_later_save", ENOSPC, true, true,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder."},
    {"quota_first_save", EDQUOT, true, false,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder."},
    // A Save folder that is missing or refuses the file will refuse the next
    // save too; other failures to make the file may pass.
    {"denied", EACCES, true, true,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder. You should still be able to continue your game, but you will not be "
     "able to save."},
    {"no_folder", ENOENT, true, false,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder. You should still be able to continue your game, but you will not be "
     "able to save."},
    {"read_only_disk", EROFS, true, true,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder. You should still be able to continue your game, but you will not be "
     "able to save."},
    {"name_too_long", ENAMETOOLONG, true, false,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder."},
    {"too_many_files", EMFILE, true, true,
     "The game could not write a save file to the <folder>. Check to make sure it exists and that you have "
     "permissions to write to this folder."},
    {"file_full_first_save", ENOSPC, false, false,
     "The game could not write the save file <file>: the disk is full. Nothing was saved."},
    {"file_full_later_save", ENOSPC, false, true,
     "The game could not write the save file <file>: the disk is full. The last save was kept."},
    {"file_no_folder", ENOENT, false, false,
     "The game could not write the save file <file>: its folder does not exist. Nothing was saved."},
    {"file_denied", EACCES, false, true,
     "The game could not write the save file <file>: permission denied. The last save was kept."},
    {"file_name_too_long", ENAMETOOLONG, false, false,
     "The game could not write the save file <file>: the file name is too long. Nothing was saved."},
};

TEST(SaveMessages, SayWhatIsLeftAndNameTheFileChosen)
{
    savelocation = "/home/coach/Kallendra/";
    const std::string file = "/tmp/out/career.sav";
    for (const MessageCase &c : kMessages) {
        SCOPED_TRACE(c.name);
        const std::string expected =
            ReplaceAll(ReplaceAll(c.text, "<folder>", savelocation + "Save folder"), "<file>", file);
        EXPECT_EQ(SaveWriteFailure(c.error, file, c.inSaveFolder, c.hadSave), expected);
    }
    savelocation.clear();
}

// A file made but not written to its end, or written but not renamed, says
// which step failed; a full disk is said as such wherever it strikes.
TEST(SaveMessages, AWriteOrARenameThatFailsSaysWhichFailed)
{
    savelocation = "/home/coach/Kallendra/";
    const std::string file = "/home/coach/Kallendra/Save/career.sav", piece = file + ".77-1.tmp";
    EXPECT_EQ(SaveWriteBroken(EIO, file, true, true),
              "The game could not write the save file " + file + " to its end: input/output error. The last save "
              "was kept.");
    EXPECT_EQ(SaveWriteBroken(ENOSPC, file, true, false),
              "The game could not write its save file: the disk holding the /home/coach/Kallendra/Save folder is "
              "full. Nothing was saved.");
    EXPECT_EQ(SaveWriteBroken(ENOSPC, file, false, true),
              "The game could not write the save file " + file + ": the disk is full. The last save was kept.");
    EXPECT_EQ(SaveRenameFailure(EBUSY, file, piece, true),
              "The game wrote its save to " + piece + " but could not rename it to " + file +
                  ": device or resource busy. The last save was kept.");
    savelocation.clear();
}

// The bound on a save's size speaks of the last save only when there is one.
TEST_F(SaveTargets, ASaveTooLongForTheReaderSaysWhetherALastSaveStays)
{
    NewTinyGame();
    const std::string path = Path("bound.sav");
    std::string message;
    EXPECT_FALSE(SaveGameInLayout(path, save::kSaveVersion, true, &message, 1000));
    EXPECT_EQ(message.rfind("The game could not save to " + path + ": the save would be ", 0), 0u) << message;
    EXPECT_NE(message.find("more than the game can load back (at most 1000 bytes), so nothing was saved."),
              std::string::npos)
        << message;
    EXPECT_EQ(message.find("last save"), std::string::npos) << message;
    EXPECT_EQ(KindAt(path), fs::file_type::not_found);
}
