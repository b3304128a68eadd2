// Opening the player screen and the team screen on a world grown over many
// seasons, so a veteran's statistics, history and the club's records are
// long. Aim: under 10 ms each.
// KALLENDRA_BENCH_SAVE names a saved game to load (kallendra-sim --save
// writes one); without it KALLENDRA_BENCH_SEASONS seasons are played first
// (default 20).
#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "screens/game_shell.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "views/view_updaters.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/game_stats.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"

#include "bench_shell.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unordered_map>

namespace {
// Prepares the world once for all the benchmarks here: starts the shell, loads or plays the
// seasons, then picks the club and the player to open. The benchmarks read only ok, playerId and
// club.
struct World {
    shell::GameShell shell;
    // Stays false when the shell does not start, and is false when loading or playing fails. The
    // fields below are then not filled in, so each benchmark must check it first.
    bool ok = false;
    int playerId = 0;  // the player with the most games
    // Null when no team has a league, even if ok is true; the team benchmarks test both.
    TTeam *club = nullptr;

    World()
    {
        if (!StartBenchShell(shell, "kallendra-player-page-bench"))
            return;
        // The current screens are remembered before they are detached, so that they can be put
        // back below. While the world is loaded or played no frontend is set.
        Frontend &screens = FE();
        SetFrontend(nullptr);
        const auto start = std::chrono::steady_clock::now();
        const char *save = std::getenv("KALLENDRA_BENCH_SAVE");
        const char *env = std::getenv("KALLENDRA_BENCH_SEASONS");
        // Unset gives 20. Text that is not a number reads as 0 and a negative number is raised to
        // 0; the 100 days below are still played then.
        const int seasons = env ? std::max(0, std::atoi(env)) : 20;
        std::string what;
        if (save && *save) {
            const std::filesystem::path file(save);
            std::string message;
            ok = LoadGame(file.filename().string(), file.parent_path().string() + "/", &message);
            if (!ok) std::printf("could not load %s: %s\n", save, message.c_str());
            what = std::string("loaded ") + save;
        } else {
            StartNewGame(0);
            HeadlessRun run;
            // The 100 days are played only if all the seasons went through, and ok needs both to
            // succeed.
            ok = run.AdvanceYears(seasons) && run.AdvanceDays(100);
            what = std::to_string(seasons) + " seasons played";
        }
        // Put back before ok is tested, so the screens are attached again after a failure too.
        SetFrontend(&screens);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) return;
        // Takes the club in a league with the lowest id, so the choice does not depend on the
        // order of the list.
        for (TTeam *t : TTeam::list)
            if (t->league && (!club || t->id < club->id)) club = t;
        std::unordered_map<int, int> games;
        // Counts the game records of each player in one pass, so the search below needs only a
        // lookup for each player instead of a walk through all records.
        for (const TGameStats *g : TGameStats::list) ++games[g->playerid];
        // Starting at -1 lets a player with 0 games be chosen, so playerId is set whenever there
        // is any player. Only a higher count replaces the choice: with 5, 9 and 9 games the second
        // player stays.
        int most = -1;
        for (const TPlayer *p : TPlayer::list)
            if (games[p->id] > most) {
                most = games[p->id];
                playerId = p->id;
            }
        activeUserTeam = club;
        displayedTeam = club;
        displayedLeague = club ? club->league : nullptr;
        shell::Show("pnlMain");
        std::printf("player and team page bench: %s in %.1f s; %zu players, %zu season, %zu game records, %zu history "
                    "lines; the player opened has %d games\n",
                    what.c_str(), seconds, TPlayer::list.Count(), TSeasonStats::list.Count(), TGameStats::list.Count(),
                    TPlayerLog::list.Count(), most);
    }
};

// The world is built on the first call, outside the timed loops, and is shared by every benchmark
// here. With 20 seasons to play, building it for each one would take far longer than the
// measuring.
World &TheWorld()
{
    static World world;
    return world;
}

void BM_OpenPlayerPage(benchmark::State &state)
{
    World &w = TheWorld();
    if (!w.ok) {
        state.SkipWithError("no world");
        return;
    }
    for (auto _ : state) {
        shell::OpenPlayerPage(w.playerId);
        // Makes the compiler treat memory as read and changed here, so it cannot drop writes whose
        // results the loop never uses.
        benchmark::ClobberMemory();
    }
}
// At least two seconds of openings, so that the average rests on more passes than the library's
// default time would give.
BENCHMARK(BM_OpenPlayerPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_OpenTeamPage(benchmark::State &state)
{
    World &w = TheWorld();
    if (!w.ok || !w.club) {
        state.SkipWithError("no world");
        return;
    }
    // As the club picker opens it: the whole team screen refreshed, then shown.
    for (auto _ : state) {
        displayedTeam = w.club;
        // Without this the team screen would still be showing from the pass before, and only the
        // first pass would really open it.
        shell::HideAllPanels();
        UpdateTeamPanels();
        shell::Show("pnlTeam");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenTeamPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);
// Each view of the team screen alone, to see where its time goes.
template <void (*Fill)()>
void BM_TeamView(benchmark::State &state)
{
    World &w = TheWorld();
    if (!w.ok || !w.club) {
        state.SkipWithError("no world");
        return;
    }
    // Set once outside the loop, and no panel is hidden or shown here, so the figure is the cost
    // of Fill alone.
    displayedTeam = w.club;
    for (auto _ : state) {
        Fill();
        benchmark::ClobberMemory();
    }
}
// The names share a prefix, so the filter TeamView runs all twelve. Each updater is a template
// argument, which gives every view a benchmark function of its own.
BENCHMARK(BM_TeamView<UpdateTeamInfo>)->Name("TeamView/Info")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamFixture>)->Name("TeamView/Fixture")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamEditor>)->Name("TeamView/Editor")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamHistory>)->Name("TeamView/History")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamRecords>)->Name("TeamView/Records")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamColours>)->Name("TeamView/Colours")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamCoaches>)->Name("TeamView/Coaches")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamTransactions>)->Name("TeamView/Transactions")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamStats>)->Name("TeamView/SeasonStats")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateTeamCareerStats>)->Name("TeamView/CareerLists")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdatePlayerLists>)->Name("TeamView/PlayerLists")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamView<UpdateNewsPanel>)->Name("TeamView/News")->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
