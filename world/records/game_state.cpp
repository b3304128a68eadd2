/*
 * Defines the program-wide state and the class-wide draft, news and trade values, and puts them
 * back. ClearWorldLinks drops what refers to a world but keeps date, options and paths;
 * ResetGameState runs it first, then restores those too.
 */
#include "world/records/game_state.h"

#include "world/records/draft_pick.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/player.h"

int currentDay = 1;
int currentYear = 2020;
int simtodate = 0;

TTeam *activeUserTeam = nullptr;
TCoach *yourCoach = nullptr;
int unemployedCoachId = 0;
TLeague *displayedLeague = nullptr;
TTeam *displayedTeam = nullptr;
TPlayer *activePlayer = nullptr;
TFixture *currentFixture = nullptr;

std::string gamename;
std::string savelocation;
std::string loaddirectory = "2020";

// The starting values here are repeated in ResetGameState, so a changed default must be changed in
// both places.
int autoSave = 3;
int injuryWeight = 700;
int commissionerMode = 0;
int saveByDate = 0;

int debugMode = 0;
int premiershipTeamId = 0;

int TDraftPick::continuegame = 0;
int TDraftPick::activedrafttype = 0;
TLeague *TDraftPick::activedraftleague = nullptr;
TDraftPick *TDraftPick::activedraftpick = nullptr;
TPlayer *TDraftPick::activePlayer = nullptr;
int TDraftPick::activeDraftLeagueId = 0;
int TDraftPick::activeDraftPickId = 0;

TNews *TNews::activenews = nullptr;

std::array<TPlayer *, 4> TPlayer::activeTradePanel{};
std::vector<TDraftPick *> TPlayer::activeDraftPick;

void ClearWorldLinks()
{
    activeUserTeam = nullptr;
    yourCoach = nullptr;
    unemployedCoachId = 0;
    displayedLeague = nullptr;
    displayedTeam = nullptr;
    activePlayer = nullptr;
    currentFixture = nullptr;
    // An id, not a pointer, yet it must go too: left set, it could match a club of the next world.
    premiershipTeamId = 0;

    // Without its league and pick a running draft cannot go on; leaving it
    // marked as running would stop every day of the next world at the draft.
    TDraftPick::continuegame = 0;
    TDraftPick::activedrafttype = 0;
    TDraftPick::activedraftleague = nullptr;
    TDraftPick::activedraftpick = nullptr;
    TDraftPick::activePlayer = nullptr;
    TDraftPick::activeDraftLeagueId = 0;
    TDraftPick::activeDraftPickId = 0;

    TNews::activenews = nullptr;
    // The panel keeps its four places, each now null, while the pick list below becomes empty;
    // neither call deletes the records pointed to.
    TPlayer::activeTradePanel.fill(nullptr);
    TPlayer::activeDraftPick.clear();
    TCoach::unemployedhumans.clear();
}

void ResetGameState()
{
    // Also resets premiershipTeamId and the running draft, which is why they are absent below.
    ClearWorldLinks();
    currentDay = 1;
    currentYear = 2020;
    simtodate = 0;
    gamename.clear();
    savelocation.clear();
    loaddirectory = "2020";
    autoSave = 3;
    injuryWeight = 700;
    commissionerMode = 0;
    saveByDate = 0;
    debugMode = 0;
}
