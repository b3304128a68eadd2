// The live match screen: one frame drawn offscreen in the middle of a watched
// match (the pitch, 44 player markers, the ball and its trail, the score
// panel, the commentary and the statistics lists, refreshed as after a tick),
// and a whole match watched at the fastest speed against the same match
// simulated unseen. Over the tiny test world, on the offscreen target.
#include "career/new_game.h"
#include "common/frontend.h"
#include "common/random.h"
#include "match/engine/engine.h"
#include "season/calendar/advance.h"
#include "screens/game_shell.h"
#include "screens/frontend_impl.h"
#include "views/live_match.h"
#include "world/newgame/data_folder.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct World {
    shell::GameShell shell;
    TTeam *home = nullptr;
    TTeam *away = nullptr;
    int stadium = 0;
};

// The shell offscreen and a career on the tiny world walked to the user's
// first match day; the match itself is then played unseen once, so the
// live screen has a finished match to show.
World &Setup()
{
    static World *world = [] {
        auto *w = new World;
        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / "kallendra_live_match_bench";
        fs::create_directories(dir / "Settings");
        shell::ShellOptions options;
        options.offscreen = true;
        options.settingsPath = (dir / "Settings" / "Settings.txt").string();
        options.documentsFolder = (dir / "Documents").string();
        options.fatalEndsProgram = false;
        if (!w->shell.StartUp(options))
            return w;
        SetDataRoot(KALLENDRA_SOURCE_DIR "/GameMedia/Data");
        SetScenarioRoot(KALLENDRA_SOURCE_DIR "/tests/fixtures");
        ResetMatchEngineState(7, 1);
        NewGameOptions o;
        o.scenario = "tiny";
        o.clubId = 1;
        BeginNewGame(o);
        for (int call = 0; call < 20000 && !currentFixture; ++call) {
            AdvanceDay();
            if (activeUserTeam)
                activeUserTeam->selectionConfirmed = 1;
        }
        if (TFixture *f = currentFixture) {
            w->home = f->hometeam;
            w->away = f->awayteam;
            w->stadium = f->stadium;
        }
        return w;
    }();
    return *world;
}

// The user presses "Sim Quarter" at once at every break and leaves the
// match at the final siren.
class HurriedUser : public ShellFrontend {
public:
    using ShellFrontend::ShellFrontend;
    void WaitMatchTick(int gamespeedMs) override
    {
        if (TEngine::gamepaused == 1)
            WaitWhileMatchPaused();
        ShellFrontend::WaitMatchTick(gamespeedMs);
    }
    void WaitWhileMatchPaused() override
    {
        TEngine::gamespeed = 0;
        TEngine::gamepaused = 0;
    }
};

void BM_LiveMatchFrame(benchmark::State &state)
{
    World &w = Setup();
    if (!w.home) {
        state.SkipWithError("no match day");
        return;
    }
    Frontend *shellFrontend = &FE();
    SetFrontend(nullptr);
    TEngine::PlayGame(w.home, w.away, 0, w.stadium, 0, 1, currentDay, 0, 20, "1");
    SetFrontend(shellFrontend);
    SetupMatchScreen(TEngine::game);
    SetMatchViewMode(1);
    const std::string lines[5] = {"BIR Pelcott marks 40 out", "ALD Abden tackles Corridge", "ALD Margate wins the ruck",
                                  "BIR Hescott kicks long", "ALD Walwell spoils"};
    SetCommentaryLabels(lines);
    w.shell.PumpGUI();  // the first frame uploads the pictures
    for (auto _ : state) {
        RefreshMatchTick(TEngine::game, 20);
        w.shell.PumpGUI();
    }
}
BENCHMARK(BM_LiveMatchFrame)->Unit(benchmark::kMillisecond);

void BM_MatchSimulated(benchmark::State &state)
{
    World &w = Setup();
    if (!w.home) {
        state.SkipWithError("no match day");
        return;
    }
    Frontend *shellFrontend = &FE();
    SetFrontend(nullptr);
    for (auto _ : state) {
        ResetMatchEngineState(7, 1);
        benchmark::DoNotOptimize(TEngine::PlayGame(w.home, w.away, 0, w.stadium, 0, 0, currentDay, 0, 20, "1"));
    }
    SetFrontend(shellFrontend);
}
BENCHMARK(BM_MatchSimulated)->Unit(benchmark::kMillisecond);

void BM_MatchWatchedAtFastestSpeed(benchmark::State &state)
{
    World &w = Setup();
    if (!w.home) {
        state.SkipWithError("no match day");
        return;
    }
    Frontend *shellFrontend = &FE();
    HurriedUser user(w.shell);
    SetFrontend(&user);
    for (auto _ : state) {
        ResetMatchEngineState(7, 1);
        TEngine::gamespeed = 0;
        benchmark::DoNotOptimize(TEngine::PlayGame(w.home, w.away, 0, w.stadium, 0, 1, currentDay, 0, 20, "1"));
    }
    SetFrontend(shellFrontend);
}
BENCHMARK(BM_MatchWatchedAtFastestSpeed)->Unit(benchmark::kMillisecond);

// The engine's own share of a watched match: the same match with the watch
// flag and no screen at all.
void BM_MatchWatchFlagWithoutScreen(benchmark::State &state)
{
    World &w = Setup();
    if (!w.home) {
        state.SkipWithError("no match day");
        return;
    }
    Frontend *shellFrontend = &FE();
    SetFrontend(nullptr);
    for (auto _ : state) {
        ResetMatchEngineState(7, 1);
        TEngine::gamespeed = 0;
        benchmark::DoNotOptimize(TEngine::PlayGame(w.home, w.away, 0, w.stadium, 0, 1, currentDay, 0, 20, "1"));
    }
    SetFrontend(shellFrontend);
}
BENCHMARK(BM_MatchWatchFlagWithoutScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
