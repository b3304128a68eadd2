// The game started where there is no display (no X server and no Wayland
// compositor named in its environment): it says so on the error stream and
// ends at once with a failing exit status, instead of waiting for a window
// that never opens.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Spawned {
    bool ended = false;  // within the time allowed
    int status = 0;      // the exit status when it ended normally, -1 otherwise
    std::string errors;  // what it wrote on its error stream
};

// Runs the program with the environment given, for at most `limit`; a
// program still running then is ended.
Spawned RunWithin(const std::string &program, const std::vector<std::string> &env, std::chrono::seconds limit)
{
    Spawned run;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char *> argv{const_cast<char *>(program.c_str()), nullptr};
    std::vector<char *> envp;
    for (const std::string &e : env) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, 50) > 0) {
            char buffer[512];
            const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
            if (n > 0) run.errors.append(buffer, static_cast<size_t>(n));
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            run.ended = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
    }
    // What it wrote last.
    for (pollfd p{pipeFds[0], POLLIN, 0}; poll(&p, 1, 0) > 0;) {
        char buffer[512];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.errors.append(buffer, static_cast<size_t>(n));
    }
    close(pipeFds[0]);
    run.status = run.ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(NoDisplayWindowTest, TheGameSaysNoDisplayWasFoundAndEndsWithAFailure)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("kallendra_no_display_" + std::to_string(getpid()));
    fs::remove_all(home);
    fs::create_directories(home);
    // The environment of a session without a display: no DISPLAY, no
    // WAYLAND_DISPLAY, and no runtime folder either.
    std::vector<std::string> env{"HOME=" + home.string(), "PATH=/usr/bin:/bin", "ASAN_OPTIONS=detect_leaks=0"};
    for (const char *keep : {"LANG", "TMPDIR"})
        if (const char *v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
    const auto start = std::chrono::steady_clock::now();
    const Spawned run = RunWithin(KALLENDRA_GAME_PROGRAM, env, std::chrono::seconds(20));
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    fs::remove_all(home);
    ASSERT_TRUE(run.ended) << "still running after 20 s; it wrote: " << run.errors;
    EXPECT_NE(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("No display was found"), std::string::npos) << run.errors;
    EXPECT_LT(spent.count(), 10000) << "it took " << spent.count() << " ms to give up";
}

}  // namespace
