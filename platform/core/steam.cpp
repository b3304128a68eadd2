/*
 * Answers the game's Steam calls from one in-memory state, with no client behind it. Only
 * SteamSetStartedForTests sets the started flag, and until it does, requests and achievements are
 * turned down with false.
 */
#include "platform/core/steam.h"

#include <algorithm>

namespace platform {

namespace {
struct SteamState {
    bool started = false;
    bool statsRequested = false;
    std::vector<std::string> achievements;
};
// A function-local static is built on first use, so it is ready however early a caller comes.
SteamState &Steam()
{
    static SteamState state;
    return state;
}
}

int SteamInit()
{
    // There is no Steam client on this platform: report it absent.
    return Steam().started ? 1 : 0;
}

bool SteamStarted() { return Steam().started; }

bool SteamRequestCurrentStats()
{
    if (!Steam().started)
        return false;
    Steam().statsRequested = true;
    return true;
}

// A name already recorded still returns true; only the second entry is left out.
bool SteamSetAchievement(const std::string &name)
{
    if (!Steam().started || name.empty())
        return false;
    auto &list = Steam().achievements;
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
    return true;
}

std::vector<std::string> SteamAchievements() { return Steam().achievements; }

// The achievements outlive a shutdown and can still be read after it.
void SteamShutdown()
{
    Steam().started = false;
    Steam().statsRequested = false;
}

void SteamSetStartedForTests(bool started)
{
    Steam() = SteamState{};
    Steam().started = started;
}

}  // namespace platform
