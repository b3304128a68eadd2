#include "world/records/team.h"

#include "world/records/tactic.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"

int TTeam::sortby = 0;
int TTeam::skillranker = 0;

TTeam::TTeam() = default;
TTeam::~TTeam() = default;
template class Registry<TTeam>;

int TTeam::GetLeagueId() const
{
    return league ? league->id : 0;
}

void TTeam::SetLeague(TLeague *l)
{
    league = l;
    leagueid = l ? l->id : 0;
}

void TTeam::SetStadium(TStadium *s)
{
    stadium = s;
    stadiumid = s ? s->id : 0;
}

void TTeam::SetSecondaryStadium(TStadium *s)
{
    secondarystadium = s;
    secondarystadiumid = s ? s->id : 0;
}

void TTeam::SetHeadCoach(TCoach *c)
{
    headcoach = c;
    headcoachid = c ? c->id : 0;
}

void TTeam::SetListManager(TCoach *c)
{
    listmanager = c;
    listmanagerid = c ? c->id : 0;
}

void TTeam::SetTactic(TTactic *t)
{
    tactic = t;
    tacticid = t ? t->id : 0;
}

void TTeam::SetKickInOffense(TTactic *t)
{
    kickinoffense = t;
    kickinoffenseid = t ? t->id : 0;
}

void TTeam::SetKickInDefense(TTactic *t)
{
    kickindefense = t;
    kickindefenseid = t ? t->id : 0;
}

void TTeam::SetSelection(int slot, TPlayer *p)
{
    if (slot < 0 || slot >= kSelectionSlots)
        return;
    selection[slot] = p;
    selectionId[slot] = p ? p->id : 0;
}

void TTeam::SetSavedSelection(int slot, int side, TPlayer *p)
{
    if (slot < 0 || slot >= kSelectionSlots || side < 0 || side >= kSavedSides)
        return;
    savedSelection[slot][side] = p;
    savedSelectionId[slot][side] = p ? p->id : 0;
}
