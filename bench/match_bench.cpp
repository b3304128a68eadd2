// One full simulated match between two clubs of the default scenario, null
// frontend: ticks per match, the median time per match over 50 seeds and the
// time per player-tick.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/builtin_files.h"
#include "common/random.h"
#include "match/engine/engine.h"
#include "career/sim_world.h"
#include "match/players/match_player.h"
#include "world/newgame/data_folder.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
struct Clubs {
    TTeam *home = nullptr;
    TTeam *away = nullptr;
    std::vector<int> forms;  // every player's form as read: each match moves it
};

// A fresh world for each benchmark: what one benchmark's matches changed
// (injuries, statistics, selections) must not change the next one's.
Clubs World()
{
    Clubs clubs;
    {
        RegisterGameBuiltinFiles();
        SetDataRoot(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Data");
        std::string error;
        if (!LoadScenarioForMatch("2020", error)) {
            std::fprintf(stderr, "match_bench: %s\n", error.c_str());
            std::exit(1);
        }
        clubs.home = TTeam::list.At(0);
        clubs.away = TTeam::list.At(1);
        for (TPlayer *p : TPlayer::list)
            clubs.forms.push_back(p->form);
    }
    return clubs;
}

// Ticks of a match: the clock's ticks plus those spent with the clock stopped.
int64_t PlayOne(const Clubs &c, uint32_t seed)
{
    // The same world for every seed, so a seed always plays the same match.
    size_t i = 0;
    for (TPlayer *p : TPlayer::list)
        p->form = c.forms[i++];
    SeedRand(seed);
    SeedCRand(seed);
    TEngine::PlayGame(c.home, c.away, 0, c.home->stadiumid, 0, 0, 1, 0, 20, "Round 1");
    const TEngine &g = *TEngine::game;
    const int64_t quarterTicks = 4LL * 20 * 480;
    return quarterTicks + g.addontime;
}

void BM_SimulatedMatch(benchmark::State &state)
{
    const Clubs c = World();
    uint32_t seed = 1;
    int64_t ticks = 0, matches = 0;
    for (auto _ : state) {
        ticks += PlayOne(c, seed++);
        ++matches;
    }
    const double players = static_cast<double>(TMatchPlayer::list.Count());
    state.counters["ticks_per_match"] = static_cast<double>(ticks) / static_cast<double>(matches);
    state.counters["ns_per_player_tick"] = benchmark::Counter(
        static_cast<double>(ticks) * players, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SimulatedMatch)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The median over 50 seeds, timed by hand so every seed plays once.
void BM_MedianOf50Seeds(benchmark::State &state)
{
    const Clubs c = World();
    for (auto _ : state) {
        std::vector<double> ms;
        int64_t ticks = 0;
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            const auto t0 = std::chrono::steady_clock::now();
            ticks += PlayOne(c, seed);
            const auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        std::sort(ms.begin(), ms.end());
        const double median = (ms[24] + ms[25]) / 2;
        const double players = static_cast<double>(TMatchPlayer::list.Count());
        state.counters["median_ms_per_match"] = median;
        state.counters["ticks_per_match"] = static_cast<double>(ticks) / 50.0;
        state.counters["ns_per_player_tick"] = median * 1e6 / (static_cast<double>(ticks) / 50.0 * players);
    }
}
BENCHMARK(BM_MedianOf50Seeds)->Unit(benchmark::kMillisecond)->Iterations(1);
}
