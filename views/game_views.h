#pragma once
// The game screen's views: jobs, head coaches, grounds with their editor, and
// the options (UpdateCoachesAndJobs, UpdateStadiumList and UpdateGameOptions
// are declared with the other updaters in views/view_updaters.h).

class TStadium;

// Every club of a league, vacant or not (after the user is hired).
void UpdateAvailableJobs();
// The ground of the list's row becomes the edited one; false for a row
// outside the list.
bool EditStadiumAtRow(int row);
TStadium *EditedStadium();
void ShowStadiumEditor();
void ApplyStadiumEditor();
// The security text of a coach's job security score.
const char *SecurityText(int security);
