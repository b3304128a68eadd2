// kallendra-sim: the headless driver of the game library for tests and benchmarks.
#include "common/load_warnings.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/stable_sort.h"
#include "common/text.h"
#include "app/sim_match.h"
#include "app/sim_options.h"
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
#include "career/scenario_folder.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/text_file.h"
#include "career/world_summary.h"
#include "career/world_figures.h"
#include "career/league_figures.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {
// GameMedia/Data beside the program, which runs in its own folder.
std::string BundledDataFolder()
{
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "GameMedia/Data";
    return (exe.parent_path() / "GameMedia" / "Data").string();
}

// Ends the program without freeing the world object by object, which takes
// about a second a simulated season (loaded or played); the sanitizer build frees it all so the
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
// The tables and scenarios: beside the program, or in --data's folder (its
// own tables when it has them). False after saying what is missing.
bool FindDataFolders(const std::string &dataDir)
{
    const std::string bundled = BundledDataFolder();
    SetDataRoot(bundled);
    if (!dataDir.empty()) {
        if (!DirectoryExists(dataDir)) {
            std::fprintf(stderr, "%s does not exist\n", dataDir.c_str());
            return false;
        }
        // The player's own folder: messages name the files read from it.
        SetScenarioRoot(dataDir, true);
        if (FileExists(JoinPath(dataDir, "First.csv")))
            SetDataRoot(dataDir, true);
    } else if (!DirectoryExists(bundled)) {
        std::fprintf(stderr, "GameMedia/Data does not exist\n");
        return false;
    }
    return true;
}

// What the readers changed or left out.
void PrintLoadWarnings()
{
    for (const std::string &w : LoadWarnings())
        std::fprintf(stderr, "warning: %s\n", w.c_str());
    if (LoadWarningCount() > LoadWarnings().size())
        std::fprintf(stderr, "warning: %zu more\n", LoadWarningCount() - LoadWarnings().size());
}

// A new or loaded game, advanced and saved as asked; without an advance,
// the world's summary.
int RunGame(const SimArgs &args)
{
    SeedRand(static_cast<uint32_t>(args.seed));
    SeedCRand(1);
    try {
        std::string problem;
        if (!args.loadFile.empty()) {
            if (LoadGame(args.loadFile, "", &problem))
                if (const std::string note = MissingScenarioFolderNote(); !note.empty())
                    std::fprintf(stderr, "warning: %s\n", note.c_str());
        } else
            problem = BeginNewGame(args.options);
        PrintLoadWarnings();
        if (!problem.empty()) {
            std::fprintf(stderr, "kallendra-sim: %s\n", problem.c_str());
            return 1;
        }
        // Tables read in play (fixture tables, draft pools) warn as well.
        ClearLoadWarnings();
        const int result = args.advance ? RunSeasons(args.days, args.seasons) : 0;
        PrintLoadWarnings();
        if (result == 0 && !args.saveFile.empty()) {
            problem.clear();
            if (!SaveGameTo(args.saveFile, true, &problem)) {
                std::fprintf(stderr, "kallendra-sim: %s\n", problem.c_str());
                return 1;
            }
            // Saved, over a file that would not have loaded (not kept).
            if (!problem.empty())
                std::fprintf(stderr, "warning: %s\n", problem.c_str());
        }
        if (args.advance)
            return ExitLeavingTheWorld(result);
    } catch (const FatalLoadError &e) {
        PrintLoadWarnings();
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::fputs(WorldSummary().c_str(), stdout);
    // A loaded career is as big as a played one.
    return ExitLeavingTheWorld(0);
}

int Run(int argc, char **argv)
{
    RegisterGameBuiltinFiles();
    SimArgs args;
    if (const std::optional<int> code = ParseSimArgs(argc, argv, args))
        return *code;
    if (!args.start && !args.match) {
        PrintSimHelp();
        return 0;
    }
    if (args.seed <= 0 || args.seed > 0x7ffffffe) {
        std::fprintf(stderr, "kallendra-sim: the seed must be a number from 1 to 2147483646\n");
        return 2;
    }
    // A save that would fail at the end (no such folder, one that refuses the
    // file, a name too long, a target that is no save) fails before the run,
    // which may be of many seasons.
    if (!args.saveFile.empty())
        if (const std::string why = SaveTargetProblem(args.saveFile); !why.empty()) {
            std::fprintf(stderr, "kallendra-sim: %s\n", why.c_str());
            return 1;
        }
    if (!FindDataFolders(args.dataDir))
        return 1;
    if (args.match)
        return PlayMatch(args.home, args.away, static_cast<uint32_t>(args.seed), args.options.scenario, args.final);
    return RunGame(args);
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
