// kallendra-sim: the headless driver of the game library for tests and benchmarks.
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/text.h"
#include "app/sim_match.h"
#include "world/newgame/data_folder.h"
#include "world/newgame/new_game.h"
#include "world/newgame/world_summary.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {
void PrintHelp()
{
    std::printf(
        "Usage: kallendra-sim [options]\n"
        "  --scenario NAME  start a new game from this scenario folder (default 2020)\n"
        "  --seed N         seed of the game's generator (default 1)\n"
        "  --club ID        the user's coach takes over this club\n"
        "  --unemployed     the user's coach starts without a club (the default)\n"
        "  --fictional      generate every player and coach\n"
        "  --fantasy-draft  the top leagues hold a fantasy draft on day 3\n"
        "  --data DIR       folder of the scenario folders; its tables are used when it has them\n"
        "  --match HOME AWAY  play one match between two clubs of the scenario\n"
        "                   (abbreviation, short name or name) and print it\n"
        "  --final          play that match as a final (extra time when level)\n"
        "  --version        print the version and exit\n"
        "  --help           print this help and exit\n");
}

// GameMedia/Data beside the program, which runs in its own folder.
std::string BundledDataFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "GameMedia/Data";
    return (exe.parent_path() / "GameMedia" / "Data").string();
}

bool NeedsValue(int i, int argc, const char *option)
{
    if (i + 1 < argc)
        return true;
    std::fprintf(stderr, "kallendra-sim: %s needs a value\n", option);
    return false;
}
}  // namespace

int main(int argc, char **argv)
{
    RegisterGameBuiltinFiles();
    NewGameOptions options;
    options.startUnemployed = true;
    long long seed = 1;
    std::string dataDir;
    bool start = false;
    bool match = false, final = false;
    std::string home, away;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version") {
            std::printf("kallendra-sim %s\n", KALLENDRA_VERSION);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        }
        if (arg == "--scenario" || arg == "--seed" || arg == "--club" || arg == "--data") {
            if (!NeedsValue(i, argc, arg.c_str()))
                return 2;
            const std::string value = argv[++i];
            start = true;
            if (arg == "--scenario") {
                options.scenario = value;
            } else if (arg == "--seed") {
                seed = StrToInt64(value);
            } else if (arg == "--club") {
                options.clubId = StrToInt(value);
                options.startUnemployed = false;
            } else {
                dataDir = value;
            }
            continue;
        }
        if (arg == "--match") {
            if (i + 2 >= argc) {
                std::fprintf(stderr, "kallendra-sim: --match needs two clubs\n");
                return 2;
            }
            match = true;
            home = argv[++i];
            away = argv[++i];
            continue;
        }
        if (arg == "--final") {
            final = true;
            continue;
        }
        if (arg == "--unemployed" || arg == "--fictional" || arg == "--fantasy-draft") {
            start = true;
            if (arg == "--unemployed")
                options.startUnemployed = true;
            else if (arg == "--fictional")
                options.fictionalPlayers = true;
            else
                options.fantasyDraft = true;
            continue;
        }
        std::fprintf(stderr, "kallendra-sim: unknown option '%s' (try --help)\n", arg.c_str());
        return 2;
    }
    if (match) {
        if (seed <= 0 || seed > 0x7ffffffe) {
            std::fprintf(stderr, "kallendra-sim: the seed must be a number from 1 to 2147483646\n");
            return 2;
        }
        if (!DirectoryExists("GameMedia/Data") && DirectoryExists(BundledDataFolder()))
            SetDataRoot(BundledDataFolder());
        return PlayMatch(home, away, static_cast<uint32_t>(seed), options.scenario, final);
    }
    if (!start) {
        PrintHelp();
        return 0;
    }
    if (seed <= 0 || seed > 0x7ffffffe) {
        std::fprintf(stderr, "kallendra-sim: the seed must be a number from 1 to 2147483646\n");
        return 2;
    }

    const std::string bundled = BundledDataFolder();
    SetDataRoot(bundled);
    if (!dataDir.empty()) {
        if (!DirectoryExists(dataDir)) {
            std::fprintf(stderr, "%s does not exist\n", dataDir.c_str());
            return 1;
        }
        SetScenarioRoot(dataDir);
        if (FileExists(JoinPath(dataDir, "First.csv")))
            SetDataRoot(dataDir);
    } else if (!DirectoryExists(bundled)) {
        std::fprintf(stderr, "GameMedia/Data does not exist\n");
        return 1;
    }

    SeedRand(static_cast<uint32_t>(seed));
    SeedCRand(1);
    try {
        const std::string problem = BeginNewGame(options);
        if (!problem.empty()) {
            std::fprintf(stderr, "kallendra-sim: %s\n", problem.c_str());
            return 1;
        }
    } catch (const FatalLoadError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fputs(WorldSummary().c_str(), stdout);
    return 0;
}
