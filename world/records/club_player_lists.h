#pragma once

// Recounts every club's listed players and rookies from the players' clubs.
void CountTeamPlayers();
