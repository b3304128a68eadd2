#pragma once
// One fuzz input through the save reader: the bytes are a save file's text.
// The reader checks it, and a file it takes is built into a world, linked and
// played on a few days, so that a value the reader let through and the
// simulation cannot take is found too; the world is then saved and must load
// again (a save the game cannot read back loses the career). Shared by the
// libFuzzer target and the seeded short run kept in ctest.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "career/clear_all.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/records/game_state.h"

namespace fuzzing {

// Where a world the reader took is saved again.
inline std::string SaveAgainPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("kallendra_save_fuzz_" + std::to_string(getpid()) + ".sav"))
            .string();
    return path;
}

inline void FeedSaveReader(const uint8_t *data, size_t size)
{
    ResetToProgramStart();
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::string message;
    // The tables that belong to no game are not read: the run has no data folder.
    if (LoadGameText(text, "fuzz.sav", &message, false)) {
        autoSave = 0;  // a fuzzed world is never written over a save
        HeadlessRun run;
        run.AdvanceDays(3);
        std::string again;
        const bool saved = SaveGameTo(SaveAgainPath(), false, &message) && ReadWholeFile(SaveAgainPath(), again);
        ResetToProgramStart();  // as a program started anew reads it
        if (saved && !LoadGameText(again, "again.sav", &message, false)) {
            std::fprintf(stderr, "%s\n", message.c_str());
            __builtin_trap();
        }
    }
    ResetToProgramStart();
}

}  // namespace fuzzing
