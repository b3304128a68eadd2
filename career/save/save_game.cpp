#include "career/save/save_game.h"

#include "career/save/check_save.h"
#include "career/save/general_block.h"
#include "career/save/known_saves.h"
#include "career/save/save_check.h"
#include "career/save/save_file_bytes.h"
#include "career/save/save_io.h"
#include "career/save/save_lines.h"
#include "career/save/save_messages.h"
#include "career/save/save_target.h"
#include "career/save/saved_values_check.h"
#include "career/save/sections.h"
#include "career/save/world_places.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/text.h"
#include "common/text_file.h"
#include "season/calendar/autosave_hook.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <future>
#include <system_error>
#include <utility>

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

// Off while a caller that says a failure itself saves.
bool &FailuresShown()
{
    static bool shown = true;
    return shown;
}

bool Fail(const std::string &text, std::string *message)
{
    if (FailuresShown())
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


// "" when the file would load: the load's whole check takes it (its size,
// text, blocks, check line, values and world). Else why not, as the load says
// it. Only a file that would load may become the backup. `known`: the file is
// one this program checked whole and it has not changed since
// (known_saves.h): its bytes are checked against its check line alone.
std::string WhyNotGoodSave(const std::string &path, bool known)
{
    const save::FileIdentity file = save::IdentityOf(path);
    if (file.known)
        if (std::string why = save::SizeProblem(file.size); !why.empty())
            return why;
    if (known) {
        bool hasCheck = false;
        const bool holds = save::CheckLineHolds(path, hasCheck);
        if (hasCheck)
            return holds ? "" : "the file was changed or damaged after the game saved it";
    }
    return save::WhyFileWouldNotLoad(path);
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
// A second name of the file `path` names now (a hard link, which keeps the
// file whatever takes `path` afterwards), else a copy of it; "" when neither
// can be made.
std::string TakeHoldOf(const std::string &path)
{
    std::string piece;
    if (!save::CreatePiece(path, piece))
        return "";
    std::error_code ec;
    std::filesystem::remove(piece, ec);
    std::filesystem::create_hard_link(path, piece, ec);
    if (!ec)
        return piece;
    // A folder that cannot hold links: a copy, made under the piece's name.
    ec.clear();
    if (!save::CreatePiece(path, piece))
        return "";
    if (std::filesystem::copy_file(path, piece, std::filesystem::copy_options::overwrite_existing, ec) && !ec)
        return piece;
    std::filesystem::remove(piece, ec);
    return "";
}

// The last save, taken when the save began: a second name of that file, and
// on a thread of its own whether it would load (the only kind that may
// become the backup), found while the new file is made.
struct OldSave {
    std::string held;
    std::future<std::string> whyNot;
    bool checkAll = true;  // false: measuring the save without its checks
    void Take(const std::string &path)
    {
        // Known before the second name is made (which changes the file's
        // change time).
        const bool known = !checkAll || save::IsCheckedSave(path);
        held = TakeHoldOf(path);
        if (!held.empty())
            whyNot = std::async(std::launch::async, [file = held, known] { return WhyNotGoodSave(file, known); });
    }
    ~OldSave() { Drop(); }
    void Drop()
    {
        if (whyNot.valid())
            whyNot.wait();
        std::error_code ec;
        if (!held.empty())
            std::filesystem::remove(held, ec);
        held.clear();
    }
};

// Under the folder's lock, just before the new file takes the name: the file
// that really stands at `path` now becomes the backup when it would load
// (taken from `old` when it is still the one the save began with). A file
// that would not is not kept, so the backup stays the last good save, and
// `note` says so. False, with the reason, when a good save could not be
// kept: the save must stop.
bool KeepBackup(const std::string &path, OldSave &old, std::string &why, std::string &note)
{
    const std::string backup = save::BackupPath(path);
    std::error_code ec;
    if (!FileExists(path))
        return true;  // nothing to keep
    // A save killed after the backup took the file's second name and before
    // the new file took the first: both names are the last save already.
    if (std::filesystem::equivalent(path, backup, ec))
        return true;
    std::string held, whyNot;
    if (!old.held.empty() && std::filesystem::equivalent(path, old.held, ec)) {
        whyNot = old.whyNot.get();
        held = old.held;
        old.held.clear();
    } else {
        // Another save replaced the file meanwhile: that one is the last save.
        held = TakeHoldOf(path);
        if (held.empty()) {
            why = "it could not be copied";
            return false;
        }
        whyNot = WhyNotGoodSave(held, false);
    }
    if (!whyNot.empty())
        note = SaveReplacedUnloadable(path, whyNot, FileExists(backup));
    if (whyNot.empty()) {
        if (why = NotAFileToWrite(backup); why.empty())
            why = save::NotASaveToReplace(backup);
        if (why.empty()) {
            std::filesystem::rename(held, backup, ec);
            if (ec)
                why = ec.message();
        }
    }
    // Renaming a name onto another name of the same file does nothing and
    // leaves both: the second name goes in every case.
    std::error_code gone;
    std::filesystem::remove(held, gone);
    return why.empty();
}

// The save SaveGame and SaveGameTo share; `inSaveFolder` picks the words of
// the failure messages.
bool WriteSave(const std::string &given, int version, bool keepBackup, std::string *message, uint64_t maxBytes,
               bool inSaveFolder, save::Checks checks = save::Checks::kAll)
{
    const bool checkAll = checks == save::Checks::kAll;
    if (const std::string why = NotAFileToWrite(given); !why.empty())
        return Fail(SaveTargetRefused(given, why), message);
    const std::string path = FollowedPath(given);
    if (const std::string why = save::NotASaveToReplace(path); !why.empty())
        return Fail(SaveTargetRefused(given, why), message);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    save::ClearLeftovers(folder.empty() ? "." : folder.string(), path);
    const bool hadSave = FileExists(path);
    // A save over a read-only save stays read-only (and the like).
    std::error_code ec;
    const auto oldMode = hadSave ? std::filesystem::status(path, ec).permissions() : std::filesystem::perms::unknown;
    // The new file is written under a name of this save's own: another save
    // of the same file at the same time writes its own.
    std::string temp;
    errno = 0;
    if (!save::CreatePiece(path, temp))
        return Fail(SaveWriteFailure(errno, given, inSaveFolder, hadSave), message);
    OldSave old;
    old.checkAll = checkAll;
    if (keepBackup && hadSave)
        old.Take(path);
    bool written = false;
    int error = 0;
    uint64_t tooBig = 0;  // the size of a file the reader would refuse
    // A file this computer could not load is not written either.
    const uint64_t most = std::min(maxBytes, save::LoadableBytes());
    // Every line written is held to what the load holds it to as it is made,
    // and the world its records make to the load's check of the world: a
    // save the game could not load back never replaces the last one.
    save::SavedValuesCheck values;
    std::string fault;
    {
        errno = 0;
        TextWriter writer(temp);
        if (!writer.IsOpen()) {
            const int openError = errno;
            std::filesystem::remove(temp, ec);
            return Fail(SaveWriteFailure(openError, given, inSaveFolder, hadSave), message);
        }
        save::SaveOut out(writer, version);
        const uint64_t checkBytes =
            version >= save::kCheckedLayout ? save::CheckLineText(version, std::string(16, '0')).size() : 0;
        out.LimitTo(most > checkBytes ? most - checkBytes : 0);
        if (checkAll)
            out.CheckWith(&values);
        WriteSections(out, true);
        if (out.Overflowed())
            tooBig = out.Bytes() + checkBytes;
        else if (checkAll)
            fault = values.WorldFault(save::FilePlaces(temp));
        if (tooBig == 0 && fault.empty()) {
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
        if (tooBig > maxBytes)
            return Fail(SaveTooLong(given, inSaveFolder, tooBig, maxBytes, hadSave), message);
        return Fail(SaveTooBigToLoad(given, inSaveFolder, save::SizeProblem(tooBig), hadSave), message);
    }
    if (!fault.empty()) {
        std::filesystem::remove(temp, ec);
        const std::string backup = save::BackupPath(path);
        const std::string text =
            SaveValueRefused(given, inSaveFolder, fault, hadSave, keepBackup && FileExists(backup) ? backup : "");
        Fail(text, message);
#ifndef NDEBUG
        // A rule of the game that writes a value the load refuses breaks
        // the tests and a debug build at once.
        throw save::ValueRefused(text);
#endif
        return false;
    }
    if (!written) {
        std::filesystem::remove(temp, ec);
        return Fail(SaveWriteBroken(error ? error : ENOSPC, given, inSaveFolder, hadSave), message);
    }
    if (oldMode != std::filesystem::perms::unknown)
        std::filesystem::permissions(temp, oldMode, ec);
    // One save at a time takes the backup and the name.
    const save::FolderLock lock(folder.string());
    std::string note;  // the file replaced would not load and was not kept
    if (keepBackup) {
        std::string why;
        if (!KeepBackup(path, old, why, note)) {
            std::filesystem::remove(temp, ec);
            return Fail("The game could not keep a copy of the last save as " + save::BackupPath(path) + " (" + why +
                            "), so nothing was saved: the last save is as it was.",
                        message);
        }
    }
    old.Drop();
    // Looked at again: something else may have taken the name while the
    // save was made, and the rename would replace it.
    std::string why = NotAFileToWrite(path);
    if (why.empty())
        why = save::NotASaveToReplace(path);
    if (!why.empty()) {
        std::filesystem::remove(temp, ec);
        return Fail(SaveTargetRefused(given, why), message);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = errno;
        std::filesystem::remove(temp, ec);
        return Fail(SaveRenameFailure(error, given, temp, hadSave || FileExists(path)), message);
    }
    // The file as it stands now passed the load's whole check.
    if (checkAll)
        save::NoteCheckedSave(save::IdentityOf(path));
    if (!note.empty()) {
        FE().Message(note);
        if (message)
            *message = note;
    }
    return true;
}
}  // namespace

SaveTargetInTheWay SaveTargetBlocked(const std::string &path)
{
    if (std::string why = NotAFileToWrite(path); !why.empty())
        return {path, std::move(why)};
    const std::string followed = FollowedPath(path);
    if (std::string why = save::NotASaveToReplace(followed); !why.empty())
        return {path, std::move(why)};
    const std::string backup = save::BackupPath(followed);
    std::string why = NotAFileToWrite(backup);
    if (why.empty())
        why = save::NotASaveToReplace(backup);
    if (!why.empty())
        return {backup, std::move(why), true};
    return {};
}

std::string SaveTargetProblem(const std::string &path)
{
    if (const SaveTargetInTheWay blocked = SaveTargetBlocked(path); !blocked.file.empty())
        return blocked.backup ? "The game could not keep a copy of the last save as " + blocked.file + " (" +
                                    blocked.why + "), so nothing would be saved."
                              : SaveTargetRefused(path, blocked.why);
    const std::string followed = FollowedPath(path);
    const bool hadSave = FileExists(followed);
    // The folder is asked for a piece under the name the save would use.
    std::string piece;
    errno = 0;
    if (!save::CreatePiece(followed, piece))
        return SaveWriteFailure(errno, path, false, hadSave);
    std::error_code ec;
    std::filesystem::remove(piece, ec);
    return "";
}

bool SaveGameInLayout(const std::string &path, int version, bool keepBackup, std::string *message,
                      uint64_t maxBytes, save::Checks checks)
{
    return WriteSave(path, version, keepBackup, message, maxBytes, false, checks);
}

std::string SaveGameText()
{
    save::SaveOut out(save::kSaveVersion);
    WriteSections(out, false);
    std::string text = std::move(out.Text());
    text += save::CheckLineText(save::kSaveVersion, save::ChunkedHashHex(text));
    return text;
}

std::string SavedValuesFault(save::CheckRoom *room)
{
    save::SaveOut out(save::kSaveVersion);
    save::SavedValuesCheck values;
    out.CheckWith(&values);
    if (room) {
        out.Text() = std::move(room->text);
        out.GiveRoom(std::move(room->parts));
    }
    WriteSections(out, false);
    std::string fault = values.WorldFault(save::TextPlaces(out.Text()));
    if (room) {
        room->text = std::move(out.Text());
        room->text.clear();
        room->parts = out.TakeAllRoom();
    }
    return fault;
}

bool SaveGame(const std::string &name, std::string *message, SaveFailureShown shown)
{
    struct ShownWhileSaving {
        bool before = FailuresShown();
        ~ShownWhileSaving() { FailuresShown() = before; }
    } restore;
    FailuresShown() = shown == SaveFailureShown::kInABox;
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
        save::ClearLeftovers(folder.string());
    // A Save folder that is missing is still the one the messages name.
    const bool inSaveFolder = swept || folder == saveFolder;
    return WriteSave(path, save::kSaveVersion, saveByDate == 0, message, kMaxSaveFileBytes, inSaveFolder);
}

save::WorldFacts save::WrittenFacts(std::string &text)
{
    SaveOut out(kSaveVersion);
    SavedValuesCheck values;
    out.CheckWith(&values);
    WriteSections(out, false);
    text = std::move(out.Text());
    text += CheckLineText(kSaveVersion, ChunkedHashHex(text));
    WorldFacts facts = values.Facts();
    AddWhatRelinkingMakes(facts);
    return facts;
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
