#pragma once
// A save file's bytes read in one piece into a buffer that is not filled
// before the read (a save runs to tens of megabytes).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace save {

struct FileBytes {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
    std::string_view View() const { return bytes ? std::string_view(bytes.get(), size) : std::string_view(); }
};

// False when the file cannot be opened or read, or is no ordinary file of at
// most the largest save's size (never blocking on a pipe); `why` then says
// what is wrong.
bool ReadFileBytes(const std::string &path, FileBytes &out, std::string *why = nullptr);

}  // namespace save
