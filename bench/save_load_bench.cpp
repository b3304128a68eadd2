// Saving and loading the default world after headless seasons: milliseconds
// for each and the file's size. KALLENDRA_BENCH_SEASONS (e.g. "1,5,20") picks
// the careers; the default is 1 and 5. KALLENDRA_BENCH_SAVES (files joined
// by ",") times saves made beforehand instead (kallendra-sim --seasons N
// --save FILE), without playing the seasons again.
#include <benchmark/benchmark.h>

#include "default_career.h"

#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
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
double MsSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Saves the world in memory to `path` and loads it back, in turn, timing
// each; the file goes afterwards.
void TimeSaveAndLoad(benchmark::State &state, const std::string &path)
{
    double saveMs = 0, loadMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        SaveGameTo(path, false);
        saveMs += MsSince(t0);
        t0 = std::chrono::steady_clock::now();
        LoadGame(path, "");
        loadMs += MsSince(t0);
    }
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    std::filesystem::remove(path, ec);
    state.counters["save_ms"] = saveMs / state.iterations();
    state.counters["load_ms"] = loadMs / state.iterations();
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_SaveAndLoad(benchmark::State &state)
{
    const int seasons = static_cast<int>(state.range(0));
    PlayDefaultCareer(seasons);

    const std::string path =
        (std::filesystem::temp_directory_path() / ("kallendra_bench_" + std::to_string(seasons) + ".sav")).string();
    TimeSaveAndLoad(state, path);
}

// A save made beforehand: loaded once, then saved and loaded in turn.
void BM_SaveAndLoadFile(benchmark::State &state, const std::string &file)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    if (!LoadGame(file, "")) {
        state.SkipWithError("the save could not be loaded");
        return;
    }
    const std::string path = (std::filesystem::temp_directory_path() / "kallendra_bench_file.sav").string();
    TimeSaveAndLoad(state, path);
}

void Seasons(benchmark::internal::Benchmark *b)
{
    const char *wanted = std::getenv("KALLENDRA_BENCH_SEASONS");
    std::string list = wanted && *wanted ? wanted : "1,5";
    while (!list.empty())
        b->Arg(StrToInt(PopField(list, ',')));
}

// Either the saves named, or the seasons played here.
const bool registered = [] {
    const char *saves = std::getenv("KALLENDRA_BENCH_SAVES");
    if (!saves || !*saves) {
        benchmark::RegisterBenchmark("BM_SaveAndLoad", BM_SaveAndLoad)
            ->Apply(Seasons)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        return true;
    }
    std::string list = saves;
    while (!list.empty()) {
        const std::string file = PopField(list, ',');
        benchmark::RegisterBenchmark(("BM_SaveAndLoadFile/" + file).c_str(), BM_SaveAndLoadFile, file)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    return true;
}();
}  // namespace
