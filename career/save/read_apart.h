#pragma once
// The big sections whose lines touch nothing but their own record are read
// on a few threads: a run of their blocks gets its records made in file
// order on the calling thread, then the chunks of blocks have their lines
// applied each on a thread of its own. The world comes out as if read line by
// line.
#include "career/save/save_lines.h"
#include "career/save/sections.h"

#include <string>
#include <string_view>
#include <vector>

namespace save {

// A data line of a block (lines[index]): its key and value go to the record;
// a value that is no number the game can hold is noted as the load's fault.
void ApplyDataLine(const Section &section, void *record, std::string_view line, size_t index);
// Reads a data line's value into `record` with the bounds of its key
// (nullptr: into a record the section keeps for checks, see ApplyLine), and
// what was wrong with it. The load and the check of a written save
// (saved_values_check.h) both read each value through this.
ValueFault ReadValues(const Section &section, void *record, std::string_view key, std::string_view value);
// What a load says of such a value, after "line N: ".
std::string ValueFaultText(std::string_view block, std::string_view key, const ValueFault &fault);
// What a load says of a line whose key is no word a key can be; "" for a key.
std::string DamagedKeyText(std::string_view block, std::string_view key);
// A value of the file as a message quotes it: at most 40 letters, as the
// file holds it but for what cannot be drawn.
std::string Shown(std::string_view text);
// Notes lines[index] as damaged when its key is no word a key can be; true then.
bool NoteDamagedKey(std::string_view block, std::string_view key, size_t index);

// The blocks of records known by their id (those with an "id" row) need
// their "id" line (or a "values" line, which carries it).
bool BlockNeedsId(std::string_view block);
struct IdSeen {
    bool seen = false;
    void Note(std::string_view line)
    {
        if (!seen)
            seen = line.starts_with("id\t") || line == "id" || line.starts_with("values\t") || line == "values";
    }
};
// What a load says of a block without its "id" line, after "line N: ".
std::string BlockWithoutIdText(std::string_view block);
// Notes that the block opened at lines[openIndex] had no "id" line.
void NoteBlockWithoutId(std::string_view block, size_t openIndex);

// What a load says of a line read between blocks (after "line N: ") when it
// is part of a block (a value, or an end line), which only a block closed
// before its end or a block taken apart leaves there; "" for heading and
// empty lines. NoteLineBetweenBlocks notes it as the load's fault at
// lines[index].
std::string LineBetweenBlocksText(std::string_view line);
void NoteLineBetweenBlocks(std::string_view line, size_t index);
// What a load says of a block that opens inside the general block, and of a
// second general block (after "line N: ").
std::string OpenedInGeneralText(std::string_view tag);
inline constexpr std::string_view kSecondGeneralText = "a second general block.";

// True for the sections read in chunks (their readers change only the record).
bool ReadsBlocksApart(const Section &section);

// Reads the run of `section`'s blocks that opens at lines[first]; returns the
// index of the first line after it.
size_t ReadBlocksApart(const SaveLines &lines, size_t first, const Section &section);

}  // namespace save
