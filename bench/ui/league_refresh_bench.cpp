// The full refresh of the league screen (every page: ladder, rounds,
// fixtures, finals, statistics, history, records, reports, editor, news)
// after a simulated day, on a world grown over many seasons so the
// statistics records and the results archive are long. Aim: under 20 ms.
// KALLENDRA_BENCH_SEASONS sets the seasons played first (default 20).
// KALLENDRA_BENCH_WORLD names a save of the grown world: read when it is
// there, written after growing when it is not (repeated runs skip the
// seasons).
#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "screens/game_shell.h"
#include "shell/layout.h"
#include "views/league_updaters.h"
#include "views/view_updaters.h"
#include "world/newgame/data_folder.h"
#include "world/records/career_stats.h"
#include "world/records/game_state.h"
#include "world/records/game_stats.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/season_stats.h"
#include "world/records/team_historical_game_stats.h"

#include "bench_shell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {
struct World {
    shell::GameShell shell;
    bool ok = false;
    World()
    {
        if (!StartBenchShell(shell, "kallendra-league-bench"))
            return;
        const char *env = std::getenv("KALLENDRA_BENCH_SEASONS");
        const int seasons = env ? std::max(0, std::atoi(env)) : 20;
        // The seasons run without frames: only the refresh is measured.
        Frontend &screens = FE();
        SetFrontend(nullptr);
        const auto start = std::chrono::steady_clock::now();
        const char *saved = std::getenv("KALLENDRA_BENCH_WORLD");
        const std::filesystem::path file = saved ? saved : "";
        const bool loaded = saved && std::filesystem::exists(file);
        if (loaded) {
            ok = LoadGame(file.filename().string(), file.parent_path().string());
        } else {
            StartNewGame(0);
            HeadlessRun run;
            ok = run.AdvanceYears(seasons) && run.AdvanceDays(100);
            if (ok && saved) SaveGameTo(file.string(), false);
        }
        SetFrontend(&screens);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        displayedLeague = nullptr;
        for (TLeague *l : TLeague::list)
            if (!displayedLeague || l->level < displayedLeague->level) displayedLeague = l;
        shell::Show("pnlMain");
        shell::Show("pnlLeague");
        std::printf("league refresh bench: %d seasons (%s) in %.1f s; %zu season, %zu career, %zu game records, "
                    "%zu archived games, %zu news items\n",
                    seasons, loaded ? "read from the save" : "grown", seconds, TSeasonStats::list.Count(),
                    TCareerStats::list.Count(), TGameStats::list.Count(), TTeamHistoricalGameStats::list.Count(),
                    TNews::list.Count());
    }
};

World &TheWorld()
{
    static World world;
    return world;
}

void BM_LeaguePanelsAfterADay(benchmark::State &state)
{
    World &w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("the world did not grow");
        return;
    }
    // A day is simulated once; each pass refreshes every page as the advance does.
    HeadlessRun run;
    run.AdvanceOneDay();
    for (auto _ : state) {
        UpdateLeaguePanels();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LeaguePanelsAfterADay)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The first refresh after each of several simulated days (the day itself
// not timed): what the indexes catch up on after a day is counted here.
void BM_FirstRefreshAfterEachDay(benchmark::State &state)
{
    World &w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("the world did not grow");
        return;
    }
    HeadlessRun run;
    Frontend &screens = FE();
    for (auto _ : state) {
        state.PauseTiming();
        SetFrontend(nullptr);
        run.AdvanceOneDay();
        SetFrontend(&screens);
        state.ResumeTiming();
        UpdateLeaguePanels();
    }
}
BENCHMARK(BM_FirstRefreshAfterEachDay)->Unit(benchmark::kMillisecond)->Iterations(30);

// Each page's share of the refresh.
void BM_LeagueUpdater(benchmark::State &state, void (*update)())
{
    if (!TheWorld().ok) {
        state.SkipWithError("the world did not grow");
        return;
    }
    for (auto _ : state) update();
}
BENCHMARK_CAPTURE(BM_LeagueUpdater, Ladder, &UpdateLadder)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Fixtures, &UpdateLeagueFixtures)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, HistoryYears, &UpdateHistoryYears)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Records, &UpdateLeagueRecords)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Finances, &UpdateLeagueFinances)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Transactions, &UpdateLeagueTransactions)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Scores, [] { UpdateLeagueScores(kCurrentRound); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, StatsYears, &UpdateStatsYears)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Stats, &UpdateLeagueStats)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Rankings, &UpdateLeagueRankings)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, TransactionDates, &UpdateTransactionDates)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, Editor, &UpdateLeagueEditorPanel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, GameExplorer, &UpdateGameExplorer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, TopPerformerYears, &UpdateTopPerformerYears)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, TopPerformerRounds, &UpdateTopPerformerRounds)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, TopPerformers, &UpdateTopPerformers)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeagueUpdater, News, &UpdateNewsPanel)->Unit(benchmark::kMillisecond);

void BM_LeaguePageFrame(benchmark::State &state)
{
    World &w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("the world did not grow");
        return;
    }
    UpdateLeaguePanels();
    for (auto _ : state) w.shell.MainLoopFrame();
}
BENCHMARK(BM_LeaguePageFrame)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
