/*
 * Holds the one definition of the shell's shared globals. ResetShellState repeats their
 * initialisers by hand, so a changed start value has to be changed in both places.
 */
#include "shell/shell_state.h"

int windowWidth = 1280, windowHeight = 960;
int guiWidth = 1280, guiHeight = 960;
std::string defaultBackgroundColour = "#31009B";

int lastMainPanel = -1;
TTeam *coachScreenTeam = nullptr;
int hireFireAction = 0;
TCoach *hireFireCoach = nullptr;
TTeam *hireFireTeam = nullptr;
int dragMode = 0;
int dragPlayerId = -1;
int displayedRound = -99;
int steamStarted = 0;

void ResetShellState()
{
    defaultBackgroundColour = "#31009B";
    lastMainPanel = -1;
    // Only the pointer is cleared; the team it pointed to is not deleted.
    coachScreenTeam = nullptr;
    hireFireAction = 0;
    hireFireCoach = nullptr;
    hireFireTeam = nullptr;
    dragMode = 0;
    dragPlayerId = -1;
    displayedRound = -99;
    steamStarted = 0;
}
