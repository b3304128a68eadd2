// kallendra-sim: the headless driver of the game library for tests and benchmarks.
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "common/stable_sort.h"
#include "common/text.h"
#include "season/calendar/dates.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/scenario_start.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
void PrintHelp()
{
    std::printf(
        "Usage: kallendra-sim [options]\n"
        "  --scenario NAME  scenario folder under the data folder (default 2020)\n"
        "  --data DIR       the data folder (default GameMedia/Data)\n"
        "  --seed N         seed of both random generators (default 1)\n"
        "  --days D         advance D days\n"
        "  --seasons S      advance S full years\n"
        "  --version        print the version and exit\n"
        "  --help           print this help and exit\n");
}

struct Options {
    std::string scenario = "2020";
    std::string data;
    long long seed = 1;
    long long days = 0;
    long long seasons = 0;
};

// A whole number option value, or false.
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
}  // namespace

int main(int argc, char **argv)
{
    RegisterGameBuiltinFiles();
    Options o;
    bool run = false;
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
        if ((arg == "--scenario" || arg == "--data") && i + 1 < argc) {
            (arg == "--scenario" ? o.scenario : o.data) = argv[++i];
            continue;
        }
        long long *target = arg == "--seed" ? &o.seed : arg == "--days" ? &o.days : arg == "--seasons" ? &o.seasons : nullptr;
        if (target) {
            if (!NumberArg(argc, argv, i, *target)) {
                std::fprintf(stderr, "kallendra-sim: %s needs a whole number\n", arg.c_str());
                return 2;
            }
            run = true;
            continue;
        }
        std::fprintf(stderr, "kallendra-sim: unknown option '%s' (try --help)\n", arg.c_str());
        return 2;
    }
    if (!run) {
        PrintHelp();
        return 0;
    }

    SetDataRoot(o.data);
    loaddirectory = o.scenario;
    SeedRand(static_cast<uint32_t>(o.seed));
    SeedCRand(static_cast<uint32_t>(o.seed));
    {
        std::string settings;
        const std::string path = ScenarioFilePath(o.scenario, "Settings.csv");
        if (ReadWholeFile(path, settings)) {
            const size_t at = settings.find("year=");
            if (at != std::string::npos)
                currentYear = StrToInt(std::string_view(settings).substr(at + 5));
        }
    }
    autoSave = 0;  // a headless run never saves on its own

    HeadlessRun sim;
    bool ok = true;
    auto started = std::chrono::steady_clock::now();
    try {
        StartScenarioWorld();
        ClearMatchCounters();
        started = std::chrono::steady_clock::now();  // the advance alone is timed
        ok = sim.AdvanceDays(o.days) && sim.AdvanceYears(static_cast<int>(o.seasons));
    } catch (const FatalLoadError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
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
