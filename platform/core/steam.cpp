#include "platform/core/steam.h"

#include <algorithm>

namespace platform {

namespace {
struct SteamState {
    bool started = false;
    bool statsRequested = false;
    std::vector<std::string> achievements;
};
SteamState &State()
{
    static SteamState state;
    return state;
}
}

int SteamInit()
{
    // There is no Steam client on this platform: report it absent.
    return State().started ? 1 : 0;
}

bool SteamStarted() { return State().started; }

bool SteamRequestCurrentStats()
{
    if (!State().started)
        return false;
    State().statsRequested = true;
    return true;
}

bool SteamSetAchievement(const std::string &name)
{
    if (!State().started || name.empty())
        return false;
    auto &list = State().achievements;
    if (std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
    return true;
}

std::vector<std::string> SteamAchievements() { return State().achievements; }

void SteamShutdown()
{
    State().started = false;
    State().statsRequested = false;
}

void SteamSetStartedForTests(bool started)
{
    State() = SteamState{};
    State().started = started;
}

}  // namespace platform
