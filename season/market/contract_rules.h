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
// The free-agency state a window opens in on `day`: 3 before the league's
// national draft of the offseason (a draft day still to come, or one before
// the season's start that has passed), else 1. A league that holds no
// national draft this year (none at all, or a draft day past the year's end)
// has no before-the-draft state: it opens in 1.
int FreeAgencyOpeningState(const TLeague *league, int day);
