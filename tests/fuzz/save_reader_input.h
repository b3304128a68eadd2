#pragma once
// One fuzz input through the save reader: the bytes are a save file's text.
// The reader checks it, and a file it takes is built into a world, linked,
// saved again and played on a few days, so that a value the reader let
// through and the simulation cannot take is found too. Shared by the libFuzzer target and the seeded short run
// kept in ctest.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "career/clear_all.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "season/calendar/headless_run.h"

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
        SaveGameTo(SaveAgainPath(), false, &message);
        HeadlessRun run;
        run.AdvanceDays(3);
    }
    ResetToProgramStart();
}

}  // namespace fuzzing
