#include "career/save/save_game.h"

#include "career/save/check_save.h"
#include "career/save/general_block.h"
#include "career/save/save_check.h"
#include "career/save/save_file_bytes.h"
#include "career/save/save_io.h"
#include "career/save/save_lines.h"
#include "career/save/save_messages.h"
#include "career/save/sections.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "season/calendar/autosave_hook.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <future>
#include <system_error>

namespace {
// The file the running game was loaded from and the game's name then: the
// game saves back there while its name is the same.
struct LoadedFile {
    std::string path, name;
};
LoadedFile &Loaded()
{
    static LoadedFile loaded;
    return loaded;
}

bool Fail(const std::string &text, std::string *message)
{
    FE().Message(text);
    if (message)
        *message = text;
    return false;
}

// "5March2020": the date text and the year without commas or blanks.
std::string DateStamp()
{
    std::string stamp;
    for (char c : GetDateString(currentYear, currentDay) + std::to_string(currentYear))
        if (c != ',' && c != ' ')
            stamp.push_back(c);
    return stamp;
}

// "x.sav" keeps its copy as "x.bak"; any other name gets ".bak" added.
std::string BackupPath(const std::string &path)
{
    const std::string ending = ".sav";
    if (path.size() >= ending.size() && path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
        return path.substr(0, path.size() - ending.size()) + ".bak";
    return path + ".bak";
}

// Whether the file is a whole save as this game wrote it: its check line
// holds, or (a file of an earlier build, without one) its lines are a whole
// save. Only such a file may become the backup.
bool IsGoodSave(const std::string &path)
{
    bool hasCheck = false;
    const bool holds = save::CheckLineHolds(path, hasCheck);
    if (hasCheck)
        return holds;
    save::FileBytes file;
    if (!save::ReadFileBytes(path, file))
        return false;
    save::SaveLines split;
    save::SplitSaveLines(StripBom(file.View()), split);
    return save::CheckSaveLines(split).empty();
}

// The file about to be replaced becomes the backup without a copy: a second
// name for it (a hard link) is renamed to the backup's name, and the new file
// then takes the first name. Where the folder cannot hold links, it is copied.
// False, with the reason, when neither works: the save must not go on.
bool KeepBackup(const std::string &path, std::string &why)
{
    const std::string backup = BackupPath(path), link = backup + ".tmp";
    if (why = NotAFileToWrite(backup); !why.empty())
        return false;
    std::error_code ec;
    // A save killed after the backup took the file's second name and before
    // the new file took the first: both names are the last save already.
    if (std::filesystem::equivalent(path, backup, ec))
        return true;
    std::filesystem::remove(link, ec);
    std::filesystem::create_hard_link(path, link, ec);
    if (!ec) {
        std::filesystem::rename(link, backup, ec);
        // Renaming a name onto another name of the same file does nothing
        // and leaves both: the second name goes.
        std::error_code gone;
        std::filesystem::remove(link, gone);
        if (!ec)
            return true;
    }
    ec.clear();
    if (std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec) && !ec)
        return true;
    why = ec ? ec.message() : "it could not be copied";
    return false;
}

// The file a save replaces: the one a link to a file leads to (the link
// stays a link), else the path itself.
std::string FollowedPath(const std::string &path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
        return path;
    const std::filesystem::path target = std::filesystem::canonical(path, ec);
    return ec ? path : target.string();
}

bool EndsWith(const std::string &text, std::string_view ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// The pieces of a save that a kill left in the folder: a file being written
// (".sav.tmp") and a backup's second name (".bak.tmp").
void ClearLeftovers(const std::string &folder)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if ((EndsWith(name, ".sav.tmp") || EndsWith(name, ".bak.tmp")) && it->is_regular_file(kind))
            std::filesystem::remove(it->path(), kind);
    }
}

void WriteSections(save::SaveOut &out, bool showProgress)
{
    save::WriteGeneralBlock(out);
    if (showProgress)
        FE().PumpSkillProgress(4);
    for (const save::Section &section : save::Sections()) {
        if (section.heading)
            out.Line(section.heading);
        section.write(out, section.tag);
        if (!showProgress)
            continue;
        if (section.progress > 0)
            FE().PumpSkillProgress(section.progress);
        if (section.progress == 44)  // the grounds close the first half
            FE().PumpSkillProgress(48);
    }
    // The last line of the save proper: a file without it was cut short.
    out.Line("EndSaveGame");
    out.Flush();
}
}  // namespace

std::string SaveFilePath(const std::string &name)
{
    if (Trim(name).empty())
        return "";
    const std::string stamp = saveByDate == 1 ? DateStamp() : "";
    return savelocation + "Save/" + SafeFileName(name + stamp) + ".sav";
}

bool SaveGameTo(const std::string &path, bool keepBackup, std::string *message)
{
    return SaveGameInLayout(path, save::kSaveVersion, keepBackup, message);
}

