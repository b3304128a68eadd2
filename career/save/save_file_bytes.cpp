#include "career/save/save_file_bytes.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_check.h"
#include "common/text_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save {

namespace {
// Files shorter than this are read on the calling thread alone.
constexpr size_t kReadApartFrom = size_t{8} << 20;

// A load holds the file's bytes, where each of its lines starts and the world
// it makes: its peak was measured at 2.01 to 2.04 times the file's size
// (bench/SAVE_FIGURES.md, files of 13.6 MB to 1.9 GB), taken as 2.05, and a
// tenth more is left for what else the computer holds: 2.255 bytes of memory
// a byte of file. A file that would need more than the computer has is
// refused before any of it is read.
constexpr uint64_t kNeedsPerThousandBytes = 2255;

uint64_t &MemoryForTesting()
{
    static uint64_t bytes = 0;  // 0: the computer's own
    return bytes;
}

// The memory a load of `size` bytes is taken to need.
uint64_t LoadNeeds(uint64_t size) { return size / 1000 * kNeedsPerThousandBytes + size % 1000 * kNeedsPerThousandBytes / 1000; }

FileIdentity IdentityOfStat(const struct stat &info)
{
    FileIdentity id;
    id.device = static_cast<uint64_t>(info.st_dev);
    id.inode = static_cast<uint64_t>(info.st_ino);
    id.size = static_cast<uint64_t>(info.st_size);
    id.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    id.changed = static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    id.known = true;
    return id;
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

uint64_t MachineMemory()
{
    if (MemoryForTesting() != 0)
        return MemoryForTesting();
    const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return UINT64_MAX;  // unknown: only the file's own bound holds
    return static_cast<uint64_t>(pages) * static_cast<uint64_t>(pageSize);
}

MemoryForTests::MemoryForTests(uint64_t bytes) { MemoryForTesting() = bytes; }
MemoryForTests::~MemoryForTests() { MemoryForTesting() = 0; }

uint64_t LoadableBytes()
{
    const uint64_t memory = MachineMemory();
    // The largest size whose need (size * 2.255) is within the memory.
    const uint64_t most = memory / kNeedsPerThousandBytes * 1000 + memory % kNeedsPerThousandBytes * 1000 / kNeedsPerThousandBytes;
    return std::min(most, kMaxSaveFileBytes);
}

std::string SizeProblem(uint64_t size)
{
    if (size > kMaxSaveFileBytes) {
        const auto [sizeText, mostText] = SizeTexts(size, kMaxSaveFileBytes);
        return "the file is " + sizeText + ", larger than any the game can hold (at most " + mostText + ")";
    }
    if (size <= LoadableBytes())
        return "";
    return "the file is " + SizeText(size) + ", and loading it would take about " + SizeText(LoadNeeds(size)) +
           ", more than this computer's " + SizeText(MachineMemory()) + " of memory";
}

FileIdentity IdentityOf(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return IdentityOfStat(info);
}

bool ReadFileBytes(const std::string &path, FileBytes &out, std::string *why, FileIdentity *identity)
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
    if (const std::string problem = SizeProblem(size); !problem.empty()) {
        ::close(fd);
        if (why)
            *why = problem;
        return false;
    }
    struct stat before {};
    const bool stood = identity && ::fstat(fd, &before) == 0;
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
    if (stood) {
        struct stat after {};
        if (::fstat(fd, &after) == 0 && IdentityOfStat(before) == IdentityOfStat(after) &&
            static_cast<uint64_t>(got) == size)
            *identity = IdentityOfStat(after);
    }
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

namespace {
// The check line of an open file of `size` bytes, found in its last bytes
// after the line end before it; `at` is its place in the file.
CheckLine TailCheckLine(int fd, size_t size, std::string &tail, size_t &tailAt)
{
    tail.assign(std::min<size_t>(size, 256), '\0');
    tailAt = size - tail.size();
    if (ReadRange(fd, tail.data(), tailAt, tail.size()) != static_cast<long long>(tail.size()))
        return {};
    const CheckLine check = FindCheckLine(tail);
    const bool whole = tailAt == 0 || (check.at != std::string_view::npos && check.at > 0);
    return whole ? check : CheckLine{};
}
}  // namespace

bool CheckLineHolds(const std::string &path, bool &hasCheck)
{
    hasCheck = false;
    const OpenedFile file = OpenFileToRead(path, kMaxSaveFileBytes);
    if (file.outcome != FileOpen::kOpened)
        return false;
    const int fd = file.fd;
    const size_t size = static_cast<size_t>(file.size);
    // The check line is short: it is found in the file's last bytes, after
    // the line end before it.
    std::string tail;
    size_t tailAt = 0;
    bool holds = false;
    {
        const CheckLine check = TailCheckLine(fd, size, tail, tailAt);
        if (check.at != std::string_view::npos) {
            hasCheck = true;
            CheckHasher hash(check);
            std::string buffer(size_t{1} << 20, '\0');
            const size_t stop = tailAt + check.at;
            bool read = true;
            for (size_t at = 0; at < stop && read;) {
                const size_t n = std::min(buffer.size(), stop - at);
                read = ReadRange(fd, buffer.data(), at, n) == static_cast<long long>(n);
                hash.Add(std::string_view(buffer.data(), n));
                at += n;
            }
            holds = read && hash.Holds(check);
        }
    }
    ::close(fd);
    return holds;
}

}  // namespace save
