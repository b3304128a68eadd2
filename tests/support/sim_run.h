#pragma once
// kallendra-sim run as a child process, so that a crash, a hang or its peak
// memory shows (the memory where GNU time is installed).
#include "common/text.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr auto kSimPatience = std::chrono::seconds(120);  // a hang, even under the sanitizers

struct SimRun {
    bool finished = false;
    int code = -1;  // the exit code; -1 for a signal
    std::string output;
    double peakMiB = 0;
};

// The peak memory of the program itself is read by GNU time, which starts it
// from a small process of its own: a child forked from this test would count
// the test's own memory, copied at the fork, as its peak.
inline constexpr const char *kGnuTime = "/usr/bin/time";

// Starts kallendra-sim (behind `launcher`, a command and its arguments, when
// one is given) without waiting for it, in a process group of its own; its
// standard output and error go to `outputFile`.
inline pid_t StartSim(const std::vector<std::string> &args, const std::filesystem::path &outputFile,
                      std::vector<std::string> launcher = {})
{
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);  // the whole group is killed on a hang
        const int fd = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<std::string> all = std::move(launcher);
        all.push_back(KALLENDRA_SIM);
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char *> argv;
        for (std::string &a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// Its standard output and error go to `outputFile` and come back in output.
inline SimRun RunSim(const std::vector<std::string> &args, const std::filesystem::path &outputFile)
{
    SimRun run;
    const std::filesystem::path peakFile = outputFile.string() + ".peak";
    std::filesystem::remove(peakFile);
    const bool timed = access(kGnuTime, X_OK) == 0;
    std::vector<std::string> launcher;
    if (timed)
        launcher = {kGnuTime, "-f", "%M", "-o", peakFile.string()};
    const pid_t child = StartSim(args, outputFile, std::move(launcher));
    const auto until = std::chrono::steady_clock::now() + kSimPatience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            return run;  // not finished
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.finished = true;
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ReadWholeFile(outputFile.string(), run.output);
    std::string peak;
    if (timed && ReadWholeFile(peakFile.string(), peak))
        run.peakMiB = StrToDouble(peak.substr(peak.find_last_of('\n', peak.size() - 2) + 1)) / 1024.0;
    return run;
}

