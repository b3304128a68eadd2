// Every screen's news lists, refilled after each refresh. The club screen's
// and the inbox's lists join here as their screens are built.
#include "views/league_updaters.h"
#include "views/view_updaters.h"

void UpdateNewsPanel() { UpdateLeagueNews(); }
