#pragma once
// The general block: the game's name, the date, the options, the running
// draft, and what the next day needs to go on exactly as it would have
// without the save (both generators' states, the id counters, the sort codes).
#include "career/save/save_io.h"

#include <string>
#include <string_view>
#include <vector>

namespace save {

void WriteGeneralBlock(SaveOut &out);
void ApplyGeneralLine(std::string_view key, std::string_view value);
// The same with the numbers held to their bounds (saved_bounds.h) and the
// generators' states to their generators' ranges: what was wrong with the
// value, in the load's words after "line N: ", or "". The load and the
// check of a written save both read the block's lines through this.
std::string ReadGeneralValues(std::string_view key, std::string_view value);

// The generators' states read from the block, put back once the load is done
// (re-linking may draw, the game goes on from the saved states).
struct SavedGenerators {
    bool haveRand = false;
    bool haveCRand = false;
    unsigned randState = 0;
    unsigned crandState = 0;
};
SavedGenerators &ReadGenerators();

// Every value the block sets, kept before a file is read so that a refused
// file leaves them as they were.
struct GeneralValues {
    std::string gamename, loaddirectory;
    std::vector<int> numbers;
};
GeneralValues KeepGeneralValues();
void PutBackGeneralValues(const GeneralValues &kept);

}  // namespace save
