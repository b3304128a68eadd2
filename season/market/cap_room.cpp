#include "season/market/cap_room.h"

#include <algorithm>
#include <unordered_map>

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

// Next year's payroll counts a player whose contract runs on or who has
// signed an extension, in full.
bool CountsNextYear(const TPlayer &p) { return p.contract > 1 || p.contractextension >= 1; }
}  // namespace

void AddToPayroll(TTeam &club, const TPlayer &p)
{
    club.salary = ClampedPayroll(static_cast<long long>(club.salary) + PayrollShare(p));
    if (CountsNextYear(p))
        club.salarynextyear = ClampedPayroll(static_cast<long long>(club.salarynextyear) + p.GetNextYearSalary());
}

namespace {
void AddToCount(PayrollNow &now, const TPlayer &p)
{
    now.thisYear = ClampedPayroll(now.thisYear + PayrollShare(p));
    if (CountsNextYear(p))
        now.nextYear = ClampedPayroll(now.nextYear + p.GetNextYearSalary());
}
}  // namespace

PayrollNow CountPayrollNow(const TTeam &club)
{
    PayrollNow now;
    for (const TPlayer *p : TPlayer::list)
        if (p->team == &club)
            AddToCount(now, *p);
    return now;
}

std::unordered_map<const TTeam *, PayrollNow> CountPayrollsNow()
{
    std::unordered_map<const TTeam *, PayrollNow> counts;
    for (const TPlayer *p : TPlayer::list)
        if (p->team)
            AddToCount(counts[p->team], *p);
    return counts;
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
