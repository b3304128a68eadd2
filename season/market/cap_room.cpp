#include "season/market/cap_room.h"

#include <algorithm>

#include "season/market/contract_rules.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/newgame/value_bounds.h"

namespace {
// A payroll held to what a save takes, however many players a club has.
int ClampedPayroll(long long v) { return static_cast<int>(std::clamp<long long>(v, kPayroll.lo, kPayroll.hi)); }

// What a player counts on his club's payroll: a rookie half his salary.
int PayrollShare(const TPlayer &p) { return p.status == PlayerStatus::kRookie ? p.salary / 2 : p.salary; }
}  // namespace

void AddToPayroll(TTeam &club, const TPlayer &p)
{
    club.salary = ClampedPayroll(static_cast<long long>(club.salary) + PayrollShare(p));
    if (p.contract > 1 || p.contractextension >= 1)
        club.salarynextyear = ClampedPayroll(static_cast<long long>(club.salarynextyear) + p.GetNextYearSalary());
}

int PayWithinCapRoom(const TTeam &club, int wanted)
{
    const int minimum = LeagueMinimumSalary(club.league);
    if (!club.league)
        return std::max(wanted, minimum);
    const long long room = static_cast<long long>(club.league->salarycap) - club.salary;
    // No more than `wanted` and no less than the minimum: an int either way.
    return static_cast<int>(std::max<long long>(std::min<long long>(wanted, room), minimum));
}
