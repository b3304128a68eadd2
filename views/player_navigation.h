#pragma once
// Which player a clicked list row is, and the player screen's steps to the
// previous and next player of the set he was opened from.
class ifsoGUI_Base;

// The set the up and down buttons step through: 0 the active player's club,
// 1 the clubs of his club's league, 2 the displayed league's free agents,
// 3 its unattached players.
extern int playerNavigationMode;

// The lists a player is opened from, by the code the clicked list passes.
enum PlayerListCode {
    kTeamPlayersList = 1, kTeamCurrentList = 2, kTeamInjuryList = 3, kLeaguePlayersList = 4,
    kCoachSquadList = 5, kExpiringList = 6, kLeagueUnattachedList = 7, kLeagueFreeAgentList = 8,
    kRookieList = 9,
};

// The player the row showed (through the ids the list kept when it was
// filled) becomes the active player, and the list's code sets the mode.
// False, with nothing changed but the mode, for a row that showed no player
// (outside the list, a header, a player since removed).
bool FindClickedPlayer(const ifsoGUI_Base *list, int row, int listCode);

// -1 the previous, 1 the next player, wrapping round, in the registry's
// order among the players of the navigation mode's whole set (not only the
// rows the clicked list showed). From a player outside the set the first
// becomes active; an empty set leaves no active player.
void GetNewActivePlayer(int direction);

// Back to mode 0 (a new world).
void ForgetPlayerNavigation();
