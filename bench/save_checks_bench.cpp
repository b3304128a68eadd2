// What a save's checks cost: a save over an existing file (its backup made)
// with every check, against the same save without them (as an earlier build
// saved), side by side in one run, in turn, the order swapped every round.
// Medians of wall and cpu milliseconds (the whole process's cpu, every thread
// of the save) and the median of the round-by-round ratios.
//
// Three saves each round:
//   checked      over the file the last checked save wrote (a daily autosave:
//                the file is known to load, its bytes are checked alone)
//   unchecked    over the file the last unchecked save wrote
//   checked-new  over a copy of a save this run did not check (the backup
//                rule reads the whole file: another program's save)
//
// KALLENDRA_BENCH_SAVE names a save made beforehand (kallendra-sim --seasons
// 10 --seed 7 --save FILE); without it the default world is played for
// KALLENDRA_BENCH_SEASONS seasons (10). KALLENDRA_BENCH_ROUNDS: rounds (9).
#include <benchmark/benchmark.h>

#include "default_career.h"

#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "career/save/save_io.h"
#include "common/text.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
struct Cost {
    double wallMs = 0, cpuMs = 0;
};

double CpuMs()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

Cost Timed(const std::string &path, save::Checks checks, benchmark::State &state)
{
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = CpuMs();
    std::string message;
    if (!SaveGameInLayout(path, save::kSaveVersion, true, &message, kMaxSaveFileBytes, checks))
        state.SkipWithError(("the save failed: " + message).c_str());
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), CpuMs() - c0};
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int EnvNumber(const char *name, int fallback)
{
    const char *v = std::getenv(name);
    return v && *v ? StrToInt(v) : fallback;
}

void BM_SaveChecks(benchmark::State &state)
{
    if (const char *file = std::getenv("KALLENDRA_BENCH_SAVE"); file && *file) {
        RegisterGameBuiltinFiles();
        SetDataRoot(KALLENDRA_BENCH_DATA);
        if (!LoadGame(file, "")) {
            state.SkipWithError("the save could not be loaded");
            return;
        }
    } else {
        PlayDefaultCareer(EnvNumber("KALLENDRA_BENCH_SEASONS", 10));
    }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kallendra_save_checks_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string checked = (dir / "checked.sav").string(), unchecked = (dir / "unchecked.sav").string(),
                      fresh = (dir / "fresh.sav").string(), other = (dir / "other.sav").string();
    // Each target exists (and has a backup) before the rounds.
    for (int i = 0; i < 2; ++i) {
        Timed(checked, save::Checks::kAll, state);
        Timed(unchecked, save::Checks::kOffToMeasure, state);
    }
    Timed(other, save::Checks::kOffToMeasure, state);
    std::string otherBytes;
    {
        std::ifstream in(other, std::ios::binary);
        otherBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::vector<double> wall[3], cpu[3], wallRatio[2], cpuRatio[2];
    const int rounds = EnvNumber("KALLENDRA_BENCH_ROUNDS", 9);
    for (auto _ : state) {
        for (int r = 0; r < rounds; ++r) {
            // A save this run has not checked stands at `fresh`: a new file
            // of the same bytes (written outside the timing).
            std::filesystem::remove(fresh);
            std::ofstream(fresh, std::ios::binary) << otherBytes;
            // On the disk before the timing, as a file saved long ago is:
            // its write-back would otherwise run under the timed save.
            if (const int fd = ::open(fresh.c_str(), O_RDONLY); fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
            Cost a, b, n;
            if (r % 2 == 0) {
                a = Timed(checked, save::Checks::kAll, state);
                b = Timed(unchecked, save::Checks::kOffToMeasure, state);
                n = Timed(fresh, save::Checks::kAll, state);
            } else {
                n = Timed(fresh, save::Checks::kAll, state);
                b = Timed(unchecked, save::Checks::kOffToMeasure, state);
                a = Timed(checked, save::Checks::kAll, state);
            }
            const Cost costs[3] = {a, b, n};
            for (int k = 0; k < 3; ++k) {
                wall[k].push_back(costs[k].wallMs);
                cpu[k].push_back(costs[k].cpuMs);
            }
            wallRatio[0].push_back(a.wallMs / b.wallMs);
            cpuRatio[0].push_back(a.cpuMs / b.cpuMs);
            wallRatio[1].push_back(n.wallMs / b.wallMs);
            cpuRatio[1].push_back(n.cpuMs / b.cpuMs);
        }
    }
    state.counters["checked_wall_ms"] = Median(wall[0]);
    state.counters["checked_cpu_ms"] = Median(cpu[0]);
    state.counters["unchecked_wall_ms"] = Median(wall[1]);
    state.counters["unchecked_cpu_ms"] = Median(cpu[1]);
    state.counters["checked_new_wall_ms"] = Median(wall[2]);
    state.counters["checked_new_cpu_ms"] = Median(cpu[2]);
    state.counters["ratio_wall"] = Median(wallRatio[0]);
    state.counters["ratio_cpu"] = Median(cpuRatio[0]);
    state.counters["ratio_new_wall"] = Median(wallRatio[1]);
    state.counters["ratio_new_cpu"] = Median(cpuRatio[1]);
    std::error_code ec;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(checked, ec)) / 1e6;
    std::filesystem::remove_all(dir, ec);
}

BENCHMARK(BM_SaveChecks)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace
