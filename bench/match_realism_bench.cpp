// How the football looks over 500 seeded simulated matches of the default
// world: the spread of each side's score, goals, behinds, scoring shots,
// disposals, marks, tackles, inside 50s and free kicks, and the share of the
// ticks spent in each game state. A report, not a timing.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "career/sim_world.h"
#include "common/builtin_files.h"
#include "common/lookup_tables.h"
#include "common/random.h"
#include "match/engine/engine.h"
#include "world/newgame/data_folder.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
constexpr int kMatches = 500;

struct Figure {
    const char *name;
    std::vector<double> values;
};

double At(const std::vector<double> &sorted, double q)
{
    return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5)];
}

// Sorts the figure's values in place, so the order of the matches is lost afterwards; At, front()
// and back() all rely on that sort. The columns follow the header line printed in BM_Realism.
void PrintFigure(Figure &f)
{
    std::sort(f.values.begin(), f.values.end());
    double sum = 0;
    for (double v : f.values)
        sum += v;
    std::printf("%-16s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f\n", f.name,
                sum / static_cast<double>(f.values.size()), f.values.front(), At(f.values, 0.1),
                At(f.values, 0.25), At(f.values, 0.5), At(f.values, 0.75), At(f.values, 0.9), f.values.back());
}

void BM_Realism(benchmark::State &state)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(std::string(KALLENDRA_SOURCE_DIR) + "/GameMedia/Data");
    std::string error;
    if (!LoadScenarioForMatch("2020", error)) {
        std::fprintf(stderr, "match_realism_bench: %s\n", error.c_str());
        std::exit(1);
    }
    // The clubs of the first club's league, paired round by round.
    std::vector<TTeam *> clubs;
    for (TTeam *t : TTeam::list)
        if (t->leagueid == TTeam::list.At(0)->leagueid)
            clubs.push_back(t);
    // Every player's form as loaded, in list order. It is written back before each match by
    // position, so the list must keep its order between matches.
    std::vector<int> forms;
    for (TPlayer *p : TPlayer::list)
        forms.push_back(p->form);

    Figure score{"score", {}}, goals{"goals", {}}, behinds{"behinds", {}}, shots{"scoring shots", {}},
        disposals{"disposals", {}},
        kicks{"kicks", {}}, handballs{"handballs", {}}, marks{"marks", {}}, tackles{"tackles", {}},
        inside50s{"inside 50s", {}},
        frees{"free kicks", {}}, margin{"margin", {}};
    // Indexed by the state's own number, 1 to 23, so slot 0 stays empty.
    std::vector<double> stateTicks(24, 0.0);
    double allTicks = 0;
    for (auto _ : state) {
        for (int m = 0; m < kMatches; ++m) {
            size_t i = 0;
            for (TPlayer *p : TPlayer::list)
                p->form = forms[i++];
            const size_t n = clubs.size();
            TTeam *home = clubs[static_cast<size_t>(m) % n];
            // The away club sits 1 to n - 1 places after the home club, so no club meets itself;
            // the step grows by one after every n matches. With 18 clubs, match 0 pairs club 0
            // with club 1, and match 18 pairs club 0 with club 2. At least two clubs are needed,
            // as n - 1 is a divisor.
            TTeam *away = clubs[(static_cast<size_t>(m) + 1 + static_cast<size_t>(m) / n % (n - 1)) % n];
            // Both generators restart from the match number, so a match's random numbers do not
            // depend on how many the earlier matches drew.
            SeedRand(static_cast<uint32_t>(m + 1));
            SeedCRand(static_cast<uint32_t>(m + 1));
            TEngine::PlayGame(home, away, 0, home->stadiumid, 0, 0, 1, 0, 20, "Round 1");
            const TEngine &g = *TEngine::game;
            for (int side = 0; side < 2; ++side) {
                const int gl = side == 0 ? g.homegoals : g.awaygoals;
                const int bh = side == 0 ? g.homebehinds : g.awaybehinds;
                // A goal counts six points and a behind one: 10 goals and 8 behinds make 68.
                score.values.push_back(6 * gl + bh);
                goals.values.push_back(gl);
                behinds.values.push_back(bh);
                shots.values.push_back(gl + bh);
                disposals.values.push_back(g.stats_kicks[side] + g.stats_handballs[side]);
                kicks.values.push_back(g.stats_kicks[side]);
                handballs.values.push_back(g.stats_handballs[side]);
                marks.values.push_back(g.stats_marks[side]);
                tackles.values.push_back(g.stats_tackles[side]);
                inside50s.values.push_back(g.stats_inside50s[side]);
                frees.values.push_back(g.stats_freekicks[side]);
            }
            // One value per match, where the other figures get two, one for each side.
            margin.values.push_back(std::abs(g.homescore - g.awayscore));
            for (int s = 1; s <= 23; ++s) {
                // The engine's counters start at 0, so state s is read from s - 1.
                stateTicks[static_cast<size_t>(s)] += g.gamestate_counter[s - 1];
                allTicks += g.gamestate_counter[s - 1];
            }
        }
    }
    std::printf("\n%d matches, per side (margin per match):\n", kMatches);
    std::printf("%-16s %7s %7s %7s %7s %7s %7s %7s %7s\n", "", "mean", "min", "p10", "p25", "median", "p75", "p90",
                "max");
    for (Figure *f : {&score, &goals, &behinds, &shots, &disposals, &kicks, &handballs, &marks, &tackles,
                      &inside50s, &frees, &margin})
        PrintFigure(*f);
    std::printf("\nshare of ticks by game state (%.0f ticks a match):\n", allTicks / kMatches);
    for (int s = 1; s <= 23; ++s)
        if (stateTicks[static_cast<size_t>(s)] > 0)
            std::printf("%3d %-20.*s %5.1f%%\n", s, static_cast<int>(gameStateNames[static_cast<size_t>(s)].size()),
                        gameStateNames[static_cast<size_t>(s)].data(), 100 * stateTicks[static_cast<size_t>(s)] / allTicks);
}
// One iteration only: the figures and tick totals are declared outside the benchmark loop and
// would add up over further passes, while the report divides by kMatches once.
BENCHMARK(BM_Realism)->Unit(benchmark::kSecond)->Iterations(1);
}
