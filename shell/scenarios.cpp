/*
 * Finds the scenario folders under the data folder and reads the year out of one scenario's
 * Settings.csv. A data folder that cannot be opened throws, while a refused name or an unreadable
 * file only gives year 0.
 */
#include "shell/scenarios.h"

#include "common/paths.h"
#include "common/settings_reader.h"
#include "common/text.h"

#include <algorithm>
#include <filesystem>

namespace shell {

ScenarioList ListScenarioFolders(const std::string &dataFolder)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(dataFolder, ec);
    if (ec)
        throw ProgramError("GameMedia/Data does not exist");
    ScenarioList list;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        // Kept apart from ec, so an entry that cannot be examined is skipped and the walk goes on.
        std::error_code typeError;
        if (!it->is_directory(typeError))
            continue;
        if (!fs::is_regular_file(it->path() / "Settings.csv", typeError))
            continue;
        list.names.push_back(it->path().filename().string());
    }
    // Must come before the selection, which is an index into the sorted names: 2019, 2020, 2021
    // selects 1.
    std::sort(list.names.begin(), list.names.end());
    if (!list.names.empty())
        list.selected = 0;
    for (size_t i = 0; i < list.names.size(); ++i)
        if (list.names[i] == "2020")
            list.selected = static_cast<int>(i);
    return list;
}

int LoadScenarioYear(const std::string &scenario, const std::string &dataFolder)
{
    if (scenario.empty() || SafeFileName(scenario) != scenario)
        return 0;
    SettingsReader reader;
    if (!reader.Load(JoinPath(JoinPath(dataFolder, scenario), "Settings.csv")))
        return 0;
    const auto value = reader.Value("year");
    return value ? StrToInt(Trim(*value)) : 0;
}

}  // namespace shell
