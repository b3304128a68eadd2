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
// Saves the running game under its name (the save file's own SaveGame unless
// a test installed a stand-in), with the save bar shown while it runs. A game
// without a name is refused with a message. True when the save was made.
bool SaveRunningGame();
// The save made on leaving the game: true when it was made; else the player
// is told in one message that the game was not saved and was not left, and
// why, and the caller keeps him where he was.
bool SaveRunningGameToLeave();
// Loads a save file (the save file's LoadGame unless a test installed a
// stand-in); false when the file was refused and the world is as it was.
bool LoadSavedGame(const std::string &path);

}  // namespace shell
