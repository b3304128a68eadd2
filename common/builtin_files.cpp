/*
 * Keeps a table of files held in memory, found by name without regard to case, and lets callers
 * read them by a prefixed path as if they were on disk. A file has to be registered before it is
 * looked up.
 */
#include "common/builtin_files.h"

#include "common/text.h"

#include <unordered_map>

namespace {
// Only points at the bytes, so they must outlive the table.
struct Blob {
    const unsigned char *data;
    size_t size;
};

std::unordered_map<std::string, Blob> &Files()
{
    // Made on the first call, so registering works even during static initialization.
    static std::unordered_map<std::string, Blob> files;
    return files;
}
}

void RegisterBuiltinFile(std::string_view name, const unsigned char *data, size_t size)
{
    // A name registered again replaces the earlier entry.
    Files()[ToLower(name)] = Blob{data, size};
}

bool FindBuiltinFile(std::string_view name, const unsigned char *&data, size_t &size)
{
    auto it = Files().find(ToLower(name));
    if (it == Files().end())
        return false;
    data = it->second.data;
    size = it->second.size;
    return true;
}

bool IsBuiltinPath(std::string_view path) { return StartsWithNoCase(path, kBuiltinPrefix); }

bool ReadFileOrBuiltin(const std::string &path, std::string &out)
{
    if (IsBuiltinPath(path)) {
        const unsigned char *data = nullptr;
        size_t size = 0;
        // A built-in path that isn't registered fails here and never falls back to the disk.
        if (!FindBuiltinFile(std::string_view(path).substr(kBuiltinPrefix.size()), data, size))
            return false;
        out.assign(reinterpret_cast<const char *>(data), size);
        return true;
    }
    return ReadWholeFile(path, out);
}
