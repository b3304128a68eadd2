// Finding a player by id, as the re-linking after a load and every screen
// list do, with a small world and a very large one.
#include "career/clear_all.h"
#include "world/records/player.h"

#include <benchmark/benchmark.h>

namespace {

// Players are made first and given their ids afterwards, as every reader
// does (the save block's "id" line comes after the "New" line).
void MakePlayers(int n)
{
    ResetToProgramStart();
    for (int i = 0; i < n; ++i)
        TPlayer::New()->id = TPlayer::TakeNewId();
}

// A lookup once the index knows every id: the steady state of a running game.
void BM_PlayerFindById(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    MakePlayers(n);
    for (int id = 1; id <= n; ++id)
        TPlayer::list.FindById(id);
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TPlayer::list.FindById(id));
        id = id * 7 % n + 1;
    }
    ResetToProgramStart();
}
BENCHMARK(BM_PlayerFindById)->Arg(1000)->Arg(100000);

// The first lookup of every player right after the world was read: the
// ids were written after the players entered the registry. Per lookup.
void BM_PlayerFindByIdFirstPass(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        MakePlayers(n);
        state.ResumeTiming();
        for (int id = n; id >= 1; --id)
            benchmark::DoNotOptimize(TPlayer::list.FindById(id));
    }
    state.SetItemsProcessed(state.iterations() * n);
    ResetToProgramStart();
}
BENCHMARK(BM_PlayerFindByIdFirstPass)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A lookup of an id no player has (a stale id in a record).
void BM_PlayerFindByIdMissing(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    MakePlayers(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(TPlayer::list.FindById(n + 1));
    ResetToProgramStart();
}
BENCHMARK(BM_PlayerFindByIdMissing)->Arg(1000)->Arg(100000);

}
