#include "career/save/known_saves.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace save {

namespace {
// A handful is plenty: a game saves to one file and its backup.
constexpr size_t kMostKept = 16;

struct Known {
    std::mutex mutex;
    std::vector<FileIdentity> files;  // the newest last
};

Known &KnownSaves()
{
    static Known known;
    return known;
}
}  // namespace

void NoteCheckedSave(const FileIdentity &file)
{
    if (!file.known)
        return;
    Known &k = KnownSaves();
    std::lock_guard lock(k.mutex);
    // A file noted again (or another file since given its inode) replaces its entry.
    std::erase_if(k.files, [&file](const FileIdentity &f) { return f.device == file.device && f.inode == file.inode; });
    if (k.files.size() == kMostKept)
        k.files.erase(k.files.begin());
    k.files.push_back(file);
}

bool IsCheckedSave(const std::string &path)
{
    const FileIdentity now = IdentityOf(path);
    if (!now.known)
        return false;
    Known &k = KnownSaves();
    std::lock_guard lock(k.mutex);
    return std::find(k.files.begin(), k.files.end(), now) != k.files.end();
}

}  // namespace save
