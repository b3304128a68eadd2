// Lookup by id must cost the same with a small and a large registry.
#include "common/registry.h"

#include <benchmark/benchmark.h>

namespace {
struct Record {
    explicit Record(int i) : id(i) {}
    int id;
    char payload[512] = {};
};

void BM_FindById(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    Registry<Record> registry;
    for (int i = 1; i <= n; ++i)
        registry.Create(i);
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.FindById(id));
        id = id * 7 % n + 1;
    }
}
BENCHMARK(BM_FindById)->Arg(1000)->Arg(100000);
}
