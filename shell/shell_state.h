#pragma once
#include <string>

class TCoach;
class TTeam;

// The shell's program-wide values (the world's own live in
// world/records/game_state.h). They last for the whole run.

extern int windowWidth, windowHeight;  // the window in pixels
extern int guiWidth, guiHeight;        // the interface every screen is laid out in
extern std::string defaultBackgroundColour;  // "#RRGGBB", tints the main panels

// Screen switching and dialogs.
extern int lastMainPanel;    // before a match preview: -1 none, 1 player, 2 game, 3 coach, 4 league
extern TTeam *coachScreenTeam;  // always null: the coach screen shows the first league
extern int hireFireAction;   // pending action of pnlHireFire, 0 none
extern TCoach *hireFireCoach;
extern TTeam *hireFireTeam;
extern int dragMode;              // kind of player drag in progress, 0 none
extern int dragPlayerId;          // the dragged player by id (one gone meanwhile drags nobody), -1 none
extern int displayedRound;        // round shown by the league scores (-99 the current one)

// Steam.
extern int steamStarted;

// interchangeSelection and pauseButtonHot belong to the match engine
// (match/engine/engine.h), which reads them.

// Start values of every value above except the sizes (tests, start-up).
void ResetShellState();
