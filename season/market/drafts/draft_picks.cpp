// The picks of a league's drafts: their value, the draft order, and the
// national, rookie, preseason, midseason and fantasy picks.
#include <cmath>

#include "common/random.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/link.h"
#include "world/records/team.h"

int TDraftPick::PickValue(int pickNumber)
{
    if (pickNumber > 75 || pickNumber < 1)
        return 0;
    return static_cast<int>(3000.0 - 697.0 * std::log(static_cast<double>(pickNumber)));
}

TDraftPick *TDraftPick::CreatePick(int pickNumber, int round, TTeam *club, TLeague *league, int kind)
{
    TDraftPick *p = New();
    p->pick = pickNumber;
    p->Round = round;
    SetLink(p->team, p->teamid, club);
    SetLink(p->league, p->leagueid, league);
    p->draft = kind;
    p->year = currentYear;
    p->value = PickValue(pickNumber);
    return p;
}

int TDraftPick::Compare(const TDraftPick *a, const TDraftPick *b)
{
    auto asc = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (int c = asc(a->draft, b->draft))
        return c;
    if (int c = asc(a->year, b->year))
        return c;
    return asc(a->pick, b->pick);
}

void TDraftPick::SortList() { list.Sort(&Compare); }

void TLeague::SetDraftPositions()
{
    for (TTeam *t : TTeam::list)
        if (t->league == this)
            t->draftrank = teams - t->rank + 1;
}

namespace {
void SixRounds(TLeague *l, TTeam *club, int kind)
{
    for (int round = 1; round <= 6; ++round)
        TDraftPick::CreatePick((round - 1) * l->teams + club->draftrank, round, club, l, kind);
}
}  // namespace

void TLeague::CreateDraftPicks()
{
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        if (draftday > 0) {
            SixRounds(this, club, 1);
            // A club in its first season after joining gets a head start.
            if (club->expansionStatus == 2)
                for (int k = 1; k <= 14; ++k)
                    TDraftPick::CreatePick(6 * teams + k, 6 + k, club, this, 1);
        }
        if (rookiedraftday > 0)
            SixRounds(this, club, 2);
        if (preseasondraftday > 0)
            SixRounds(this, club, 3);
    }
}

void TLeague::CreateMidSeasonDraftPicks()
{
    if (midseasondraftday <= 0)
        return;
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        const int open = playersonteam + maxrookies - club->players;
        for (int round = 1; round <= open; ++round)
            TDraftPick::CreatePick((round - 1) * teams + club->draftrank, round, club, this, 4);
    }
}

void TLeague::CreateFantasyDraftPicks()
{
    const int keptOrder = TTeam::sortby;
    TTeam::sortby = 2;  // a random order
    TTeam::SortList();
    int place = 0;
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        club->draftrank = ++place;
        for (int round = 1; round <= playersonteam; ++round) {
            // Snake order: odd rounds run forwards, even rounds back.
            const int number = round % 2 == 1 ? place + teams * (round - 1) : round * teams - place + 1;
            TDraftPick::CreatePick(number, round, club, this, 5);
        }
    }
    TTeam::sortby = keptOrder;
    TTeam::SortList();
}

void TLeague::DestroyDraftPicks()
{
    for (TDraftPick *p : TDraftPick::list)
        if (p->league == this && p->year == currentYear && p->drafted == 0)
            p->isDeleted = 1;
}
