// kallendra-sim: the headless driver of the game library for tests and benchmarks.
#include "common/load_warnings.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/stable_sort.h"
#include "common/text.h"
#include "app/sim_match.h"
#include "match/engine/engine.h"
#include "match/engine/match_result.h"
#include "career/sim_world.h"
#include "match/players/match_player.h"
#include "world/records/dates.h"
#include "season/calendar/day_matches.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "career/world_summary.h"
#include "career/world_figures.h"
#include "career/league_figures.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

namespace {
void PrintHelp()
{
    std::printf(
        "Usage: kallendra-sim [options]\n"
        "  --scenario NAME     start a new game from this scenario folder (default 2020)\n"
        "  --seed N            seed of the game's generators (default 1)\n"
        "  --club ID           the user's coach takes over this club\n"
        "  --unemployed        the user's coach starts without a club (the default)\n"
        "  --fictional         generate every player and coach\n"
        "  --fantasy-draft     the top leagues hold a fantasy draft on day 3\n"
        "  --data DIR          folder of the scenario folders; its tables are used when it has them\n"
        "  --seasons S         advance the game headless to day 1 of the year S years on,\n"
        "                      then print the season summary\n"
        "  --days D            advance it D days (after the --seasons years when both are given:\n"
        "                      --seasons 2 --days 100 ends on day 101 of the second year on)\n"
        "  --threads N         play each day's matches on N threads (default 0: every core)\n"
        "  --load FILE         go on from a saved game instead of starting a new one\n"
        "                      (the generators go on from the saved states; --seed is ignored)\n"
        "  --save FILE         save the game to FILE after the advance (the file it\n"
        "                      replaces is kept as .bak)\n"
        "  --match HOME AWAY   play one match between two clubs of the scenario\n"
        "                      (abbreviation, short name or name) and print it\n"
        "  --final             play that match as a final (extra time when level)\n"
        "  --version           print the version and exit\n"
        "  --help              print this help and exit\n");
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

// A whole number option value, or false.
// Ends the program without freeing the world object by object, which takes
// about a second a simulated season; the sanitizer build frees it all so the
// leak checker sees every record go.
int ExitLeavingTheWorld(int code)
{
#if defined(__SANITIZE_ADDRESS__)
    return code;
#else
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
#endif
}

bool NumberArg(int argc, char **argv, int &i, long long &out)
{
    if (i + 1 >= argc)
        return false;
    const std::string v = argv[++i];
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos)
        return false;
    out = StrToInt64(v);
    return true;
}

void PrintLadders()
{
    for (const TLeague *l : TLeague::list) {
        std::vector<TTeam *> clubs;
        for (TTeam *t : TTeam::list)
            if (t->league == l)
                clubs.push_back(t);
        const int saved = TTeam::sortby;
        TTeam::sortby = 0;
        StableMergeSort(clubs, [](TTeam *a, TTeam *b) { return a->Compare(b); });
        TTeam::sortby = saved;
        std::printf("%s ladder:\n", l->name.c_str());
        for (size_t i = 0; i < clubs.size() && i < 4; ++i)
            std::printf("  %zu. %-28s %2d-%2d-%2d %3d pts %7.1f%%\n", i + 1, clubs[i]->name.c_str(), clubs[i]->wins,
                        clubs[i]->losses, clubs[i]->draws, clubs[i]->points, clubs[i]->pctage);
    }
}

const char *LeagueName(int id)
{
    const TLeague *l = TLeague::FindById(id);
    return l ? l->name.c_str() : "?";
}



// The headless advance of a new game, then the date, ladders, grand finals
// and the figures of the run.
int RunSeasons(long long days, long long seasons)
{
    autoSave = 0;  // a headless run never saves on its own
    ClearMatchCounters();
    HeadlessRun sim;
    // A career begun at a club goes on at one, as its player would want.
    sim.keepCoaching = activeUserTeam != nullptr;
    size_t movesShown = 0;
    const auto started = std::chrono::steady_clock::now();
    // The years first, each ending on day 1 of the next, then the days: days
    // first would be swallowed by the year they fall in.
    bool ok = true;
    // A line of the world's figures at the end of every year run.
    for (long long y = 0; ok && y < seasons; ++y) {
        const int year = currentYear;
        ok = sim.AdvanceYears(1);
        for (; movesShown < sim.coachMoves.size(); ++movesShown)
            std::printf("%s\n", sim.coachMoves[movesShown].c_str());
        std::printf("%s\n", FiguresLine(year, MeasureWorld()).c_str());
        for (const LeagueFigures &f : MeasureLeagues())
            std::printf("%s\n", LeagueFiguresLine(year, f).c_str());
        std::printf("%s\n", StaffPayLine(year, MeasureStaffPay()).c_str());
        std::fflush(stdout);
    }
    if (ok)
        ok = sim.AdvanceDays(days);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("Date: %s %d (day %d)\n", GetFullDateString(currentYear, currentDay, 1).c_str(), currentYear,
                currentDay);
    PrintLadders();
    for (const GrandFinalResult &r : sim.grandFinals)
        std::printf("%d %s: premiers %s, runners-up %s\n", r.year, LeagueName(r.leagueId), r.premiers.c_str(),
                    r.runnersUp.c_str());
    const long long matches = MatchesPlayed();
    const double inMatches = MatchSeconds();
    std::printf("Days: %lld  Matches: %lld  Seconds: %.3f  Match seconds: %.3f  Outside matches: %.1f%%\n", sim.days,
                matches, seconds, inMatches, seconds > 0 ? 100.0 * (seconds - inMatches) / seconds : 0.0);
    if (!ok) {
        std::fprintf(stderr, "kallendra-sim: the advance stopped on a day it could not get past\n");
        return 1;
    }
    return 0;
}
int Run(int argc, char **argv)
{
    RegisterGameBuiltinFiles();
    NewGameOptions options;
    options.startUnemployed = true;
    long long seed = 1, days = 0, seasons = 0;
    std::string dataDir, home, away, loadFile, saveFile;
    bool start = false, advance = false, match = false, final = false;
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
        if (arg == "--threads") {
            long long threads = 0;
            if (!NumberArg(argc, argv, i, threads) || threads > 256) {
                std::fprintf(stderr, "kallendra-sim: --threads needs a whole number up to 256\n");
                return 2;
            }
            matchThreads = static_cast<int>(threads);
            continue;
        }
        if (arg == "--days" || arg == "--seasons") {
            if (!NumberArg(argc, argv, i, arg == "--days" ? days : seasons)) {
                std::fprintf(stderr, "kallendra-sim: %s needs a whole number\n", arg.c_str());
                return 2;
            }
            start = advance = true;
            continue;
        }
        if (arg == "--load" || arg == "--save") {
            if (!NeedsValue(i, argc, arg.c_str()))
                return 2;
            (arg == "--load" ? loadFile : saveFile) = argv[++i];
            start = true;
            continue;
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
    if (!start && !match) {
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
    if (match)
        return PlayMatch(home, away, static_cast<uint32_t>(seed), options.scenario, final);

    SeedRand(static_cast<uint32_t>(seed));
    SeedCRand(1);
    // What the readers changed or left out, then the outcome.
    const auto printWarnings = [] {
        for (const std::string &w : LoadWarnings())
            std::fprintf(stderr, "warning: %s\n", w.c_str());
        if (LoadWarningCount() > LoadWarnings().size())
            std::fprintf(stderr, "warning: %zu more\n", LoadWarningCount() - LoadWarnings().size());
    };
    try {
        std::string problem;
        if (!loadFile.empty())
            LoadGame(loadFile, "", &problem);
        else
            problem = BeginNewGame(options);
        printWarnings();
        if (!problem.empty()) {
            std::fprintf(stderr, "kallendra-sim: %s\n", problem.c_str());
            return 1;
        }
        const int result = advance ? RunSeasons(days, seasons) : 0;
        if (result == 0 && !saveFile.empty() && !SaveGameTo(saveFile, true, &problem)) {
            std::fprintf(stderr, "kallendra-sim: %s\n", problem.c_str());
            return 1;
        }
        if (advance)
            return ExitLeavingTheWorld(result);
    } catch (const FatalLoadError &e) {
        printWarnings();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fputs(WorldSummary().c_str(), stdout);
    return 0;
}
}  // namespace

int main(int argc, char **argv)
{
    // Whatever goes wrong ends the run with a message and code 1, never an
    // abort: a world too big for the memory there is, a file that fails.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "kallendra-sim: out of memory\n");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "kallendra-sim: %s\n", e.what());
    }
    return 1;
}
