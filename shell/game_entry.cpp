/*
 * Sends the shell's daily advance, saves and loads through one shared table of functions, using
 * the game's own function where an entry is empty. Both save calls run the same routine and differ
 * in who reports a failure: the save itself, or the caller with the reason handed back.
 */
#include "shell/game_entry.h"

#include "career/save/load_game.h"
#include "career/scenario_folder.h"
#include "common/frontend.h"
#include "career/save/save_game.h"
#include "season/calendar/advance.h"
#include "shell/layout.h"
#include "shell/busy.h"
#include "world/records/game_state.h"

namespace shell {

GameEntries &Entries()
{
    static GameEntries entries;
    return entries;
}

void AdvanceOneDay()
{
    if (Entries().advanceDay)
        Entries().advanceDay();
    else
        AdvanceDay();
}

namespace {
bool SaveUnderItsName(SaveFailureShown shown, std::string *failure)
{
    BusyScope busy;  // the save runs progress frames
    // A game without a name goes past an installed entry to the real SaveGame, which is where it
    // is refused.
    if (Entries().saveGame && !gamename.empty()) {
        Entries().saveGame(gamename);
        return true;
    }
    Show("prgSkill");
    const bool saved = ::SaveGame(gamename, failure, shown);
    Hide("prgSkill");
    return saved;
}
}  // namespace

bool SaveRunningGame() { return SaveUnderItsName(SaveFailureShown::kInABox, nullptr); }

bool SaveRunningGameToLeave()
{
    std::string failure;
    if (SaveUnderItsName(SaveFailureShown::kToTheCaller, &failure))
        return true;
    FE().Message("Your game was not saved, so it was not left. " + failure +
                 " To leave without saving, close the window.");
    return false;
}

bool LoadSavedGame(const std::string &path)
{
    BusyScope busy;  // the load runs progress frames
    if (Entries().loadGame) {
        Entries().loadGame(path);
        return true;
    }
    if (!::LoadGame(path, ""))
        return false;
    // Asked only after a load that succeeded; the note is shown but the result stays true.
    if (const std::string note = MissingScenarioFolderNote(); !note.empty())
        FE().Message(note);
    return true;
}

}  // namespace shell
