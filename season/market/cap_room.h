#pragma once
// A new signing's pay within his club's salary cap, and the payroll count
// that keeps the club's room current through a day's signings.
#include <unordered_map>

class TPlayer;
class TTeam;

// Puts a player's pay on his club's payroll (this year's and, under a
// running contract or an extension, next year's). The daily count adds every
// listed player this way; a signing adds himself at once, so the next
// signing of the same day sees the room he left.
void AddToPayroll(TTeam &club, const TPlayer &p);

// The salary of a signing who would take `wanted`: no more than the room
// left under the cap after the club's payroll so far, never less than the
// league's minimum, so only a signing on the minimum takes his club past its
// cap. A rookie is held to the same room though he counts half: his club
// keeps room for the day's later signings.
int PayWithinCapRoom(const TTeam &club, int wanted);

// A club's payroll as the daily count would find it now: this year's and
// next year's, each player counted as AddToPayroll counts him. The stored
// totals are that count as of the morning; a delisting, a signing, a trade or
// a pick since then shows here at once, as the league office will see it on
// its next round.
struct PayrollNow {
    long long thisYear = 0;
    long long nextYear = 0;
};
PayrollNow CountPayrollNow(const TTeam &club);
// Every club's count in one walk of the players, for a page that lists many
// clubs; a club without a player is not in it.
std::unordered_map<const TTeam *, PayrollNow> CountPayrollsNow();
