// The clubs' coaching strengths: the best defence, midfield and forwards
// training skill among each club's staff.
#include <algorithm>

#include "world/records/coach.h"
#include "world/records/team.h"

void TTeam::UpdateTrainingValues()
{
    for (TTeam *club : list)
        club->defensetraining = club->midfieldtraining = club->forwardstraining = 0;
    for (const TCoach *c : TCoach::list) {
        TTeam *club = c->team;
        if (!club)
            continue;
        club->defensetraining = std::max(club->defensetraining, c->trainskill[1]);
        club->midfieldtraining = std::max(club->midfieldtraining, c->trainskill[3]);
        club->forwardstraining = std::max(club->forwardstraining, c->trainskill[5]);
    }
}
