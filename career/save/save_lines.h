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

class SaveLines {
public:
    // The longest text that can be split.
    static constexpr size_t kMaxText = (size_t{1} << 31) - 2;

    size_t size() const { return count_; }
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
    friend void SplitSaveLines(std::string_view text, SaveLines &out);
    static constexpr uint32_t kCleaned = uint32_t{1} << 31;  // the line is among cleaned_
    std::string_view CleanedLine(size_t i) const;

    const char *text_ = nullptr;
    // Where each line starts, then one past the end of the last line's
    // ending (a last line without one counts as ended): count_ + 1 of them.
    BigBuffer memory_;
    uint32_t *starts_ = nullptr;
    size_t count_ = 0;
    std::vector<std::pair<size_t, std::string>> cleaned_;  // by line
};

// How many lines the text splits into, counted without splitting it.
size_t CountSaveLines(std::string_view text);

// The lines point into `text`, which must outlive the result; `text` holds at
// most SaveLines::kMaxText bytes.
void SplitSaveLines(std::string_view text, SaveLines &out);

}  // namespace save
