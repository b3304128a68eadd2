#include "career/save/save_file_bytes.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_check.h"
#include "common/text_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace save {

namespace {
// Files shorter than this are read on the calling thread alone.
constexpr size_t kReadApartFrom = size_t{8} << 20;

// A load holds the file's bytes, where each of its lines starts and the world
// it makes: a long career's save took about twice its size at its peak (1.06
// GB to 2.1 GB); a file that would need more than the computer has is refused
// before any of it is read.
constexpr uint64_t kLoadBytesPerFileByte = 3;

uint64_t MachineMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return UINT64_MAX;  // unknown: only the file's own bound holds
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

// Reads [at, at + size) of the file into `into`; the bytes read (fewer when
// the file ends first), or -1 on an error.
long long ReadRange(int fd, char *into, size_t at, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, into + done, size - done, static_cast<off_t>(at + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long long>(done);
}
}  // namespace

bool ReadFileBytes(const std::string &path, FileBytes &out, std::string *why)
{
    out = {};
    const OpenedFile file = OpenFileToRead(path, kMaxSaveFileBytes);
    if (file.outcome != FileOpen::kOpened) {
        if (why)
            *why = file.why;
        return false;
    }
    const int fd = file.fd;
    const size_t size = static_cast<size_t>(file.size);
    if (size == 0) {
        ::close(fd);
        return true;
    }
    if (const uint64_t memory = MachineMemory(); size > memory / kLoadBytesPerFileByte) {
        ::close(fd);
        if (why)
            *why = "the file is " + SizeText(size) + ", and loading it would take about " +
                   SizeText(size * kLoadBytesPerFileByte) + ", more than this computer's " + SizeText(memory) +
                   " of memory";
        return false;
    }
    out.bytes = BigBuffer(size);
    long long got = -1;
    if (size >= kReadApartFrom) {
        // A big file is read in pieces on several threads (the copying and
        // the memory's first use are most of the time). A piece cut short
        // means the file changed meanwhile: it is read again in one go.
        const size_t pieces = static_cast<size_t>(ChunkThreads());
        std::atomic<bool> whole{true};
        RunChunks(pieces, [&](size_t k) {
            const size_t from = k * size / pieces, to = (k + 1) * size / pieces;
            if (ReadRange(fd, out.bytes.Data() + from, from, to - from) != static_cast<long long>(to - from))
                whole = false;
        });
        if (whole)
            got = static_cast<long long>(size);
    }
    if (got < 0)
        got = ReadRange(fd, out.bytes.Data(), 0, size);  // what is there
    const int error = errno;
    ::close(fd);
    if (got < 0) {
        out = {};
        if (why)
            *why = "the file cannot be read (" + std::string(std::strerror(error)) + ")";
        return false;
    }
    out.size = static_cast<size_t>(got);
    return true;
}

bool CheckLineHolds(const std::string &path, bool &hasCheck, const std::function<void(std::string_view)> &seen)
{
    hasCheck = false;
    const OpenedFile file = OpenFileToRead(path, kMaxSaveFileBytes);
    if (file.outcome != FileOpen::kOpened)
        return false;
    const int fd = file.fd;
    const size_t size = static_cast<size_t>(file.size);
    // The check line is short: it is found in the file's last bytes, after
    // the line end before it.
    std::string tail(std::min<size_t>(size, 256), '\0');
    const size_t tailAt = size - tail.size();
    bool holds = false;
    if (ReadRange(fd, tail.data(), tailAt, tail.size()) == static_cast<long long>(tail.size())) {
        const CheckLine check = FindCheckLine(tail);
        const bool whole = tailAt == 0 || (check.at != std::string_view::npos && check.at > 0);
        if (check.at != std::string_view::npos && whole) {
            hasCheck = true;
            CheckHasher hash(check);
            std::string buffer(size_t{1} << 20, '\0');
            const size_t stop = tailAt + check.at;
            bool read = true;
            for (size_t at = 0; at < stop && read;) {
                const size_t n = std::min(buffer.size(), stop - at);
                read = ReadRange(fd, buffer.data(), at, n) == static_cast<long long>(n);
                hash.Add(std::string_view(buffer.data(), n));
                if (read && seen)
                    seen(std::string_view(buffer.data(), n));
                at += n;
            }
            holds = read && hash.Holds(check);
        }
    }
    ::close(fd);
    return holds;
}

}  // namespace save
