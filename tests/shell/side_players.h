#pragma once
// Players of a club as the selection tests need them.
#include <algorithm>

#include "world/records/player.h"
#include "world/records/team.h"

// A fit player of the club outside the side, or none.
inline TPlayer *FitPlayerOutsideTheSide(const TTeam *club)
{
    for (TPlayer *p : TPlayer::list)
        if (p->team == club && p->injury == 0 &&
            std::find(club->selection.begin(), club->selection.end(), p) == club->selection.end())
            return p;
    return nullptr;
}
