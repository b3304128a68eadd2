#pragma once
// A save file's bytes read in one piece into a buffer that is not filled
// before the read (a save runs to tens of megabytes).
#include "career/save/big_buffer.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace save {

struct FileBytes {
    BigBuffer bytes;
    size_t size = 0;
    std::string_view View() const { return bytes.Data() ? std::string_view(bytes.Data(), size) : std::string_view(); }
};

// The size rule the load, the writer and the backup rule share: a file is
// loaded only when the memory a load of it takes (its measured peak, with a
// margin) fits in this computer's. The largest file this computer loads,
// and "" when a file of `size` bytes is one, else why not (as the load says
// it, completing "Could not load <file>: ").
uint64_t LoadableBytes();
std::string SizeProblem(uint64_t size);
// The memory the rule takes this computer to have: its own, or the figure a
// test sets for its length.
uint64_t MachineMemory();
class MemoryForTests {
public:
    explicit MemoryForTests(uint64_t bytes);
    ~MemoryForTests();
    MemoryForTests(const MemoryForTests &) = delete;
    MemoryForTests &operator=(const MemoryForTests &) = delete;
};

// A file as it stood when read: a file still so holds the same bytes.
struct FileIdentity {
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modified = 0, changed = 0;  // nanoseconds
    bool known = false;
    bool operator==(const FileIdentity &) const = default;
};
// The identity of the file at `path` now (known false when there is none).
FileIdentity IdentityOf(const std::string &path);

// False when the file cannot be opened or read, or is no ordinary file of at
// most the largest save's size (never blocking on a pipe), or one too big for
// this computer to load; `why` then says what is wrong. `identity`: the
// file's, when it stood unchanged while it was read (else not known).
bool ReadFileBytes(const std::string &path, FileBytes &out, std::string *why = nullptr,
                   FileIdentity *identity = nullptr);

// Whether the file ends in a check line (save_check.h) that holds for the
// bytes before it: read through a small buffer, so that checking a big file
// costs no memory of its size. Unknown (a file without a check line, or one
// that cannot be read) when `hasCheck` comes back false.
bool CheckLineHolds(const std::string &path, bool &hasCheck);

}  // namespace save
