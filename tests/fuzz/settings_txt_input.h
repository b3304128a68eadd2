#pragma once
// One fuzz input as "Settings/Settings.txt": start-up reads it against a
// display of two modes, every value must come out within its bounds, and
// what the resolution dialog would write back must read the same. Shared by
// the libFuzzer target and the seeded run kept in ctest.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "common/text.h"
#include "shell/settings.h"

namespace fuzzing {

inline const std::filesystem::path &SettingsTxtScratch()
{
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kallendra_fuzz_settings_txt_" + std::to_string(getpid()));
    return root;
}

inline bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

inline void FeedSettingsTxt(const uint8_t *data, size_t size)
{
    std::error_code ec;
    std::filesystem::create_directories(SettingsTxtScratch(), ec);
    const std::string path = (SettingsTxtScratch() / "Settings.txt").string();
    {
        TextWriter out(path);
        out.Write(std::string(reinterpret_cast<const char *>(data), size));
        out.Close();
    }
    const std::vector<platform::DisplayMode> modes = {{1920, 1080}, {2560, 1440}};
    const shell::StartupSettings s = shell::ReadStartupSettings(path, modes, "/docs");
    const bool bounded = Within(s.guiWidth, 600, 99999) && Within(s.guiHeight, 480, 99999) &&
                         Within(s.windowWidth, 600, 2560) && Within(s.windowHeight, 480, 1440) &&
                         !s.savelocation.empty() && s.savelocation.back() == '/' &&
                         s.defaultBackgroundColour.size() == 7 && s.defaultBackgroundColour[0] == '#';
    if (!bounded)
        __builtin_trap();
    const std::string again = path + ".again";
    if (shell::WriteNewSettingsTxt(again, s)) {
        const shell::StartupSettings r = shell::ReadStartupSettings(again, modes, "/docs");
        if (r.guiWidth != s.guiWidth || r.guiHeight != s.guiHeight || r.windowWidth != s.windowWidth ||
            r.windowHeight != s.windowHeight || r.defaultBackgroundColour != s.defaultBackgroundColour)
            __builtin_trap();
    }
}

}  // namespace fuzzing
