#pragma once
#include <functional>
#include <string>

// The game's entry points the shell calls: the daily advance, saving and
// loading. The season and the save file install theirs as they are built;
// tests install stand-ins.
namespace shell {

struct GameEntries {
    std::function<void()> advanceDay;                    // one day; empty: the season's AdvanceDay
    std::function<void(const std::string &)> saveGame;   // by game name
    std::function<void(const std::string &)> loadGame;   // a save file's path
};
GameEntries &Entries();

// One day of the world: the season's AdvanceDay (or a test's stand-in).
void AdvanceOneDay();
// Saves the running game; a game without a name is not saved.
void SaveRunningGame();

}  // namespace shell
