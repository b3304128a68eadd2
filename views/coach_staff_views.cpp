// The coach screen's staff, scouting and option views.
#include "views/view_updaters.h"

void UpdateActiveTeamCoaches() {}
void UpdateScoutingReports() {}
void UpdateCoachOptions() {}
