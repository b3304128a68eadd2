/*
 * Implements the coach's id counter, link setters and pronoun. Reading a coach reports its id
 * through NoteIdRead, and TakeNewId then counts on from the highest one seen. The setters pass
 * pointer and id to SetLink together, so the two change as a pair.
 */
#include "world/records/coach.h"

#include "world/records/link.h"
#include "world/records/tactic.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <climits>

int TCoach::maxid = 0;
std::vector<TCoach *> TCoach::unemployedhumans;

TCoach::TCoach() = default;
TCoach::~TCoach() = default;
template class Registry<TCoach>;

int TCoach::TakeNewId()
{
    // A save holding an id at INT_MAX must not make the counter overflow.
    if (maxid < INT_MAX)
        ++maxid;
    return maxid;
}

// Order of reading does not matter: after ids 12 and 7 the counter stands at 12, and the next new
// coach gets 13.
void TCoach::NoteIdRead(int readId)
{
    if (readId > maxid)
        maxid = readId;
}

void TCoach::SetTeam(TTeam *club) { SetLink(team, teamid, club); }
void TCoach::SetScoutLeague(TLeague *l) { SetLink(scoutleague, scoutleagueid, l); }
void TCoach::SetTactic(TTactic *t) { SetLink(tactic, tacticid, t); }
void TCoach::SetKickInOffense(TTactic *t) { SetLink(kickinoffense, kickinoffenseid, t); }
void TCoach::SetKickInDefense(TTactic *t) { SetLink(kickindefense, kickindefenseid, t); }

const char *TCoach::GetPronoun() const
{
    if (gender == 1)
        return "her";
    if (gender == 2)
        return "their";
    return "his";
}
