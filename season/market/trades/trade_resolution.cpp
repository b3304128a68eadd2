// A computer club's decision on a proposal when its countdown ends.
#include "season/market/trades/trade_values.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

using namespace trades;

namespace {

using PlayerRole::kProspect;

// What a player is worth to the club giving him (price) and to the club
// taking him (need), before the other player and the picks.
struct PriceAndNeed {
    int price = 0, need = 0;
};

PriceAndNeed Weigh(const TPlayer *p, const TTeam *giver, const TTeam *taker)
{
    PriceAndNeed r;
    const int s = p->skill;
    r.price = s;
    if (p->morale < 0)
        r.price += p->morale / 8;
    if (p->tradestatus == 2)
        r.price -= 15;
    r.need = s;
    if (p->state != giver->state && p->state == taker->state)
        r.need += p->homesickness;
    const bool star = IsStarRole(p->role);
    // Years left to the peak, negative once it has passed. For a taker with focus 3, a prospect of
    // 22 with a peak of 27 is needed 10 more: 5 for growth and 5 for the role.
    const int growth = p->peak - p->age;
    if (giver->focus == 1 && star)
        r.price += 100;
    if (taker->focus == 1 && star)
        r.need += 1;
    if (giver->focus == 3 && growth > 0)
        r.price -= growth;
    if (taker->focus == 3) {
        if (growth > 0)
            r.need += growth;
        if (p->role == kProspect)
            r.need += 5;
    }
    return r;
}

int Depth(const TPlayer *p, const TTeam *taker)
{
    // Added to a need that already holds the skill once, this makes three, two, one or no times
    // the skill, the same steps EvaluateTrade uses. Below the minimum, only a player past his peak
    // is cancelled out.
    const int s = p->skill;
    if (s >= NeedsMaxAt(taker, p->position))
        return 2 * s;
    if (s >= NeedsMinAt(taker, p->position))
        return s;
    return p->age > p->peak ? -s : 0;
}

}  // namespace

// a and c are the prices t1 and t2 put on what they give, b is t2's need for t1's side and d is
// t1's need for t2's side. Only 1 lets UpdateTrades carry the trade out.
int TTrade::ResolveTrade()
{
    TTeam *t1 = team1, *t2 = team2;
    TPlayer *p1 = player1, *p2 = player2;
    if (!t1 || !t2)
        return -1;
    // Each side must give something. A side giving only picks passes InPlace, which accepts a null
    // player.
    const bool gives1 = p1 || pick1 > 0 || pick3 > 0;
    const bool gives2 = p2 || pick2 > 0 || pick4 > 0;
    if (!gives1 || !gives2 || !InPlace(p1, t1) || !InPlace(p2, t2))
        return -1;
    // A computer club makes at most one trade a day with another computer club.
    if ((t1->dailyTrade > 0 && t2->usercontrolled == 0) || (t2->dailyTrade > 0 && t1->usercontrolled == 0))
        return -1;

    int a = 0, b = 0, c = 0, d = 0;
    if (p1) {
        const PriceAndNeed w = Weigh(p1, t1, t2);
        a = w.price;
        b = w.need;
        // The lead counts here only above 10 points: 90 against 75 adds 15 to the price, 85
        // against 75 nothing.
        if (p2 && p2->skill + 10 < p1->skill)
            a += p1->skill - p2->skill;
        b += Depth(p1, t2);
    }
    if (p2) {
        const PriceAndNeed w = Weigh(p2, t2, t1);
        c = w.price;
        d = w.need;
        if (p2->skill < NeedsMinAt(t2, p2->position))
            c -= 5;
        // The further p1 falls short at his own position, the more t1 wants the swap: a minimum of
        // 70 and a skill of 64 add 6, a skill of 75 takes off 5.
        if (p1 && p2->skill >= NeedsMinAt(t1, p2->position))
            d += NeedsMinAt(t1, p1->position) - p1->skill;
        if (p1 && p1->skill + 10 < p2->skill)
            c += p2->skill - p1->skill;
        d += Depth(p2, t1);
    }
    for (int k : {pick1, pick3}) {
        a += PickValueFor(t2, k);
        b += PickValueFor(t2, k);
    }
    for (int k : {pick2, pick4}) {
        c += PickValueFor(t1, k);
        d += PickValueFor(t1, k);
    }
    // Both clubs must gain strictly: with a 80, d 85, c 70 and b 75 the trade stands, but d 80
    // would refuse it.
    int result = (d > c && b > a) ? 1 : -6;
    result = CapsAndLists(result, t1, t2, p1, p2);
    return PickRights(result, t1, t2, pick1, pick2, pick3, pick4);
}
