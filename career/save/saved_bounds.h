#pragma once
// The bounds of every number a save file holds: one row for each key of each
// block that the readers take, as wide as the game itself makes the value and
// no wider than the arithmetic done on it stays defined. A file with a value
// outside its row is refused at that value's line. Texts have rows too (with
// no number field), so that a key no row knows shows a reader left unbounded.
#include "world/newgame/value_bounds.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// The largest id a save holds: ids go on from the largest a table gives (at
// most kTableNumberLimit) one a new record for as long as a career runs.
inline constexpr int kMaxSavedId = 1000000000;

struct KeyBounds {
    std::string_view block, key;
    std::array<ValueBounds, 4> fields;  // the number fields in order; the last holds for those after it
    int count;                          // 0: the key's value is text (or a Double, read to its own limit)
};

// The row of a key; nullptr when none.
const KeyBounds *FindKeyBounds(std::string_view block, std::string_view key);
std::span<const KeyBounds> AllKeyBounds();

// The block whose line is being read, set on the reading thread before a
// line goes to the block's reader (the reader finds its rows by it).
inline thread_local std::string_view readingBlock;

// Keys a reader takes that have no row ("Block key"), noted as each reader
// first looks its rows up; empty when the table covers every reader.
void NoteKeyWithoutBounds(std::string_view block, std::string_view key);
std::vector<std::string> KeysWithoutBounds();

// The largest day a game's calendar can name: a season may start on the
// year's last day and its fixtures, finals and draft days lie beyond it (a
// day past the year's end never comes).
int MaxCalendarDay();

}  // namespace save
