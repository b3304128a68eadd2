#pragma once
// What a save leaves beside its file and what it may replace: the pieces
// each save writes under names of its own (so two saves of one file at once,
// from two windows or a window and a headless run, never write into one
// piece), the sweep of pieces a killed save left, the lock that lets one save
// at a time take the backup and the file's name, and whether a file that
// stands where a save would go may be replaced.
#include <string>

namespace save {

// "x.sav" keeps its copy as "x.bak"; any other name gets ".bak" added.
std::string BackupPath(const std::string &path);

// A name beside `path` that only this save uses: path + "." + the process
// id + "-" + a count + ".tmp".
std::string PiecePath(const std::string &path);

// Creates a new, empty piece beside `path` (never through a link, never into
// what stands there) and puts its name in `piece`; false with errno set when
// the folder refuses it.
bool CreatePiece(const std::string &path, std::string &piece);

// Removes the pieces that killed saves left in `folder`: those of a process
// that no longer runs, and those under the fixed names of earlier builds
// (".sav.tmp", ".bak.tmp"). With `onlyOf` set, only the pieces of that file
// and of its backup. Pieces of a save still running are left alone.
void ClearLeftovers(const std::string &folder, const std::string &onlyOf = "");

// "" when the file at `path` may be replaced by a save: nothing is there, it
// is empty, or it begins as a save of this game does; else why not, in words
// that complete "<path>: ...".
std::string NotASaveToReplace(const std::string &path);

// Holds a save's folder while the backup is taken and the new file takes its
// name: another save of the same folder (a thread, another program) waits
// for it. Where the folder cannot be locked, nothing waits.
class FolderLock {
public:
    explicit FolderLock(const std::string &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int fd_ = -1;
};

}  // namespace save
