#pragma once
// Whether the lines of a file are a whole save this program can read: the
// general block first and closed, every block closed before the next opens,
// no layout newer than this program's, and the closing line at the end. The
// load runs this before it touches the world.
#include "career/save/save_lines.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace save {

// "" when the lines can be loaded, else why not (completing "Could not load
// <file>: ").
std::string CheckSaveLines(const SaveLines &lines);

// The load's whole check of a file's text before any of it is read: its
// size, its shape as text, its lines (CheckSaveLines) and its check line.
// `lines` then holds the text's lines (pointing into `content`, after a
// byte-order mark). "" when the text may be read, else why not (completing
// "Could not load <file>: ", or ", " before "line N: ..."). The load and the
// rule that keeps a replaced save as the backup both run it.
std::string CheckSaveText(std::string_view content, SaveLines &lines);

// The line dispatch: the section whose block a line opens ("New" + a known
// tag), or nullptr.
struct Section;
const Section *BlockOpenedBy(std::string_view line);
// Whether a line closes a block of the section ("End" + its tag).
bool ClosesBlock(std::string_view line, const Section &section);

// A marked line's code (SaveLines::MarkCodes) read back: the section whose
// block it opens, the one whose block it closes, whether it ends the save.
struct MarkKind {
    const Section *opens = nullptr;
    const Section *closes = nullptr;
    bool endsSave = false;
};
MarkKind KindOfMark(uint16_t code);

}  // namespace save
