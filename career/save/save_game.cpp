#include "career/save/save_game.h"

#include "career/save/general_block.h"
#include "career/save/save_io.h"
#include "career/save/sections.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/text.h"
#include "season/calendar/autosave_hook.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {
std::string CannotWrite()
{
    return "The game could not write a save file to the " + savelocation +
           "Save folder. Check to make sure it exists and that you have permissions to write to this folder.";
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

// The file about to be replaced becomes the backup without a copy: a second
// name for it (a hard link) is renamed to the backup's name, and the new file
// then takes the first name. Where the folder cannot hold links, it is copied.
void KeepBackup(const std::string &path)
{
    const std::string backup = BackupPath(path), link = backup + ".tmp";
    std::error_code ec;
    std::filesystem::remove(link, ec);
    std::filesystem::create_hard_link(path, link, ec);
    if (!ec) {
        std::filesystem::rename(link, backup, ec);
        if (!ec)
            return;
        std::filesystem::remove(link, ec);
    }
    std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
}

void WriteSections(save::SaveOut &out)
{
    save::WriteGeneralBlock(out);
    FE().PumpSkillProgress(4);
    for (const save::Section &section : save::Sections()) {
        if (section.heading)
            out.Line(section.heading);
        section.write(out, section.tag);
        if (section.progress > 0)
            FE().PumpSkillProgress(section.progress);
        if (section.progress == 44)  // the grounds close the first half
            FE().PumpSkillProgress(48);
    }
    // The last line: a file without it was cut short.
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

bool SaveGameInLayout(const std::string &path, int version, bool keepBackup, std::string *message)
{
    const std::string temp = path + ".tmp";
    bool written = false;
    {
        TextWriter writer(temp);
        if (!writer.IsOpen())
            return Fail(CannotWrite(), message);
        save::SaveOut out(writer, version);
        WriteSections(out);
        written = writer.Sync() && writer.Close();
    }
    std::error_code ec;
    if (!written) {
        std::filesystem::remove(temp, ec);
        return Fail(CannotWrite() + " The disk may be full; the last save was kept.", message);
    }
    if (keepBackup && FileExists(path))
        KeepBackup(path);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        return Fail(CannotWrite(), message);
    }
    return true;
}

bool SaveGame(const std::string &name, std::string *message)
{
    const std::string path = SaveFilePath(name);
    if (path.empty())
        return Fail("The game has no name, so it cannot be saved.", message);
    return SaveGameTo(path, saveByDate == 0, message);
}

void InstallAutosave()
{
    // An unnamed game (a custom game may have no name) is not autosaved.
    SetAutosaveHook([] {
        if (!gamename.empty())
            SaveGame(gamename);
    });
}
