#include "career/save/save_messages.h"

#include "common/text_file.h"
#include "world/records/game_state.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {
std::string SaveFolderText() { return savelocation + "Save folder"; }

std::string WhatIsLeft(bool hadSave) { return hadSave ? "The last save was kept." : "Nothing was saved."; }

// The system's words for an error, to follow a colon.
std::string SystemWords(int error)
{
    std::string words = std::strerror(error);
    if (!words.empty())
        words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}
}  // namespace

std::string SaveWriteFailure(int error, const std::string &path, bool inSaveFolder, bool hadSave)
{
    if (!inSaveFolder) {
        std::string why;
        switch (error) {
        case ENAMETOOLONG:
            why = "the file name is too long";
            break;
        case ENOSPC:
        case EDQUOT:
            why = "the disk is full";
            break;
        case ENOENT:
        case ENOTDIR:
            why = "its folder does not exist";
            break;
        default:
            why = SystemWords(error);
        }
        return "The game could not write the save file " + path + ": " + why + ". " + WhatIsLeft(hadSave);
    }
    switch (error) {
    case ENAMETOOLONG:
        return "The game could not write its save file: the file name is too long for the " + SaveFolderText() +
               ". Choose a shorter game name.";
    case ENOSPC:
    case EDQUOT:
        return "The game could not write its save file: the disk holding the " + SaveFolderText() + " is full. " +
               WhatIsLeft(hadSave);
    case ENOENT:
    case ENOTDIR:
        return "The game could not write a save file: the " + SaveFolderText() + " does not exist.";
    default:
        return "The game could not write a save file to the " + SaveFolderText() +
               ". Check to make sure it exists and that you have permissions to write to this folder.";
    }
}

std::string SaveTargetRefused(const std::string &path, const std::string &why)
{
    return "The game could not save to " + path + ": " + why + ". Nothing was written.";
}

std::string SaveTooLong(const std::string &path, bool inSaveFolder, uint64_t bytes, uint64_t most, bool hadSave)
{
    return (inSaveFolder ? std::string("The game could not save") : "The game could not save to " + path) +
           ": the save would be " + SizeText(bytes) + ", more than the game can load back (at most " + SizeText(most) +
           "), so nothing was saved" + (hadSave ? ": the last save is as it was." : ".");
}
