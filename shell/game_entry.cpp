#include "shell/game_entry.h"

#include "season/calendar/dates.h"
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
    if (Entries().advanceDay) {
        Entries().advanceDay();
        return;
    }
    if (currentDay >= DaysInYear(currentYear)) {
        currentDay = 1;
        ++currentYear;
    } else {
        ++currentDay;
    }
}

void SaveRunningGame()
{
    if (gamename.empty() || !Entries().saveGame)
        return;
    BusyScope busy;  // the save runs progress frames
    Entries().saveGame(gamename);
}

}  // namespace shell
