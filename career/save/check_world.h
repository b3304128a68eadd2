#pragma once
// Whether the world a file was read into is one the game can run: the date
// within the calendar, a league and a club to play, ids used once, links that
// name existing objects, and the values the daily advance computes with
// within the bounds the data tables keep. Run after the file is read and
// linked, before the screens or the calendar see the world.
#include "career/save/save_lines.h"
#include "career/save/world_facts.h"
#include <string>
#include <string_view>
#include <vector>

namespace save {

// "" when the world can run, else "line N: what" (or what alone, for a fault
// of the whole file), completing "Could not load <file>, ".
std::string CheckLoadedWorld(const SaveLines &lines);

// The same check of the facts of a save's records (world_facts.h), the lines
// of a fault found from `places`: what a load of the file would say.
std::string CheckWorld(const WorldFacts &facts, const LinePlaces &places);

}  // namespace save
