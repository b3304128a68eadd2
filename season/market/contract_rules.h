#pragma once
// Small rules the contract market shares.
class TContract;
class TLeague;
class TTeam;

// The lowest salary an offer may carry: the league's minimum, and never
// below 1 (a contract always pays something).
int LeagueMinimumSalary(const TLeague *league);
// A computer club's offer to a player who is not its own.
bool IsFreeAgentOffer(const TContract *offer);
// The club's listed players who are not rookies.
int SeniorListSize(const TTeam *club);
