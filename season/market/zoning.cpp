// Zoning: the zones of a league's clubs.
#include "world/records/league.h"
#include "world/records/team.h"

void TLeague::GenerateZonedPlayers()
{
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            club->GenerateZonedPlayers();
}
