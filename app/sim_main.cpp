// kallendra-sim: the headless driver of the game library for tests and benchmarks.
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "common/stable_sort.h"
#include "common/text.h"
#include "match/engine/engine.h"
#include "match/engine/match_result.h"
#include "match/engine/sim_world.h"
#include "match/players/match_player.h"
#include "season/calendar/dates.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/scenario_start.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
void PrintHelp()
{
    std::printf(
        "Usage: kallendra-sim [options]\n"
        "  --days D            advance the scenario's world D days headless\n"
        "  --seasons S         advance it S full years (after --days)\n"
        "  --data DIR          the data folder (default GameMedia/Data)\n"
        "  --match HOME AWAY   play one match between two clubs of the scenario\n"
        "                      (abbreviation, short name or name) and print it\n"
        "  --seed N            seed both generators (default 1)\n"
        "  --scenario NAME     scenario folder under GameMedia/Data (default 2020)\n"
        "  --final             play it as a final (extra time when level)\n"
        "  --version           print the version and exit\n"
        "  --help              print this help and exit\n");
}

// The program runs beside its GameMedia folder; from elsewhere, look there.
void FindDataFolder(const char *argv0)
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        exe = std::filesystem::absolute(argv0, ec);
    const auto data = exe.parent_path() / "GameMedia" / "Data";
    if (!std::filesystem::is_directory("GameMedia/Data") && std::filesystem::is_directory(data, ec))
        SetDataRoot(data.string());
}

std::string Line(const TTeam *club, const int32_t *goals, const int32_t *behinds)
{
    char buf[160];
    std::string s;
    std::snprintf(buf, sizeof buf, "%-6s", club->abbr.c_str());
    s += buf;
    for (int q = 0; q < 4; ++q) {
        std::snprintf(buf, sizeof buf, "  %2d.%-2d (%3d)", goals[q], behinds[q], goals[q] * 6 + behinds[q]);
        s += buf;
    }
    return s;
}

std::string Goalkickers(int side)
{
    std::vector<TMatchPlayer *> kickers;
    for (TMatchPlayer *p : TMatchPlayer::list)
        if (p->teamid == side && p->stats_goals > 0)
            kickers.push_back(p);
    std::stable_sort(kickers.begin(), kickers.end(),
                     [](const TMatchPlayer *a, const TMatchPlayer *b) { return a->stats_goals > b->stats_goals; });
    std::string s;
    for (const TMatchPlayer *p : kickers)
        s += (s.empty() ? "" : ", ") + p->lastname + " " + std::to_string(p->stats_goals);
    return s.empty() ? "none" : s;
}

int PlayMatch(const std::string &homeName, const std::string &awayName, uint32_t seed, const std::string &scenario,
              bool final)
{
    std::string error;
    if (!LoadScenarioForMatch(scenario, error)) {
        std::fprintf(stderr, "kallendra-sim: %s\n", error.c_str());
        return 1;
    }
    TTeam *home = FindClubForMatch(homeName);
    TTeam *away = FindClubForMatch(awayName);
    if (!home || !away || home == away) {
        std::fprintf(stderr, "kallendra-sim: no such pair of clubs: '%s' and '%s'\n", homeName.c_str(),
                     awayName.c_str());
        return 2;
    }
    SeedRand(seed);
    SeedCRand(seed);
    const auto r = TEngine::PlayGame(home, away, final ? 1 : 0, home->stadiumid, 0, 0, 1, 0, 20, "Round 1");
    const TEngine &g = *TEngine::game;

    std::printf("%s v %s (seed %u)\n", home->name.c_str(), away->name.c_str(), seed);
    std::printf("%-6s  %-11s  %-11s  %-11s  %-11s\n", "", "Q1", "Q2", "Q3", "Final");
    std::printf("%s\n", Line(home, g.homequartergoals, g.homequarterbehinds).c_str());
    std::printf("%s\n", Line(away, g.awayquartergoals, g.awayquarterbehinds).c_str());
    const char *verdict = r[0] > r[1] ? "def." : (r[0] < r[1] ? "lost to" : "drew with");
    std::printf("Result: %s %d.%d (%d) %s %s %d.%d (%d)%s\n", home->abbr.c_str(), r[5], r[13], r[0], verdict,
                away->abbr.c_str(), r[9], r[17], r[1], g.quarter > 5 ? " after extra time" : "");
    std::printf("Goals %s: %s\n", home->abbr.c_str(), Goalkickers(0).c_str());
    std::printf("Goals %s: %s\n", away->abbr.c_str(), Goalkickers(1).c_str());

    std::vector<TMatchPlayer *> all = TMatchPlayer::list.Snapshot();
    std::stable_sort(all.begin(), all.end(),
                     [](const TMatchPlayer *a, const TMatchPlayer *b) { return a->gamescore > b->gamescore; });
    std::printf("Leading players:\n");
    for (size_t i = 0; i < all.size() && i < 5; ++i) {
        const TMatchPlayer *p = all[i];
        const TTeam *club = p->teamid == 0 ? home : away;
        std::printf("  %zu. %s %s (%s) score %d: %d kicks, %d handballs, %d marks, %d tackles, %d.%d\n", i + 1,
                    p->player ? p->player->firstname.c_str() : "", p->lastname.c_str(), club->abbr.c_str(),
                    p->gamescore, p->stats_kicks, p->stats_handballs, p->stats_marks, p->stats_tackles,
                    p->stats_goals, p->stats_behinds);
    }
    return 0;
}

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


int RunSeasons(const std::string &data, const std::string &scenario, uint32_t seed, long long days, long long seasons)
{
    if (!data.empty())
        SetDataRoot(data);
    loaddirectory = scenario;
    SeedRand(seed);
    SeedCRand(seed);
    {
        std::string settings;
        if (ReadWholeFile(ScenarioFilePath(scenario, "Settings.csv"), settings)) {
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
        ok = sim.AdvanceDays(days) && sim.AdvanceYears(static_cast<int>(seasons));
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
}  // namespace

int main(int argc, char **argv)
{
    RegisterGameBuiltinFiles();
    FindDataFolder(argv[0]);
    std::string home, away, scenario = "2020", data;
    uint32_t seed = 1;
    long long days = 0, seasons = 0;
    bool match = false, final = false, advance = false;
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
        if (arg == "--match" && i + 2 < argc) {
            match = true;
            home = argv[++i];
            away = argv[++i];
        } else if (arg == "--seed" && i + 1 < argc) {
            const long long v = StrToInt64(argv[++i]);
            // Seed 0 is the generators' fixed point: it would give the same match as 1.
            seed = v > 0 && v <= 0x7ffffffe ? static_cast<uint32_t>(v) : 1;
        } else if (arg == "--scenario" && i + 1 < argc) {
            scenario = argv[++i];
        } else if (arg == "--data" && i + 1 < argc) {
            data = argv[++i];
        } else if (arg == "--final") {
            final = true;
        } else if (arg == "--days" || arg == "--seasons") {
            if (!NumberArg(argc, argv, i, arg == "--days" ? days : seasons)) {
                std::fprintf(stderr, "kallendra-sim: %s needs a whole number\n", arg.c_str());
                return 2;
            }
            advance = true;
        } else {
            std::fprintf(stderr, "kallendra-sim: unknown option '%s' (try --help)\n", arg.c_str());
            return 2;
        }
    }
    if (match)
        return PlayMatch(home, away, seed, scenario, final);
    if (advance)
        return RunSeasons(data, scenario, seed, days, seasons);
    PrintHelp();
    return 0;
}
