/*
 * Keeps a club's links and the ids beside them in step. The setters write both, so code that
 * assigns a link directly must update its id too.
 */
#include "world/records/team.h"

#include "world/records/link.h"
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

// Reads the link, not leagueid: a club with only the id filled in yields 0.
int TTeam::GetLeagueId() const
{
    return league ? league->id : 0;
}

void TTeam::SetLeague(TLeague *l) { SetLink(league, leagueid, l); }
void TTeam::SetStadium(TStadium *s) { SetLink(stadium, stadiumid, s); }
void TTeam::SetSecondaryStadium(TStadium *s) { SetLink(secondarystadium, secondarystadiumid, s); }
void TTeam::SetHeadCoach(TCoach *c) { SetLink(headcoach, headcoachid, c); }
void TTeam::SetListManager(TCoach *c) { SetLink(listmanager, listmanagerid, c); }
void TTeam::SetTactic(TTactic *t) { SetLink(tactic, tacticid, t); }
void TTeam::SetKickInOffense(TTactic *t) { SetLink(kickinoffense, kickinoffenseid, t); }
void TTeam::SetKickInDefense(TTactic *t) { SetLink(kickindefense, kickindefenseid, t); }

// Slots run 0 to 21; slot 22 leaves both arrays untouched. A null player empties the slot and
// zeroes its id.
void TTeam::SetSelection(int slot, TPlayer *p)
{
    if (slot < 0 || slot >= kSelectionSlots)
        return;
    selection[slot] = p;
    selectionId[slot] = p ? p->id : 0;
}

// Both indices must fit: slot 21, side 2 is the last valid pair.
void TTeam::SetSavedSelection(int slot, int side, TPlayer *p)
{
    if (slot < 0 || slot >= kSelectionSlots || side < 0 || side >= kSavedSides)
        return;
    savedSelection[slot][side] = p;
    savedSelectionId[slot][side] = p ? p->id : 0;
}
