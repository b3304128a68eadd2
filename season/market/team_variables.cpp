// The yearly drift of a club's prestige, finances and facilities with its
// results and its payroll.
#include <algorithm>
#include <cmath>

#include "common/random.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "world/newgame/value_bounds.h"

void TTeam::UpdateTeamVariables()
{
    if (expansionStatus == 1)
        return;
    const int R = recentsuccess;
    const int W = premierships;
    // The bar rises with prestige: a club at 5 needs recent success above 50 to have a chance of
    // going up.
    if (R > 8 * prestige + 10) {
        if (Rand(0, 200) < R + 10 * prestige - 10 + W)
            prestige = std::min(prestige + 1, 10);
    } else if (Rand(0, 200) + W < R + 10 * prestige - 20) {
        prestige = std::max(prestige - 1, 1);
    }
    if (league && league->salarycap > 0) {
        const float share = static_cast<float>(salary) / static_cast<float>(league->salarycap) * 100.0f;
        // Converting a float too large for an int is undefined, so the share is bounded first.
        const int t = std::isfinite(share) ? static_cast<int>(std::clamp(share, -1e9f, 1e9f)) : 0;
        // A payroll at 60 percent of the cap lifts finances when the draw is above 60; from 75
        // percent on it never does.
        if (t <= 74 && t < Rand(0, 100))
            RaiseWithin(finances, kFinances);
    }
    if (Rand(0, 100) < R)
        RaiseWithin(finances, kFinances);
    // Better facilities are likelier to slip, but never below 1.
    if (Rand(0, 12) < facilities)
        --facilities;
    if (facilities < 1)
        facilities = 1;
}

void TLeague::UpdateTeamVariables()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            club->UpdateTeamVariables();
}
