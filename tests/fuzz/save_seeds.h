#pragma once
// The save fuzz target's seeds, written by the game itself: the tiny test
// world with fixed seeds, played to a day, saved in every layout the reader
// takes. The fuzz build writes them before a run (save_seeds_main.cpp), so
// they follow the writer whatever it becomes; the career tests load each and
// play it on.
#include <filesystem>
#include <string>
#include <vector>

#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/save_check.h"
#include "career/save/save_game.h"
#include "career/save/save_io.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

namespace fuzzing {

struct SaveSeed {
    std::string name;
    std::string text;
};

// The file without its check and version lines: the keyed layout as a file of
// another program has it. The check would refuse every mutation of the file
// this game writes, so that seed keeps the fuzzer at the door.
inline std::string WithoutCheck(const std::string &text)
{
    std::string out;
    for (const std::string &line : SplitLines(text))
        if (!line.starts_with(save::kCheckKey) && !line.starts_with("saveversion\t"))
            out += line + "\r\n";
    return out;
}

// The tiny test world of the source tree `source` played `days` days, with
// the user's coach at club 1, saved through `folder` in the layout
// written now (checked, and keyed without the check) and in the older compact
// one. Empty when the world cannot be made or saved.
inline std::vector<SaveSeed> MakeSaveSeeds(const std::string &source, const std::filesystem::path &folder, int days)
{
    RegisterGameBuiltinFiles();
    ResetToProgramStart();
    SetDataRoot(source + "/GameMedia/Data");
    SetScenarioRoot(source + "/tests/fixtures");
    SeedRand(2024);
    SeedCRand(1);
    NewGameOptions options;
    options.gameName = "Seed";
    options.scenario = "tiny";
    options.clubId = 1;
    std::vector<SaveSeed> seeds;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (BeginNewGame(options).empty()) {
        autoSave = 0;
        HeadlessRun run;
        const std::string day = "day" + std::to_string(days);
        const std::string path = (folder / (day + ".probe")).string();
        std::string text, compact;
        if (run.AdvanceDays(days) && SaveGameTo(path, false) && ReadWholeFile(path, text) &&
            SaveGameInLayout(path, save::kCompactLayout, false) && ReadWholeFile(path, compact)) {
            seeds.push_back({day + "_checked.sav", text});
            seeds.push_back({day + "_keyed.sav", WithoutCheck(text)});
            seeds.push_back({day + "_compact.sav", compact});
        }
        std::filesystem::remove(path, ec);
    }
    ResetToProgramStart();
    SetScenarioRoot("");
    SetDataRoot("");
    return seeds;
}

}  // namespace fuzzing
