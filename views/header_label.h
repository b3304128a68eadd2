#pragma once
#include <string>

class TTeam;
class TCoach;

// The main frame's header line: the user's coach and club with its record,
// e.g. "J Smith | Northside | 10-4-1 | 3rd | 42 pts".
std::string YourTeamInfoText(const TTeam *team, const TCoach *coach);
// Writes it into the first lblYourTeamInfo (activeUserTeam, yourCoach).
void UpdateYourTeamInfo();
// With an active human club: its banner, then the header line; else "Unemployed".
void UpdateYourTeamLabel();
