// Twenty seasons of the default world, headless, in three careers (seed 7
// with the user's coach without a club; seed 4242 with him at club 10; seed
// 99 at club 5): seconds per season, the share of the time outside the match
// engine, and each year's figures of the world's balance (players at clubs,
// the injured, staff posts, list sizes, ages, pay and skill league by
// league, and the most players of a league on one salary).
#include <benchmark/benchmark.h>

#include "common/builtin_files.h"
#include "common/random.h"
#include "career/league_figures.h"
#include "career/new_game.h"
#include "career/world_figures.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "season/calendar/day_matches.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"

namespace {
// The most players of each league's clubs on one salary: a league where
// half its players earn the same figure is no market.
void PrintMostOnOneSalary(int year)
{
    for (const TLeague *l : TLeague::list) {
        std::map<int, int> bySalary;
        int players = 0;
        for (const TPlayer *p : TPlayer::list)
            if (p->status != PlayerStatus::kRetired && p->team && p->team->league == l) {
                ++bySalary[p->salary];
                ++players;
            }
        int salary = 0, most = 0;
        for (const auto &[s, n] : bySalary)
            if (n > most) {
                salary = s;
                most = n;
            }
        std::printf("%d %-4s most on one salary %4d of %4d (%4.1f%%) at %d\n", year, l->abbr.c_str(), most, players,
                    players ? 100.0 * most / players : 0.0, salary);
    }
}
}  // namespace

static void BM_DefaultWorldTwentySeasons(benchmark::State &state)
{
    constexpr int kSeasons = 20;
    const auto seed = static_cast<uint32_t>(state.range(0));
    const int club = static_cast<int>(state.range(1));
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    double total = 0, inMatches = 0;
    long long matches = 0;
    WorldFigures last;
    for (auto _ : state) {
        state.PauseTiming();
        NewGameOptions options;
        options.startUnemployed = club == 0;
        options.clubId = club;
        // BENCH_THREADS=1 plays each day's matches on one thread, so the
        // careers can run side by side (the results are the same).
        if (const char *t = std::getenv("BENCH_THREADS"))
            matchThreads = std::atoi(t);
        SeedRand(seed);
        SeedCRand(1);
        BeginNewGame(options);
        autoSave = 0;
        ClearMatchCounters();
        std::printf("seed %u, %s\n", seed, club ? ("club " + std::to_string(club)).c_str() : "no club");
        state.ResumeTiming();
        HeadlessRun run;
        run.keepCoaching = club != 0;
        size_t movesShown = 0;
        for (int y = 0; y < kSeasons; ++y) {
            const int year = currentYear;
            const auto t0 = std::chrono::steady_clock::now();
            run.AdvanceYears(1);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.PauseTiming();
            for (; movesShown < run.coachMoves.size(); ++movesShown)
                std::printf("%s\n", run.coachMoves[movesShown].c_str());
            last = MeasureWorld();
            std::printf("%s\n", FiguresLine(year, last).c_str());
            for (const LeagueFigures &f : MeasureLeagues())
                std::printf("%s\n", LeagueFiguresLine(year, f).c_str());
            PrintMostOnOneSalary(year);
            std::printf("%s\n", StaffPayLine(year, MeasureStaffPay()).c_str());
            // Whoever is paid below his league's minimum, or a coach paid
            // outside his league's range, with what his history says.
            for (const std::string &line : PayFaults(10))
                std::printf("  %s\n", line.c_str());
            std::printf("%d user's club: %s\n", year, activeUserTeam ? activeUserTeam->name.c_str() : "none");
            std::fflush(stdout);
            state.ResumeTiming();
        }
        inMatches += MatchSeconds();
        matches += MatchesPlayed();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["s_per_season"] = total / runs / kSeasons;
    state.counters["outside_share_pct"] = total > 0 ? 100 * (total - inMatches) / total : 0;
    state.counters["matches"] = static_cast<double>(matches) / runs;
    state.counters["players_at_clubs"] = last.playersAtClubs;
    state.counters["injured"] = last.injuredAtClubs;
    state.counters["clubs_without_coach"] = last.clubsWithoutCoach;
}
BENCHMARK(BM_DefaultWorldTwentySeasons)->Args({7, 0})->Args({4242, 10})->Args({99, 5})->Unit(benchmark::kSecond)->Iterations(1);
