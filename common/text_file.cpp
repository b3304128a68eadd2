#include "common/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a folder, not a file";
    if (S_ISFIFO(mode))
        return "it is a pipe, not a file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device, not a file";
    return "it is not an ordinary file";
}

// Why the file of this status cannot be read, or "".
std::string Unreadable(const struct stat &info, uint64_t maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return KindOf(info.st_mode);
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (size > maxBytes) {
        const auto [sizeText, mostText] = SizeTexts(size, maxBytes);
        return "the file is " + sizeText + ", larger than any the game can hold (at most " + mostText + ")";
    }
    return "";
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; }
}  // namespace

std::string SizeText(uint64_t bytes)
{
    char text[48];
    if (bytes >= (uint64_t{1} << 30))
        std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / (1 << 30));
    else if (bytes >= (uint64_t{1} << 20))
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    else
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    return text;
}

std::pair<std::string, std::string> SizeTexts(uint64_t a, uint64_t b)
{
    const uint64_t larger = a > b ? a : b;
    const double unit = larger >= (uint64_t{1} << 30) ? double(1 << 30) : double(1 << 20);
    const char *const name = larger >= (uint64_t{1} << 30) ? "GB" : "MB";
    if (larger < (uint64_t{1} << 20) || a == b)
        return {SizeText(a), SizeText(b)};
    for (int decimals = 1; decimals <= 9; ++decimals) {
        char x[48], y[48];
        std::snprintf(x, sizeof x, "%.*f %s", decimals, static_cast<double>(a) / unit, name);
        std::snprintf(y, sizeof y, "%.*f %s", decimals, static_cast<double>(b) / unit, name);
        if (std::string_view(x) != std::string_view(y))
            return {x, y};
    }
    return {std::to_string(a) + " bytes", std::to_string(b) + " bytes"};
}

OpenedFile OpenFileToRead(const std::string &path, uint64_t maxBytes)
{
    OpenedFile file;
    // The kind is looked at before the file is opened: opening a pipe waits
    // for a writer, and opening a device may do something to it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        const int error = errno;
        file.outcome = error == ENOENT || error == ENOTDIR ? FileOpen::kMissing : FileOpen::kRefused;
        file.why = error == ENOENT || error == ENOTDIR ? "the file does not exist"
                                                       : "the file cannot be read (" + std::string(std::strerror(error)) + ")";
        return file;
    }
    file.outcome = FileOpen::kRefused;
    if (file.why = Unreadable(info, maxBytes); !file.why.empty())
        return file;
    // Non-blocking all the same: the name may have been given to a pipe
    // since it was looked at.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.why = "the file cannot be opened (" + std::string(std::strerror(errno)) + ")";
        return file;
    }
    if (::fstat(fd, &info) != 0) {
        file.why = "the file cannot be read (" + std::string(std::strerror(errno)) + ")";
        ::close(fd);
        return file;
    }
    if (file.why = Unreadable(info, maxBytes); !file.why.empty()) {
        ::close(fd);
        return file;
    }
    file.outcome = FileOpen::kOpened;
    file.fd = fd;
    file.size = static_cast<uint64_t>(info.st_size);
    return file;
}

std::string NotAFileToWrite(const std::string &path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISREG(info.st_mode) ? "" : KindOf(info.st_mode);
    const int error = errno;
    if (error == ELOOP)
        return "it is a loop of symbolic links, not a file";
    // A link whose target is missing would be replaced by the file, or
    // would make one wherever it points.
    if (error == ENOENT && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
        return "it is a symbolic link to nothing, not a file";
    // Nothing there, or a folder that cannot be looked into: writing says
    // what is wrong.
    return "";
}

std::string TextShapeProblem(std::string_view text)
{
    return TextShapeProblem(text, static_cast<size_t>(std::count(text.begin(), text.end(), '\n')),
                            static_cast<size_t>(std::count(text.begin(), text.end(), '\r')));
}

std::string TextShapeProblem(std::string_view text, size_t lfs, size_t crs)
{
    if (text.size() >= 2 && ((static_cast<unsigned char>(text[0]) == 0xFF && static_cast<unsigned char>(text[1]) == 0xFE) ||
                             (static_cast<unsigned char>(text[0]) == 0xFE && static_cast<unsigned char>(text[1]) == 0xFF)))
        return "the file is in UTF-16 or UTF-32 (it begins with their byte-order mark); save it as UTF-8";
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);  // a UTF-8 mark is read past
    if (std::all_of(text.begin(), text.end(), IsBlank))
        return "the file is empty";
    // Text of two bytes a character without a mark: in ASCII text one byte
    // of every pair is zero (the second in little-endian order).
    const std::string_view head = text.substr(0, 4096);
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i] == '\0')
            ++zeros[i % 2];
    const size_t pairs = head.size() / 2;
    if (pairs >= 4 && (zeros[0] * 4 >= pairs * 3 || zeros[1] * 4 >= pairs * 3))
        return "the file is in UTF-16 (every other byte is zero); save it as UTF-8";
    // More lines ended by a CR alone than by an LF: the CRs would be dropped
    // and the lines run together.
    // Counted only when there are more CRs than LFs (a file of CR LF lines
    // has as many of each).
    size_t bareCrs = 0;
    if (crs > lfs)
        for (const char *p = text.data(), *end = p + text.size();
             (p = static_cast<const char *>(std::memchr(p, '\r', static_cast<size_t>(end - p)))); ++p)
            if (p + 1 != end && p[1] != '\n')
                ++bareCrs;
    if (bareCrs > lfs)
        return "its lines end in a CR alone; save it with LF or CR LF line ends";
    return "";
}

FileOpen ReadFileChecked(const std::string &path, uint64_t maxBytes, std::string &out, std::string &why)
{
    out.clear();
    OpenedFile file = OpenFileToRead(path, maxBytes);
    if (file.outcome != FileOpen::kOpened) {
        why = file.why;
        return file.outcome;
    }
    std::string content(static_cast<size_t>(file.size), '\0');
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t n = ::pread(file.fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = "the file cannot be read (" + std::string(std::strerror(errno)) + ")";
            ::close(file.fd);
            return FileOpen::kRefused;
        }
        if (n == 0)
            break;  // it was cut short meanwhile: what is there
        done += static_cast<size_t>(n);
    }
    ::close(file.fd);
    content.resize(done);
    out.swap(content);
    return FileOpen::kOpened;
}
