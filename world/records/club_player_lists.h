#pragma once

// Recounts every club's listed players and rookies from the players' clubs.
void CountTeamPlayers();

// TLeague::AddPlayersToTeam for every league of the list in one walk of the
// players (each day ends with it; a world of many players pays per walk).
void AddPlayersToEveryLeague();
