#include "career/save/save_file_bytes.h"

#include "common/text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace save {

bool ReadFileBytes(const std::string &path, FileBytes &out)
{
    out = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
        ::close(fd);
        return ReadWholeFile(path, out.fallback);
    }
    const size_t size = static_cast<size_t>(info.st_size);
    out.bytes.reset(new char[size]);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out.bytes.get() + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            out = {};
            return false;
        }
        if (n == 0)
            break;  // the file shrank while it was read: what was there
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    out.size = done;
    return true;
}

}  // namespace save
