#pragma once
// A save file's bytes read in one piece into a buffer that is not filled
// before the read (a save runs to tens of megabytes).
#include "career/save/big_buffer.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace save {

struct FileBytes {
    BigBuffer bytes;
    size_t size = 0;
    std::string_view View() const { return bytes.Data() ? std::string_view(bytes.Data(), size) : std::string_view(); }
};

// False when the file cannot be opened or read, or is no ordinary file of at
// most the largest save's size (never blocking on a pipe); `why` then says
// what is wrong.
bool ReadFileBytes(const std::string &path, FileBytes &out, std::string *why = nullptr);

// Whether the file ends in a check line (save_check.h) that holds for the
// bytes before it: read through a small buffer, so that checking a big file
// costs no memory of its size. Unknown (a file without a check line, or one
// that cannot be read) when `hasCheck` comes back false.
// The bytes before the check line go to `seen` too, in order, as they are
// read (nothing when the file has no check line).
bool CheckLineHolds(const std::string &path, bool &hasCheck,
                    const std::function<void(std::string_view)> &seen = {});

}  // namespace save
