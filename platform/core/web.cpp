/*
 * Opens web addresses by starting xdg-open as a separate process. OpenWebAddress checks the
 * address first, then hands the argument vector to the test spawner if one is set, otherwise to
 * SpawnDetached.
 */
#include "platform/core/web.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace platform {

namespace {
Spawner &TestSpawner()
{
    static Spawner spawner;
    return spawner;
}

bool SpawnDetached(const std::vector<std::string> &args)
{
    // The pointers borrow the strings of args, which must stay alive until the spawn returns.
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    // posix_spawnp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // xdg-open hands the address on and ends; reap it without blocking the game.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}
}  // namespace

bool IsSafeWebAddress(const std::string &url)
{
    const bool http = url.rfind("http://", 0) == 0;
    const bool https = url.rfind("https://", 0) == 0;
    if (!http && !https)
        return false;
    if (url.size() <= (https ? 8u : 7u) || url.size() > 2048)
        return false;
    // Unsigned, so that bytes of UTF-8 text from 0x80 up are not taken for negative values below
    // the space.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7F || c == '"' || c == '\'' || c == '`' || c == '\\')
            return false;
    return true;
}

std::vector<std::string> OpenWebAddressCommand(const std::string &url) { return {"xdg-open", url}; }

bool OpenWebAddress(const std::string &url)
{
    if (!IsSafeWebAddress(url))
        return false;
    const std::vector<std::string> argv = OpenWebAddressCommand(url);
    if (TestSpawner())
        return TestSpawner()(argv);
    return SpawnDetached(argv);
}

void SetSpawnerForTests(Spawner spawner) { TestSpawner() = std::move(spawner); }

}  // namespace platform
