/*
 * Loads a settings file into lines held in memory and answers each lookup by scanning those lines
 * from the top. Load clears the old lines first, so after a failed load each key reads as missing.
 * ValueLower and Number both go through Value, which alone tells a missing key from an empty
 * value.
 */
#include "common/settings_reader.h"

#include "common/builtin_files.h"
#include "common/text.h"
#include "common/text_file.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

bool SettingsReader::Load(const std::string &path)
{
    std::string content;
    lines_.clear();
    cut_ = false;
    if (IsBuiltinPath(path)) {
        loaded_ = ReadFileOrBuiltin(path, content);
    } else {
        // Never blocking on a pipe, never reading more than the bound.
        const OpenedFile file = OpenFileToRead(path, UINT64_MAX);
        loaded_ = file.outcome == FileOpen::kOpened;
        if (!loaded_)
            return false;
        // One byte past the bound is asked for, so that a longer file shows itself: one of 70000
        // bytes fills 65537, which is over 65536 and sets cut_.
        content.resize(static_cast<size_t>(std::min<uint64_t>(file.size, kMostSettingsBytes + 1)));
        size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(file.fd, content.data() + got, content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        ::close(file.fd);
        content.resize(got);
        if (content.size() > kMostSettingsBytes) {
            cut_ = true;
            content.resize(kMostSettingsBytes);
            // Drops the line the bound may have split, so no half value is kept.
            const size_t lastEnd = content.find_last_of('\n');
            content.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
        }
    }
    if (loaded_)
        lines_ = SplitLines(StripBom(content));
    return loaded_;
}

std::optional<std::string> SettingsReader::Value(const std::string &key) const
{
    for (const std::string &line : lines_) {
        if (StartsWithNoCase(line, key)) {
            // The key alone, or with just its separator, is a present but empty value.
            if (line.size() <= key.size() + 1)
                return std::string();
            return line.substr(key.size() + 1);
        }
    }
    return std::nullopt;
}

std::string SettingsReader::ValueLower(const std::string &key) const
{
    return ToLower(Value(key).value_or(""));
}

int SettingsReader::Number(const std::string &key, int lo, int hi) const
{
    const auto value = Value(key);
    if (!value)
        return lo;
    const int n = StrToInt(*value);
    return n < lo ? lo : (n > hi ? hi : n);
}