namespace {
// The save SaveGame and SaveGameTo share; `inSaveFolder` picks the words of
// the failure messages.
bool WriteSave(const std::string &given, int version, bool keepBackup, std::string *message, uint64_t maxBytes,
               bool inSaveFolder)
{
    if (const std::string why = NotAFileToWrite(given); !why.empty())
        return Fail(SaveTargetRefused(given, why), message);
    const std::string path = FollowedPath(given);
    const std::string temp = path + ".tmp";
    std::error_code ec;
    std::filesystem::remove(BackupPath(path) + ".tmp", ec);
    // A file being written is opened afresh: a link left in its place is
    // not followed, and a pipe or a device there is not written into (a
    // folder there fails to open, and says so).
    const auto tempKind = std::filesystem::symlink_status(temp, ec);
    if (std::filesystem::is_symlink(tempKind))
        std::filesystem::remove(temp, ec);
    else if (std::filesystem::exists(tempKind) && !std::filesystem::is_regular_file(tempKind) &&
             !std::filesystem::is_directory(tempKind))
        return Fail(SaveTargetRefused(temp, NotAFileToWrite(temp)), message);
    const bool hadSave = FileExists(path);
    // Whether the file being replaced may become the backup is found on a
    // thread of its own while the new file is made.
    std::future<bool> oldIsGood;
    if (keepBackup && hadSave)
        oldIsGood = std::async(std::launch::async, [path] { return IsGoodSave(path); });
    bool written = false;
    int error = 0;
    uint64_t tooBig = 0;  // the size of a file the reader would refuse
    {
        errno = 0;
        TextWriter writer(temp);
        if (!writer.IsOpen())
            return Fail(SaveWriteFailure(errno, given, inSaveFolder, hadSave), message);
        save::SaveOut out(writer, version);
        const uint64_t checkBytes =
            version >= save::kCheckedLayout ? save::CheckLineText(version, std::string(16, '0')).size() : 0;
        out.LimitTo(maxBytes > checkBytes ? maxBytes - checkBytes : 0);
        WriteSections(out, true);
        if (out.Overflowed()) {
            tooBig = out.Bytes() + checkBytes;
        } else {
            if (version >= save::kCheckedLayout)
                writer.Write(save::CheckLineText(version, out.CheckHex()));
            errno = 0;
            written = writer.Sync() && writer.Close();
            error = errno;
        }
    }
    if (tooBig > 0) {
        // A file the game could not load back would lose the career on the
        // next load: the last save stays instead.
        std::filesystem::remove(temp, ec);
        return Fail(SaveTooLong(given, inSaveFolder, tooBig, maxBytes, hadSave), message);
    }
    if (!written) {
        std::filesystem::remove(temp, ec);
        return Fail(SaveWriteFailure(error ? error : ENOSPC, given, inSaveFolder, hadSave), message);
    }
    // The backup is the last good save: a damaged file never replaces it.
    if (oldIsGood.valid() && oldIsGood.get() && FileExists(path)) {
        std::string why;
        if (!KeepBackup(path, why)) {
            std::filesystem::remove(temp, ec);
            return Fail("The game could not keep a copy of the last save as " + BackupPath(path) + " (" + why +
                            "), so nothing was saved: the last save is as it was.",
                        message);
        }
    }
    // Looked at again: something other than a file may have taken the
    // name while the save was made, and the rename would replace it.
    if (const std::string why = NotAFileToWrite(path); !why.empty()) {
        std::filesystem::remove(temp, ec);
        return Fail(SaveTargetRefused(given, why), message);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        std::filesystem::remove(temp, ec);
        return Fail(SaveWriteFailure(error, given, inSaveFolder, hadSave), message);
    }
    return true;
}
}  // namespace

bool SaveGameInLayout(const std::string &path, int version, bool keepBackup, std::string *message,
                      uint64_t maxBytes)
{
    return WriteSave(path, version, keepBackup, message, maxBytes, false);
}

std::string SaveGameText()
{
    save::SaveOut out(save::kSaveVersion);
    WriteSections(out, false);
    std::string text = std::move(out.Text());
    text += save::CheckLineText(save::kSaveVersion, save::ChunkedHashHex(text));
    return text;
}

bool SaveGame(const std::string &name, std::string *message)
{
    std::string path = SaveFilePath(name);
    if (path.empty())
        return Fail("The game has no name, so it cannot be saved.", message);
    if (saveByDate == 0 && !Loaded().path.empty() && name == Loaded().name)
        path = Loaded().path;
    // Only the game's own Save folder is swept; a file loaded from elsewhere
    // clears just its own pieces (SaveGameTo).
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    const std::filesystem::path saveFolder(savelocation + "Save");
    const bool swept = std::filesystem::equivalent(folder, saveFolder, ec);
    if (swept)
        ClearLeftovers(folder.string());
    // A Save folder that is missing is still the one the messages name.
    const bool inSaveFolder = swept || folder == saveFolder;
    return WriteSave(path, save::kSaveVersion, saveByDate == 0, message, kMaxSaveFileBytes, inSaveFolder);
}

void RememberLoadedFile(const std::string &path, const std::string &name) { Loaded() = {path, name}; }

void ForgetLoadedFile() { Loaded() = {}; }

std::string LoadedFilePath() { return Loaded().path; }

void InstallAutosave()
{
    // An unnamed game (a custom game may have no name) is not autosaved.
    SetAutosaveHook([] {
        if (!gamename.empty())
            SaveGame(gamename);
    });
}
