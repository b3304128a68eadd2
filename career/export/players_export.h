#pragma once
// The players table of the running game, in the column layout of a scenario's
// players table, written to "Export/<game>_Players.csv" in the save location.
#include <string>

// The file the export writes for the running game.
std::string PlayersExportPath();
// Writes every player in registry order; changes nothing in the world. False
// (and no file, or the old one untouched) when the file could not be written.
bool ExportPlayers();
