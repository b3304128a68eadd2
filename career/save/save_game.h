#pragma once
#include <string>

// The running game as a save file: savelocation + "Save/" + the game name
// (made safe for a file name) + ".sav", with the date stamp when time-stamped
// saves are on. The file is written beside the target first and renamed over
// it once complete and on the disk; the file it replaces is kept as ".bak"
// (not with time-stamped saves). A failure is shown and returned in *message;
// the old save and the world stay as they were.
bool SaveGame(const std::string &name, std::string *message = nullptr);

// The same to a path of the caller's choosing (kallendra-sim, tests); the
// replaced file is kept beside it as ".bak".
bool SaveGameTo(const std::string &path, bool keepBackup, std::string *message = nullptr);

// The same in the layout of `version` (an older one this program still
// reads, for the reader's tests).
bool SaveGameInLayout(const std::string &path, int version, bool keepBackup, std::string *message = nullptr);

// The file SaveGame writes for that name; "" when the name is empty.
std::string SaveFilePath(const std::string &name);

// Makes the daily advance's autosave call SaveGame (the season cannot see
// this room, so it calls through a hook).
void InstallAutosave();
