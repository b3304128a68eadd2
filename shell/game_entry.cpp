#include "shell/game_entry.h"

#include "season/calendar/advance.h"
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
    if (gamename.empty() || !Entries().saveGame)
        return;
    BusyScope busy;  // the save runs progress frames
    Entries().saveGame(gamename);
}

}  // namespace shell
