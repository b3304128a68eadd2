#pragma once
#include <string>

class TTeam;
class TCoach;
class TLeague;
class TPlayer;
class TFixture;

// Program-wide state shared by the simulation and the screens. The draft's,
// the inbox's and the trade screen's class-wide values live beside it in
// game_state.cpp, so one place knows every value below.

// The game date: a year and a day of the year.
extern int currentDay;
extern int currentYear;
extern int simtodate;  // target day of the running advance

// Links into the world the screens and the simulation share.
extern TTeam *activeUserTeam;
extern TCoach *yourCoach;
extern int unemployedCoachId;  // the user's coach while he has no club
extern TLeague *displayedLeague;
extern TTeam *displayedTeam;
extern TPlayer *activePlayer;
extern TFixture *currentFixture;

extern std::string gamename;
extern std::string savelocation;   // ends with "/"
extern std::string loaddirectory;  // the running game's scenario folder

// Game options, kept with each saved game.
extern int autoSave;  // 0 never, 1 daily, 2 weekly, 3 monthly, 4 new year, 5 offseason
extern int injuryWeight;
extern int commissionerMode;
extern int saveByDate;

extern int debugMode;
extern int premiershipTeamId;  // a human club that just won a grand final, else 0

// Every value above and the running draft back to program start.
void ResetGameState();

// Every link into the world (the globals above, the running draft, the open
// news item, the trade screen, the unemployed human coaches, the draft
// screen's picks) cleared. ClearAllData calls it before the old world's
// memory is freed, so nothing can point into a world that is gone.
void ClearWorldLinks();
