#pragma once
// The lines of a save file as views into its text, without a copy of each:
// lines end at LF or NUL, and a line's CRs are dropped (the usual CR before
// the LF by a shorter view; a line with a CR elsewhere keeps a cleaned copy).
// A last line without an ending is kept when it is not empty.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace save {

struct SaveLines {
    std::vector<std::string_view> lines;
    std::deque<std::string> cleaned;  // the copies some views point into
};

// How many lines the text splits into, counted without splitting it.
size_t CountSaveLines(std::string_view text);

// The views point into `text`, which must outlive the result.
void SplitSaveLines(std::string_view text, SaveLines &out);

}  // namespace save
