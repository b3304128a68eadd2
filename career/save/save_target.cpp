#include "career/save/save_target.h"

#include "common/text_file.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save {

namespace {
// Whether the process that wrote a piece may still be writing it. A process
// of another user answers EPERM, and is running.
bool StillRunning(long pid)
{
    if (pid <= 0)
        return false;
    if (pid == static_cast<long>(::getpid()))
        return true;  // a save on another thread of this program
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The process id in a piece's name "<file>.<pid>-<count>.tmp", or -1 when
// the name is not one; `file` gets the name of the file it belongs to.
long PieceOwner(std::string_view name, std::string_view &file)
{
    if (!name.ends_with(".tmp"))
        return -1;
    name.remove_suffix(4);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return -1;
    const std::string_view tag = name.substr(dot + 1);
    const size_t dash = tag.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash + 1 == tag.size() || dash > 9)
        return -1;
    long pid = 0;
    for (size_t i = 0; i < tag.size(); ++i) {
        if (i == dash)
            continue;
        if (tag[i] < '0' || tag[i] > '9')
            return -1;
        if (i < dash)
            pid = pid * 10 + (tag[i] - '0');
    }
    file = name.substr(0, dot);
    return pid;
}
}  // namespace

std::string BackupPath(const std::string &path)
{
    const std::string_view ending = ".sav";
    if (std::string_view(path).ends_with(ending))
        return path.substr(0, path.size() - ending.size()) + ".bak";
    return path + ".bak";
}

std::string PiecePath(const std::string &path)
{
    static std::atomic<uint64_t> count{0};
    return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".tmp";
}

bool CreatePiece(const std::string &path, std::string &piece)
{
    // A name taken already (a piece of a killed program whose process id came
    // round again) is passed over for the next.
    for (int tries = 0; tries < 100; ++tries) {
        piece = PiecePath(path);
        const int fd = ::open(piece.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

void ClearLeftovers(const std::string &folder, const std::string &onlyOf)
{
    namespace fs = std::filesystem;
    std::string file, backup;
    if (!onlyOf.empty()) {
        file = fs::path(onlyOf).filename().string();
        backup = fs::path(BackupPath(onlyOf)).filename().string();
    }
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string_view owner;
        const long pid = PieceOwner(name, owner);
        bool left = false;
        if (pid > 0)
            left = (onlyOf.empty() ? owner.ends_with(".sav") || owner.ends_with(".bak")
                                   : owner == file || owner == backup) &&
                   !StillRunning(pid);
        else if (onlyOf.empty())
            left = name.ends_with(".sav.tmp") || name.ends_with(".bak.tmp");
        else
            left = name == file + ".tmp" || name == backup + ".tmp";
        std::error_code kind;
        if (left && it->is_regular_file(kind) && !it->is_symlink(kind))
            fs::remove(it->path(), kind);
    }
}

std::string NotASaveToReplace(const std::string &path)
{
    // Nothing that can be seen there (writing says what is wrong), or no
    // file (refused as such before), or nothing to lose.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return "";
    const OpenedFile file = OpenFileToRead(path, UINT64_MAX);
    if (file.outcome != FileOpen::kOpened)
        return "it cannot be read to see that it is a save (" + file.why + "), so it is not replaced";
    char head[32] = {};
    const ssize_t got = ::pread(file.fd, head, sizeof head, 0);
    ::close(file.fd);
    std::string_view start(head, got > 0 ? static_cast<size_t>(got) : 0);
    if (start.substr(0, 3) == "\xEF\xBB\xBF")
        start.remove_prefix(3);
    const std::string_view first = "GeneralInfo";
    if (start.substr(0, first.size()) == first &&
        (start.size() == first.size() || start[first.size()] == '\r' || start[first.size()] == '\n'))
        return "";
    return "it is not a save of this game, so it is not replaced";
}

FolderLock::FolderLock(const std::string &folder)
    : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // the lock goes with the descriptor
}

}  // namespace save
