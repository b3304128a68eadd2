// The picks of a league's drafts: their value, the draft order, and the
// national, rookie, preseason, midseason and fantasy picks.
#include <algorithm>
#include <cmath>
#include <vector>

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

void TLeague::RenumberDraftOrder()
{
    std::vector<TTeam *> clubs;
    for (TTeam *t : TTeam::list)
        if (t->league == this)
            clubs.push_back(t);
    // A club without a place yet has just joined: it has played no game, so
    // it stands below every club of the ladder, and the last club picks
    // first. The others keep their order, closing any gap a club left.
    const auto place = [](const TTeam *t) { return std::max(t->draftrank, 0); };
    std::stable_sort(clubs.begin(), clubs.end(),
                     [&](const TTeam *a, const TTeam *b) { return place(a) < place(b); });
    int next = 0;
    for (TTeam *t : clubs)
        t->draftrank = ++next;
}

namespace {
// Whether the league holds a draft of the kind this year (its day is set).
bool KindHeld(const TLeague *l, int kind)
{
    switch (kind) {
    case 1: return l->draftday > 0;
    case 2: return l->rookiedraftday > 0;
    case 3: return l->preseasondraftday > 0;
    case 4: return l->midseasondraftday > 0;
    default: return false;
    }
}

// One club's picks of a draft kind: six rounds in the offseason's drafts (an
// expansion club's head start in the national one), a pick per open list
// place in the midseason draft; numbered by the club's place in the order.
void ClubPicks(TLeague *l, TTeam *club, int kind)
{
    const int rounds = kind == 4 ? l->playersonteam + l->maxrookies - club->players : 6;
    for (int round = 1; round <= rounds; ++round)
        TDraftPick::CreatePick((round - 1) * l->teams + club->draftrank, round, club, l, kind);
    // A club in its first season after joining gets a head start. Clubs
    // that joined together take turns in those rounds, in the draft order.
    if (kind == 1 && club->expansionStatus == 2) {
        int joined = 0, before = 0;
        for (const TTeam *t : TTeam::list) {
            if (t->league != l || t->expansionStatus != 2)
                continue;
            ++joined;
            before += t->draftrank < club->draftrank;
        }
        for (int k = 1; k <= 14; ++k)
            TDraftPick::CreatePick(6 * l->teams + (k - 1) * joined + before + 1, 6 + k, club, l, 1);
    }
}
}  // namespace

void TLeague::CreateDraftPicks()
{
    for (TTeam *club : TTeam::list) {
        if (club->league != this)
            continue;
        for (int kind = 1; kind <= 3; ++kind)
            if (KindHeld(this, kind))
                ClubPicks(this, club, kind);
    }
}

void TLeague::CreateMidSeasonDraftPicks() { CreateDraftPicksOf(4); }

void TLeague::PrepareMidseasonDraft()
{
    RankTeams();
    SetDraftPositions();
    CreateMidSeasonDraftPicks();
}

void TLeague::CreateDraftPicksOf(int kind)
{
    if (!KindHeld(this, kind))
        return;
    for (TTeam *club : TTeam::list)
        if (club->league == this)
            ClubPicks(this, club, kind);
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
