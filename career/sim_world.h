#pragma once
// A world of clubs and players for a headless match (kallendra-sim --match and
// the match benchmark), read from a scenario folder of the data folder, until
// the new-game sequence exists: leagues, grounds, clubs, players, the injury
// table and the tactic tables, every club linked and given a side.
#include <string>

class TTeam;

// Reads the scenario; false with a message when a table could not be read.
bool LoadScenarioForMatch(const std::string &folder, std::string &error);
// The club whose abbreviation, short name or name matches (any case), or nullptr.
TTeam *FindClubForMatch(const std::string &name);
