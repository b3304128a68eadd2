#pragma once
// The offscreen shell of a screen benchmark, started on a scratch settings
// folder, with a fresh world about to be made from the 2020 scenario under
// fixed seeds. False when the shell could not start.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "shell/app.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <filesystem>
#include <string>

inline bool StartBenchShell(shell::Shell &shell, const std::string &scratchName)
{
    namespace fs = std::filesystem;
    // The shell finds its pictures in GameMedia/ beside it: the sources' folder.
    fs::current_path(KALLENDRA_SOURCE_DIR);
    const fs::path scratch = fs::temp_directory_path() / scratchName;
    fs::create_directories(scratch / "Settings");
    shell::ShellOptions options;
    options.offscreen = true;
    options.settingsPath = (scratch / "Settings" / "Settings.txt").string();
    options.documentsFolder = (scratch / "Documents").string();
    options.fatalEndsProgram = false;
    if (!shell.StartUp(options))
        return false;
    RegisterGameBuiltinFiles();
    ResetToProgramStart();
    SeedRand(20);
    SeedCRand(1);
    SetDataRoot((fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia" / "Data").string());
    loaddirectory = "2020";
    currentYear = ReadScenarioYear("2020", 2020);
    autoSave = 0;
    return true;
}
