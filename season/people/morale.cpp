// The squad's morale after a decided match: each player's role and
// personality weigh the result, and being picked lifts him.
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// The change a fit player's role brings after any decided match.
int RoleChange(const TPlayer &p)
{
    switch (p.role) {
    case 1: return -3;                           // Veteran
    case 2: return -1 - p.ego;                   // Aging Veteran
    case 3: return -3 - p.ego - p.spotlight;     // Superstar
    case 4: return -4;                           // Aging Superstar
    case 5: return -4;                           // Starter
    case 7: return -2;                           // Prospect
    case 9: return -1;                           // Colt
    default: return 0;
    }
}
}  // namespace

void TTeam::UpdateMorale(int result, int final)
{
    if (playerlist.empty())
        return;
    for (TPlayer *p : playerlist) {
        if (p->injury == 0) {
            p->morale += RoleChange(*p);
            if (p->ambition == 0)
                ++p->morale;
            if (p->homesickness > 2 && p->state != state)
                --p->morale;
        }
        if (result == 1) {
            p->morale += p->ambition == 0 ? 1 : p->ambition;
            if (p->role == 3)
                p->morale += p->spotlight;
        } else if (result == -1) {
            p->morale -= p->ambition;
            if (final == 1)
                p->morale += -p->spotlight + p->loyalty;
        }
        ++p->unselectedsince;
    }
    for (TPlayer *p : selection) {
        if (!p)
            continue;
        p->unselectedsince = 0;
        p->morale += 5 + p->spotlight + (final == 1 ? 2 : 0);
    }
}
