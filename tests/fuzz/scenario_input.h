#pragma once
// One fuzz input as a whole scenario folder: a new game is built from it
// through the real new-game road and advanced a few days. The input is the
// number of days (text), then tables, each opened by the byte 0x1E, its file
// name and a line end ("\x1e" "Clubs.csv\n" then the table's text). Tables
// the input leaves out come from the tiny test world, so a mutation of
// several tables at once still reaches the season. Shared by the libFuzzer
// target and the seeded run kept in ctest.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

namespace fuzzing {

inline constexpr char kTableMark = '\x1e';
inline constexpr int kMaxDays = 45;  // the tiny world's first rounds start on day 30

// The tables a scenario folder may hold, as the fuzz input names them.
inline const std::vector<std::string> &ScenarioTables()
{
    static const std::vector<std::string> names = {
        "Settings.csv",     "Leagues.csv",     "Stadiums.csv",         "Clubs.csv",
        "TeamHistory.csv",  "Promotions.csv",  "Playoffs.csv",         "Players.csv",
        "PlayerStats.csv",  "Coaches.csv",     "Transactions.csv",     "DraftPicks.csv",
        "Fixtures_1_2020.csv", "Fixtures_2_2020.csv"};
    return names;
}

inline std::string SourceDir() { return KALLENDRA_SOURCE_DIR; }

inline const std::map<std::string, std::string> &TinyTables()
{
    static const std::map<std::string, std::string> tables = [] {
        std::map<std::string, std::string> t;
        for (const std::string &name : ScenarioTables()) {
            std::string content;
            if (ReadWholeFile(SourceDir() + "/tests/fixtures/tiny/" + name, content))
                t[name] = content;
        }
        return t;
    }();
    return tables;
}

// The tiny world in the input's form: the seed of the corpus.
inline std::string TinyScenarioInput(int days)
{
    std::string input = std::to_string(days);
    for (const auto &[name, content] : TinyTables())
        input += std::string(1, kTableMark) + name + "\n" + content;
    return input;
}

struct ScenarioInput {
    int days = 0;
    std::map<std::string, std::string> tables;
};

inline ScenarioInput SplitScenarioInput(const std::string &input)
{
    ScenarioInput out;
    size_t at = input.find(kTableMark);
    out.days = static_cast<int>(std::clamp<long long>(StrToInt64(input.substr(0, at)), 0, kMaxDays));
    while (at != std::string::npos) {
        const size_t next = input.find(kTableMark, at + 1);
        const std::string section = input.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        const size_t eol = section.find('\n');
        const std::string name = section.substr(0, eol);
        if (eol != std::string::npos && std::find(ScenarioTables().begin(), ScenarioTables().end(), name) !=
                                            ScenarioTables().end())
            out.tables[name] = section.substr(eol + 1);
        at = next;
    }
    return out;
}

// A folder of this process for the scenario being built.
inline const std::filesystem::path &ScenarioScratch()
{
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kallendra_fuzz_scenario_" + std::to_string(getpid()));
    return root;
}

inline void WriteScenario(const ScenarioInput &input)
{
    const std::filesystem::path folder = ScenarioScratch() / "fuzz";
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    for (const std::string &name : ScenarioTables()) {
        const auto given = input.tables.find(name);
        const auto tiny = TinyTables().find(name);
        const std::string *content = given != input.tables.end() ? &given->second
                                     : tiny != TinyTables().end() ? &tiny->second
                                                                  : nullptr;
        if (!content)
            continue;
        TextWriter out((folder / name).string());
        out.Write(*content);
        out.Close();
    }
}

inline void FeedScenario(const uint8_t *data, size_t size)
{
    const ScenarioInput input = SplitScenarioInput(std::string(reinterpret_cast<const char *>(data), size));
    RegisterGameBuiltinFiles();
    ResetToProgramStart();
    SetDataRoot(SourceDir() + "/GameMedia/Data");
    SetScenarioRoot(ScenarioScratch().string());
    SeedRand(2020);
    SeedCRand(1);
    WriteScenario(input);
    NewGameOptions options;
    options.scenario = "fuzz";
    options.startUnemployed = true;
    try {
        BeginNewGame(options);
        autoSave = 0;  // a fuzzed world is never written anywhere
        HeadlessRun run;
        run.AdvanceDays(input.days);
    } catch (const FatalLoadError &) {
        // A broken scenario is refused with its message: that is the point.
    }
    ResetToProgramStart();
    SetScenarioRoot("");
    SetDataRoot("");
}

}  // namespace fuzzing
