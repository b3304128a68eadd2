#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Only plain http and https addresses without spaces or control characters
// are opened: the text never reaches a shell.
bool IsSafeWebAddress(const std::string &url);

// The argument vector that opens the address ("xdg-open", url).
std::vector<std::string> OpenWebAddressCommand(const std::string &url);

// Opens the address in the default browser without waiting for it (spawned
// process, no shell). False for an unsafe address or when the spawn fails.
bool OpenWebAddress(const std::string &url);

// Tests replace the spawner to see the argument vector without a browser;
// an empty function restores the real one.
using Spawner = std::function<bool(const std::vector<std::string> &argv)>;
void SetSpawnerForTests(Spawner spawner);

}  // namespace platform
