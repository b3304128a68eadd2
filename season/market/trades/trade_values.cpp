/*
 * Holds the checks that EvaluateTrade and ResolveTrade share, so a proposal is judged by the same
 * rules when it is made and when it falls due. Both first ask InPlace whether the players are
 * still at their clubs, and read the needs while valuing them. They then pass their result through
 * CapsAndLists and PickRights, each of which returns it unchanged or puts a negative code in its
 * place.
 */
#include "season/market/trades/trade_values.h"

#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace trades {

bool IsStarRole(int role) { return (role >= 1 && role <= 4) || role == 10; }

namespace {
bool ValidPosition(int position) { return position >= 0 && position < TTeam::kPositions; }
// Without a league the cap and the list limit are 0, so any positive payroll or any incoming extra
// player fails the checks.
int Cap(const TTeam *club) { return club && club->league ? club->league->salarycap : 0; }
int ListLimit(const TTeam *club) { return club && club->league ? club->league->playersonteam : 0; }
}  // namespace

int NeedsMinAt(const TTeam *club, int position) { return ValidPosition(position) ? club->needsmin[position] : 0; }
int NeedsMaxAt(const TTeam *club, int position) { return ValidPosition(position) ? club->needsmax[position] : 0; }

// A null player passes, since a side may offer picks alone.
bool InPlace(const TPlayer *p, const TTeam *club) { return !p || (p->team && club && p->team->id == club->id); }

// One player for another leaves both list sizes as they were, so the limit is tested only when one
// side gives a player. The last failing test wins: with both clubs over the cap, the answer is -4.
int CapsAndLists(int result, const TTeam *t1, const TTeam *t2, const TPlayer *p1, const TPlayer *p2)
{
    // Salaries in thousands: sums of a few stay well inside an int.
    if (p1 && p2) {
        if (t2->salary + p1->salary - p2->salary > Cap(t2))
            result = -2;
        if (t1->salary + p2->salary - p1->salary > Cap(t1))
            result = -4;
    } else if (p1) {
        if (t2->salary + p1->salary > Cap(t2))
            result = -3;
        if (t2->players >= ListLimit(t2))
            result = -7;
    } else if (p2) {
        if (t1->salary + p2->salary > Cap(t1))
            result = -5;
        if (t1->players >= ListLimit(t1))
            result = -8;
    }
    return result;
}

int PickRights(int result, const TTeam *t1, const TTeam *t2, int k1, int k2, int k3, int k4)
{
    // A club holds a pick once: naming it twice would value it twice and
    // hand it over once.
    if ((k1 > 0 && k1 == k3) || (k2 > 0 && k2 == k4))
        return -12;
    if (!t1->league || t1->league != t2->league)
        return result;
    for (const TDraftPick *p : TDraftPick::list) {
        if (p->draft != 1 || p->league != t1->league || p->year != currentYear || p->isDeleted)
            continue;
        if ((p->pick == k1 || p->pick == k3) && p->team != t1)
            result = -9;
        if ((p->pick == k2 || p->pick == k4) && p->team != t2)
            result = -10;
    }
    return result;
}

}  // namespace trades
