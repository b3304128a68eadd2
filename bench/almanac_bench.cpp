// Writing the almanac of a long headless career of the default world:
// milliseconds for every page, the pages and their size. The career is
// played once before timing; KALLENDRA_BENCH_SEASONS (e.g. "5,20") picks
// its length, 20 seasons by default.
#include <benchmark/benchmark.h>

#include "default_career.h"

#include "career/export/almanac.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {
namespace fs = std::filesystem;

void BM_Almanac(benchmark::State &state)
{
    const int seasons = static_cast<int>(state.range(0));
    // Played outside the timed loop, so the cost of the career stays out of the figures.
    PlayDefaultCareer(seasons);
    gamename = "Almanac Bench";

    // The season count in the name gives each length its own folder when several are asked for.
    const fs::path root = fs::temp_directory_path() / ("kallendra_almanac_bench_" + std::to_string(seasons));
    savelocation = root.string() + "/";
    double ms = 0;
    bool ok = true;
    AlmanacResult result;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        result = ExportAlmanac();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // One failed pass is enough to fail the benchmark, though the pages are counted from the
        // last result only.
        ok = ok && result.ok;
    }
    size_t pages = 0;
    uintmax_t bytes = 0;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto &e : fs::recursive_directory_iterator(result.folder, ec))
        if (e.is_regular_file()) {
            ++pages;
            bytes += e.file_size();
        }
    fs::remove_all(root, ec);
    if (!ok)
        state.SkipWithError("the almanac was not written");
    // The mean over the passes, from the times summed above.
    state.counters["almanac_ms"] = ms / static_cast<double>(state.iterations());
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

// Each field becomes one argument, read back as state.range(0): "5,20" registers two runs. An
// unset or empty variable gives 20.
void Seasons(benchmark::internal::Benchmark *b)
{
    const char *wanted = std::getenv("KALLENDRA_BENCH_SEASONS");
    std::string list = wanted && *wanted ? wanted : "20";
    while (!list.empty())
        b->Arg(StrToInt(PopField(list, ',')));
}
}  // namespace

// Registration happens before main, so the variable must be set when the program starts.
BENCHMARK(BM_Almanac)->Apply(Seasons)->Unit(benchmark::kMillisecond)->Iterations(3);
