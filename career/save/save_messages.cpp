/*
 * Turns the outcome of a save into the sentences the player reads: nothing here writes, prints or
 * changes a file. The caller passes the facts in, such as an errno value, a reason worded
 * elsewhere and whether an earlier save exists, and gets one finished string back. Two flags shape
 * most texts: inSaveFolder decides whether the path is named, and hadSave decides what is promised
 * about the last save. Small helpers hold the wording that several messages share.
 */
#include "career/save/save_messages.h"

#include "career/save/save_target.h"
#include "common/text_file.h"
#include "world/records/game_state.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {
// Nothing is put between the two parts, so a separator has to be at the end of savelocation
// already.
std::string SaveFolderText() { return savelocation + "Save folder"; }

// A whole sentence with its own full stop: callers end theirs with ". " before adding it.
std::string WhatIsLeft(bool hadSave) { return hadSave ? "The last save was kept." : "Nothing was saved."; }

// The system's words for an error, to follow a colon.
std::string SystemWords(int error)
{
    std::string words = std::strerror(error);
    // Only the first letter changes: "Permission denied" becomes "permission denied". The cast to
    // unsigned char is needed because tolower is undefined for a negative char.
    if (!words.empty())
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}
}  // namespace

namespace {
// Why a file of the caller's choosing could not be made.
std::string ChosenFileFailureWords(int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return "the file name is too long";
    // A used-up quota (EDQUOT) stops the write just as a full disk does, so both read the same.
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    // While a file is being created, ENOENT speaks of the folder on its path, not of the file
    // itself.
    case ENOENT:
    case ENOTDIR:
        return "its folder does not exist";
    default:
        return SystemWords(error);
    }
}

bool SaveDiskIsFull(int error) { return error == ENOSPC || error == EDQUOT; }

std::string SaveDiskFullText(bool hadSave)
{
    return "The game could not write its save file: the disk holding the " + SaveFolderText() + " is full. " +
           WhatIsLeft(hadSave);
}
}  // namespace

std::string SaveWriteFailure(int error, const std::string &path, bool inSaveFolder, bool hadSave)
{
    if (!inSaveFolder)
        return "The game could not write the save file " + path + ": " + ChosenFileFailureWords(error) + ". " +
               WhatIsLeft(hadSave);
    // A full disk at the file's making is a failure to open it like any other.
    const std::string text = "The game could not write a save file to the " + SaveFolderText() +
                             ". Check to make sure it exists and that you have permissions to write to this folder.";
    // EACCES, for example, gets the extra sentence, while ENOSPC gets the text alone. hadSave
    // plays no part for the Save folder.
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
        return text + " You should still be able to continue your game, but you will not be able to save.";
    default:
        return text;
    }
}

std::string SaveWriteBroken(int error, const std::string &path, bool inSaveFolder, bool hadSave)
{
    // Tested before the general text, so that a full disk is named plainly and not in the system's
    // words.
    if (SaveDiskIsFull(error))
        return inSaveFolder ? SaveDiskFullText(hadSave)
                            : "The game could not write the save file " + path + ": the disk is full. " +
                                  WhatIsLeft(hadSave);
    return "The game could not write the save file " + path + " to its end: " + SystemWords(error) + ". " +
           WhatIsLeft(hadSave);
}

std::string SaveRenameFailure(int error, const std::string &path, const std::string &piece, bool hadSave)
{
    return "The game wrote its save to " + piece + " but could not rename it to " + path + ": " +
           SystemWords(error) + ". " + WhatIsLeft(hadSave);
}

std::string SaveTargetRefused(const std::string &path, const std::string &why)
{
    // The full stop is added here, so `why` comes without one.
    return "The game could not save to " + path + ": " + why + ". Nothing was written.";
}

std::string SaveTooLong(const std::string &path, bool inSaveFolder, uint64_t bytes, uint64_t most, bool hadSave)
{
    const auto [size, mostText] = SizeTexts(bytes, most);
    return (inSaveFolder ? std::string("The game could not save") : "The game could not save to " + path) +
           ": the save would be " + size + ", more than the game can load back (at most " + mostText +
           "), so nothing was saved" + (hadSave ? ": the last save is as it was." : ".");
}

std::string SaveTooBigToLoad(const std::string &path, bool inSaveFolder, const std::string &why, bool hadSave)
{
    std::string reason = why;
    // The 12 is the length of "the file is " and must change with it. "the file is too big"
    // becomes "the save would be too big", as no file was written; a reason that opens otherwise
    // stays as it is.
    if (reason.starts_with("the file is "))
        reason.replace(0, 12, "the save would be ");
    return (inSaveFolder ? std::string("The game could not save") : "The game could not save to " + path) +
           ": this computer could not load it back (" + reason + "), so nothing was saved" +
           (hadSave ? ": the last save is as it was." : ".");
}

std::string SaveValueRefused(const std::string &path, bool inSaveFolder, const std::string &fault, bool hadSave,
                             const std::string &backup)
{
    std::string left = "Nothing was written";
    // The backup is mentioned only beside a last save: with hadSave false, a backup name passed in
    // is ignored.
    if (hadSave && !backup.empty())
        left += ": the last save and its backup " + backup + " are as they were.";
    else if (hadSave)
        left += ": the last save is as it was.";
    else
        left += ".";
    // A fault of the whole file names no line.
    const std::string where = fault.starts_with("line ") ? ", at its " + fault : ": " + fault;
    return (inSaveFolder ? std::string("The game could not save") : "The game could not save to " + path) +
           ": the game could not load the save back" + where + " " + left;
}

std::string SaveReplacedUnloadable(const std::string &path, const std::string &why, bool hadBackup)
{
    const std::string backup = save::BackupPath(path);
    const std::string reason = why.ends_with('.') ? why.substr(0, why.size() - 1) : why;
    return "The game was saved to " + path + ". The file it replaced would not have loaded (" + reason +
           "), so it was not kept as " + backup +
           (hadBackup ? ": the backup is as it was." : ": there is no backup.");
}
