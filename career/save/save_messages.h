#pragma once
// What the player is told when a save fails.
#include <cstdint>
#include <string>

// A file could not be made, from the system's error number. The game's own
// saves name its Save folder: a folder that is missing or refuses the file
// will not take a save later either, and the message says so. A file of the
// caller's choosing (kallendra-sim's --save) is named itself. `hadSave`: a
// last save is there and stays; without one, the message does not promise it.
std::string SaveWriteFailure(int error, const std::string &path, bool inSaveFolder, bool hadSave);

// The file was made but could not be written to its end (a full disk, a
// failing drive): the part written is thrown away.
std::string SaveWriteBroken(int error, const std::string &path, bool inSaveFolder, bool hadSave);

// The whole new save could not take the file's name (`piece` is the file it
// was written to, thrown away).
std::string SaveRenameFailure(int error, const std::string &path, const std::string &piece, bool hadSave);

// A save over what is not a file (a device, a pipe, a folder, a loop of
// links) is refused by name; `why` completes "<path>: ...".
std::string SaveTargetRefused(const std::string &path, const std::string &why);

// A save holding a value the load would refuse (`fault` as the load says it,
// "line N: ...") is not written; `backup` names the last save's backup when
// there is one (it stays too), else "".
std::string SaveValueRefused(const std::string &path, bool inSaveFolder, const std::string &fault, bool hadSave,
                             const std::string &backup);

// A save made over a file that would not load (`why` as the load says it):
// that file was not kept as the backup, which is as it was (or missing).
std::string SaveReplacedUnloadable(const std::string &path, const std::string &why, bool hadBackup);

// A save this computer could not load back (`why` as the load says it, "the
// file is ... of memory") is not written.
std::string SaveTooBigToLoad(const std::string &path, bool inSaveFolder, const std::string &why, bool hadSave);

// A save of `bytes`, more than the reader takes (`most`), is not written.
std::string SaveTooLong(const std::string &path, bool inSaveFolder, uint64_t bytes, uint64_t most, bool hadSave);
