// One season of the default world grown by extra players, to show how a
// season's cost grows with the number of players: the default scenario with
// 0, 10,000, 50,000 and 100,000 extra unattached players, and with 10,000
// extra players at its clubs. Each case runs in a child process of its own,
// so that its peak memory is its own; the time is the season's alone (the
// new game before it is not counted).
//
//   world_size_bench [CASE...]   cases: free0 free10k free50k free100k clubs10k
//   world_size_bench --write DIR [CASE...]
//                                only writes the cases' scenario folders into DIR (to time
//                                `kallendra-sim --data DIR --scenario CASE --seasons 1` from outside)
#include "default_career.h"

#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/player.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
struct Case {
    const char *name;
    int extra;
    bool atClubs;
};

constexpr Case kCases[] = {
    {"free0", 0, false},
    {"free10k", 10000, false},
    {"free50k", 50000, false},
    {"free100k", 100000, false},
    {"clubs10k", 10000, true},
};
constexpr int kClubs = 28;       // the default scenario's clubs, ids 1 to 28
constexpr int kFirstExtraId = 100000;  // above every id of the scenario

// A copy of the default scenario with `extra` players appended to its
// players' table: every value the reader draws left at -1, unattached
// (club 0) or spread over the clubs.
std::string MakeScenario(const fs::path &root, const Case &c)
{
    const fs::path folder = root / c.name;
    fs::create_directories(folder);
    for (const auto &entry : fs::directory_iterator(fs::path(KALLENDRA_BENCH_DATA) / "2020"))
        fs::copy_file(entry.path(), folder / entry.path().filename(), fs::copy_options::overwrite_existing);
    std::ofstream players(folder / "Players.csv", std::ios::app | std::ios::binary);
    for (int i = 0; i < c.extra; ++i) {
        const int club = c.atClubs ? 1 + i % kClubs : 0;
        players << kFirstExtraId + i << "\t0\t0\tExtra\tPlayer" << i << '\t' << club
                << "\t-1\t0\t-1\t1 January\t-1\t-1\t-1";
        for (int column = 14; column <= 30; ++column)
            players << "\t-1";
        players << "\t-1\t0\t-1\t-1\t-1\t-1\t-1\t-1\r\n";
    }
    return c.name;
}

// In the child: a new game of the scenario, then one season timed.
[[noreturn]] void RunCase(const fs::path &root, const std::string &scenario, int reply)
{
    RegisterGameBuiltinFiles();
    SetDataRoot(KALLENDRA_BENCH_DATA);
    SetScenarioRoot(root.string());
    NewGameOptions options;
    options.startUnemployed = true;
    options.scenario = scenario;
    BeginDefaultGame(options);
    const auto t0 = std::chrono::steady_clock::now();
    HeadlessRun run;
    const bool ok = run.AdvanceYears(1);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double answer[2] = {ok ? seconds : -1.0, static_cast<double>(TPlayer::list.Count())};
    if (write(reply, answer, sizeof answer) != static_cast<ssize_t>(sizeof answer))
        std::_Exit(2);
    std::_Exit(0);  // the world is not freed object by object
}
}  // namespace

int main(int argc, char **argv)
{
    std::vector<Case> cases;
    std::string writeTo;
    int first = 1;
    if (argc > 2 && std::string(argv[1]) == "--write") {
        writeTo = argv[2];
        first = 3;
    }
    for (int i = first; i < argc; ++i)
        for (const Case &c : kCases)
            if (std::string(argv[i]) == c.name)
                cases.push_back(c);
    if (cases.empty())
        cases.assign(std::begin(kCases), std::end(kCases));
    if (!writeTo.empty()) {
        for (const Case &c : cases)
            std::printf("%s\n", (fs::path(writeTo) / MakeScenario(writeTo, c)).c_str());
        return 0;
    }

    char pattern[] = "/tmp/kallendra_world_size_XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("world_size_bench");
        return 1;
    }
    const fs::path root = pattern;
    std::printf("%-10s %8s %10s %10s %12s\n", "case", "players", "season s", "x free0", "peak MiB");
    double base = 0;
    int failures = 0;
    for (const Case &c : cases) {
        const std::string scenario = MakeScenario(root, c);
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return 1;
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            RunCase(root, scenario, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        double answer[2] = {-1, 0};
        const bool got = read(pipeEnds[0], answer, sizeof answer) == static_cast<ssize_t>(sizeof answer);
        close(pipeEnds[0]);
        int status = 0;
        struct rusage usage {};
        wait4(child, &status, 0, &usage);
        fs::remove_all(root / scenario);
        if (!got || answer[0] < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::printf("%-10s failed\n", c.name);
            ++failures;
            continue;
        }
        if (c.extra == 0 && !c.atClubs)
            base = answer[0];
        char ratio[32] = "-";
        if (base > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", answer[0] / base);
        std::printf("%-10s %8.0f %10.2f %10s %12.1f\n", c.name, answer[1], answer[0], ratio,
                    static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    fs::remove_all(root);
    return failures == 0 ? 0 : 1;
}
