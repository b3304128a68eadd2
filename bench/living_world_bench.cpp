// Twenty seasons of the default world, headless: seconds per season, the
// share of the time outside the match engine, and each year's figures of the
// world's balance (players at clubs, the injured, clubs without a senior
// coach, list sizes, ages, payrolls).
#include <benchmark/benchmark.h>

#include "default_career.h"

#include "common/builtin_files.h"
#include "common/random.h"
#include "career/new_game.h"
#include "career/world_figures.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <chrono>
#include <cstdio>

static void BM_DefaultWorldTwentySeasons(benchmark::State &state)
{
    constexpr int kSeasons = 20;
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    double total = 0, inMatches = 0;
    long long matches = 0;
    WorldFigures last;
    for (auto _ : state) {
        state.PauseTiming();
        NewGameOptions options;
        options.startUnemployed = true;
        BeginDefaultGame(options);
        ClearMatchCounters();
        state.ResumeTiming();
        HeadlessRun run;
        for (int y = 0; y < kSeasons; ++y) {
            const int year = currentYear;
            const auto t0 = std::chrono::steady_clock::now();
            run.AdvanceYears(1);
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.PauseTiming();
            last = MeasureWorld();
            std::printf("%s\n", FiguresLine(year, last).c_str());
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
BENCHMARK(BM_DefaultWorldTwentySeasons)->Unit(benchmark::kSecond)->Iterations(1);
