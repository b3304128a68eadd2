#pragma once
#include <string>
#include <vector>

namespace platform {

// Our stand-in for the Steam client interface. Steam is not there on this
// platform, so start-up reports 0 and the game runs unchanged; achievements
// that are set are recorded so that tests can see them.

// Start-up with automatic callbacks; above 0 when Steam runs (never here
// unless a test pretends it does).
int SteamInit();
bool SteamStarted();
// Requests the current user's statistics; false when Steam is not started.
bool SteamRequestCurrentStats();
// Sets an achievement by name; recorded (once per name) only when started.
bool SteamSetAchievement(const std::string &name);
// The achievements set since start-up, in the order first set.
std::vector<std::string> SteamAchievements();
void SteamShutdown();

// Tests: pretend Steam started (or not) and forget the achievements.
void SteamSetStartedForTests(bool started);

}  // namespace platform
