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

void SaveRunningGame()
{
    BusyScope busy;  // the save runs progress frames
    if (Entries().saveGame) {
        if (!gamename.empty())
            Entries().saveGame(gamename);
        return;
    }
    Show("prgSkill");
    ::SaveGame(gamename);
    Hide("prgSkill");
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
    if (const std::string note = MissingScenarioFolderNote(); !note.empty())
        FE().Message(note);
    return true;
}

}  // namespace shell
