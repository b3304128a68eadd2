#pragma once
#include "common/text_file.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// The running game as a save file: savelocation + "Save/" + the game name
// (made safe for a file name) + ".sav", with the date stamp when time-stamped
// saves are on. The file is written beside the target under a name of this
// save's own and renamed over it once complete and on the disk, keeping the
// replaced file's permissions; the file it replaces is kept as ".bak" (not
// with time-stamped saves) when it would load (the load's whole check),
// judged from the file that stands there at the moment of the rename; a
// backup that cannot
// be made stops the save. Two saves of one file at once each write their own
// file and take the backup and the name one after the other. Pieces killed
// saves left in the folder are cleared first. A save longer than the game can
// load back (or than this computer could) is not written, nor one over what
// is not a file (a folder, a
// pipe, a device, a loop of links) or over a file that is not a save of this
// game (an empty file may be replaced); a link to a file is followed. A save
// the load would refuse (a value, or the world its records make: ids,
// links, dates, repeated rows) is not written either. A failure is
// shown and returned in *message; the old save and the world stay as they
// were. A save made over a file that would not load (kept as no backup) is
// shown and returned in *message as well, with true.
//
// `shown`: a failure is shown in a box (the Save icon, the autosave), or only
// returned in *message to a caller that says it in words of its own (leaving
// the game says the game was not left).
enum class SaveFailureShown { kInABox, kToTheCaller };
bool SaveGame(const std::string &name, std::string *message = nullptr,
              SaveFailureShown shown = SaveFailureShown::kInABox);

namespace save {
// What a save runs besides its writing: every check, but in a benchmark
// that measures what they cost, which saves as an earlier build did (no
// check of what it writes, a backup judged by its check line alone).
enum class Checks { kAll, kOffToMeasure };

// Thrown by a save refused for a value the load would refuse, in a build with
// assertions on (not NDEBUG), once the refusal is shown and returned: a rule
// of the game that writes such a value fails the tests loudly.
struct ValueRefused : std::logic_error {
    using std::logic_error::logic_error;
};
}  // namespace save

// The same to a path of the caller's choosing (kallendra-sim, tests); the
// replaced file is kept beside it as ".bak". Its messages name the path.
bool SaveGameTo(const std::string &path, bool keepBackup, std::string *message = nullptr);

// What stands in the way of a save to `path` (SaveGameTo with a backup),
// whatever the game: the file there when a save may not replace it, or what
// holds the name of its backup; `file` is "" when nothing does. The save's
// own checks: a page that takes a game's name asks them, so a name no save
// could use is refused there.
struct SaveTargetInTheWay {
    std::string file, why;  // `why` completes "<file>: ..."
    bool backup = false;    // `file` is the backup's name
};
SaveTargetInTheWay SaveTargetBlocked(const std::string &path);

// "" when a save to `path` (SaveGameTo with a backup) could be made as far
// as can be told before the game is written: the target may be replaced, its
// backup's name may be taken, and the folder takes a new file under the name
// the save would use. Else the message the save would give.
std::string SaveTargetProblem(const std::string &path);

// The running game as the text of a save file (the world kept aside while
// another file is read, to be put back should that file be refused).
std::string SaveGameText();

namespace save {
// The memory of a check made in memory, kept by its caller for the next
// one: a text of some megabytes grown afresh each time spends more on copies
// while it doubles and on its new pages' first touch than on its formatting.
struct CheckRoom {
    std::string text;
    std::vector<std::string> parts;
};
}  // namespace save

// The first fault of the running game's save that the load would refuse (a
// value, or the world its records make), as the load says it ("line N: the
// Player value ..."); "" when the game would save and load back. The
// writer's own check, made on a save's text in memory: no file is written.
// `room`: memory to use, given back for the next check (a caller checking
// day after day).
std::string SavedValuesFault(save::CheckRoom *room = nullptr);

namespace save {
struct WorldFacts;
// The facts of the running game's records as the writer's check takes them
// (world_facts.h), and the text of the save they were taken from: made in
// memory, no file is written.
WorldFacts WrittenFacts(std::string &text);
}  // namespace save

// The file a game was loaded from and its name then: SaveGame writes there
// while the game keeps that name (with time-stamped saves off), whatever file
// its name would give. A new game forgets it.
void RememberLoadedFile(const std::string &path, const std::string &name);
void ForgetLoadedFile();
std::string LoadedFilePath();

// The same in the layout of `version` (an older one this program still
// reads, for the reader's tests). A save longer than `maxBytes`, the most the
// reader takes, is refused with a message and the old file kept.
bool SaveGameInLayout(const std::string &path, int version, bool keepBackup, std::string *message = nullptr,
                      uint64_t maxBytes = kMaxSaveFileBytes, save::Checks checks = save::Checks::kAll);

// The file SaveGame writes for that name; "" when the name is empty.
std::string SaveFilePath(const std::string &name);

// Makes the daily advance's autosave call SaveGame (the season cannot see
// this room, so it calls through a hook).
void InstallAutosave();
