#pragma once
// Small rules the contract market shares.
class TContract;
class TLeague;
class TPlayer;
class TTeam;

// The lowest salary an offer may carry: the league's minimum, and never
// below 1 (a contract always pays something).
int LeagueMinimumSalary(const TLeague *league);
// A computer club's offer to a player who is not its own.
bool IsFreeAgentOffer(const TContract *offer);
// An offer the user made himself, at a club he runs. Only such an offer is
// judged as a human club's and answered to him: his list manager makes its
// offers as a computer club does, and they are judged as one's.
bool IsUsersOwnOffer(const TContract *offer);
// The player is in the last year of his contract at the club: its offer to
// him is an extension.
bool InLastYearAt(const TPlayer &player, const TTeam &club);
// Room under the league's cap left by the club's payroll this year, and by
// next year's; what the league office checks an offer's yearly salary
// against. A club without a league has a cap of 0.
long long CapRoomThisYear(const TTeam &club);
long long CapRoomNextYear(const TTeam &club);
// The most a year the club's own offer to the player may pay and pass every
// cap check made of it: next year's room for an extension, else the lesser
// of this year's (checked while the offer waits and at the signing) and
// next year's (checked when he decides). Counted from the club's list as it
// stands now, as the office's next round counts it, not from the payroll
// stored at the day's start; negative when the payroll is already over.
struct OfferRoom {
    long long room = 0;
    bool nextYear = false;  // next season's payroll is the one that binds
};
OfferRoom OfferCapRoom(const TPlayer &player, const TTeam &club);
// The club's listed players who are not rookies.
int SeniorListSize(const TTeam *club);
// The free-agency state a window opens in on `day`: 3 before the league's
// national draft of the offseason (a draft day still to come, or one before
// the season's start that has passed), else 1. A league that holds no
// national draft this year (none at all, or a draft day past the year's end)
// has no before-the-draft state: it opens in 1.
int FreeAgencyOpeningState(const TLeague *league, int day);
