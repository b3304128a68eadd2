// One season of the default world, headless: seconds per season, per match,
// and the share of the time spent outside the match engine.
#include <benchmark/benchmark.h>

#include "default_career.h"

#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/day_matches.h"
#include "season/calendar/headless_run.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "career/new_game.h"
#include "world/records/game_state.h"

#include <chrono>

// state.range(0): threads for each day's matches (0 every core).
static void BM_DefaultWorldOneSeason(benchmark::State &state)
{
    matchThreads = static_cast<int>(state.range(0));
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    double outside = 0, total = 0;
    long long matches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NewGameOptions options;
        options.startUnemployed = true;
        BeginDefaultGame(options);
        ClearMatchCounters();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        HeadlessRun run;
        run.AdvanceYears(1);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        total += s;
        outside += s - MatchSeconds();
        matches += MatchesPlayed();
    }
    state.counters["matches"] = static_cast<double>(matches) / state.iterations();
    state.counters["s_per_match"] = matches ? total / matches : 0;
    state.counters["outside_share_pct"] = total > 0 ? 100 * outside / total : 0;
}
BENCHMARK(BM_DefaultWorldOneSeason)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
