#pragma once
// The lines of a save file as places in its text, without a copy of each:
// lines end at LF or NUL, and a line's CRs are dropped (the usual CR before
// the LF by a shorter line; a line with a CR elsewhere keeps a cleaned copy).
// A last line without an ending is kept when it is not empty. Each line costs
// four bytes (where it starts), so a text holds less than 2 GB.
#include "career/save/big_buffer.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace save {

struct LineCount;

class SaveLines {
public:
    // The longest text that can be split.
    static constexpr size_t kMaxText = (size_t{1} << 31) - 2;

    size_t size() const { return count_; }
    // The lines that may open or close a block (those starting "New" or
    // "End", and any kept cleaned), in order: a walk over the blocks of a
    // file needs to look at these lines only.
    const std::vector<uint32_t> &Marks() const { return marks_; }
    // What each marked line does, by MarkCodeOf (found while the line was at
    // hand in the split).
    const std::vector<uint16_t> &MarkCodes() const { return codes_; }
    bool empty() const { return size() == 0; }
    std::string_view operator[](size_t i) const
    {
        const uint32_t at = starts_[i];
        if (at & kCleaned) [[unlikely]]
            return CleanedLine(i);
        const char *const begin = text_ + at;
        // The next line starts after this one's LF or NUL.
        size_t n = (starts_[i + 1] & ~kCleaned) - at - 1;
        if (n != 0 && begin[n - 1] == '\r')
            --n;
        return {begin, n};
    }

private:
    friend void SplitSaveLines(std::string_view text, const LineCount &count, SaveLines &out);
    static constexpr uint32_t kCleaned = uint32_t{1} << 31;  // the line is among cleaned_
    std::string_view CleanedLine(size_t i) const;

    const char *text_ = nullptr;
    // Where each line starts, then one past the end of the last line's
    // ending (a last line without one counts as ended): count_ + 1 of them.
    BigBuffer memory_;
    uint32_t *starts_ = nullptr;
    size_t count_ = 0;
    std::vector<std::pair<size_t, std::string>> cleaned_;  // by line
    std::vector<uint32_t> marks_;
    std::vector<uint16_t> codes_;
};

// What a line that may open or close a block does, as the walk over the
// blocks reads it (check_save.cpp).
uint16_t MarkCodeOf(std::string_view line);

// The text's line ends and CRs, counted in one pass over it (in pieces on a
// few threads when it is long) without splitting it: what the shape check
// and the split both need.
struct LineCount {
    size_t lines = 0;  // as many as the split gives
    size_t lfs = 0;
    size_t crs = 0;
    // The line ends (LF or NUL) before each piece the text was counted in,
    // and before its end: the split writes each piece's lines in place.
    std::vector<size_t> endsBefore;
};
LineCount CountSaveLines(std::string_view text);

// The lines point into `text`, which must outlive the result; `text` holds at
// most SaveLines::kMaxText bytes. `count` is the text's own count.
void SplitSaveLines(std::string_view text, const LineCount &count, SaveLines &out);
void SplitSaveLines(std::string_view text, SaveLines &out);

}  // namespace save
