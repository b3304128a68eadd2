#pragma once
// The almanac: static HTML pages of the running game's history (an index, a
// page per league, per league season and per club) in "Almanac/<game>/" under
// the save location. The pages link to each other by relative file names.
#include <string>

struct AlmanacResult {
    bool ok = false;
    std::string folder;   // where the pages went
    std::string message;  // the text the game screen shows afterwards
};

// Writes every page; the world's registries keep their order and sort codes.
AlmanacResult ExportAlmanac();
