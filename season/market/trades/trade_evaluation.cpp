// The value model of a proposed exchange, as the receiving club sees it.
#include <cmath>

#include "season/market/trades/trade_values.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

using namespace trades;

// The value falls with the logarithm of the pick number and is scaled to the league's best skill,
// so picks and players can be added together. A pick number of 0, the mark for no pick, is worth
// 0, which lets callers add all their pick arguments without testing them.
int TTrade::PickValueFor(const TTeam *club, int pickNumber)
{
    if (pickNumber < 1 || pickNumber > 75 || !club || !club->league)
        return 0;
    const int best = club->league->skillrank[0];
    // A league without players (or a best player off the scale) values no pick.
    if (best <= 0)
        return 0;
    // Integer division: a best of 70 gives 42. A best above 3000 gives 0, which must be caught
    // before it becomes the divisor below.
    const int d = 3000 / best;
    if (d == 0)
        return 0;
    // With a best of 100, d is 30: pick 1 is worth 100, since log(1) is 0, pick 10 is worth 46,
    // and pick 75 comes out just under zero and is cut to 0.
    return static_cast<int>((3000.0 - 697.0 * std::log(static_cast<double>(pickNumber))) / d);
}

namespace {

int FirstRoundBonus(const TTeam *giver, int pick)
{
    // Without a league the team count is 0 and no pick earns a bonus. With 18 teams, pick 1 adds
    // 1700, pick 17 adds 100 and pick 18 nothing.
    const int teams = giver && giver->league ? giver->league->teams : 0;
    return pick > 0 && pick <= teams ? (teams - pick) * 100 : 0;
}

}  // namespace

// t1 gives p1, k1 and k3; t2 gives p2, k2 and k4. v2 sums what t2 would receive and v1 what it
// would give up. The result is 2 for yes, -6 for no, or another negative code when the exchange
// cannot take place.
int TTrade::EvaluateTrade(TTeam *t1, TTeam *t2, TPlayer *p1, TPlayer *p2, int k1, int k2, int k3, int k4)
{
    if (!t1 || !t2)
        return -1;
    const bool picksBothWays = (k1 > 0 || k2 > 0) && (k3 > 0 || k4 > 0);
    if (!(InPlace(p1, t1) && InPlace(p2, t2)) && !picksBothWays)
        return -1;

    int v2 = 0, w2 = 0;
    if (p1) {
        const int s1 = p1->skill;
        v2 = s1;
        // Division truncates toward zero: a morale of -7 costs nothing, one of -40 takes off 5.
        if (p1->morale < 0)
            v2 += p1->morale / 8;
        if (p1->tradestatus == 2)
            v2 -= 25;
        if (p1->peak > p1->age)
            v2 -= 5;
        if (s1 >= NeedsMaxAt(t2, p1->position))
            w2 = 3 * s1;
        else if (s1 >= NeedsMinAt(t2, p1->position))
            w2 = 2 * s1;
        else
            w2 = p1->peak >= p1->age ? s1 : 0;
        if (p1->state != t1->state && p1->state == t2->state)
            w2 += p1->homesickness;
        if (IsStarRole(p1->role)) {
            if (t1->focus == 1)
                v2 += 100;
            if (t2->focus == 1)
                w2 += 1;
        }
        // A clearly better player counts his lead twice: 80 offered for 70 adds 10, while 75 for
        // 70 adds nothing.
        if (p2 && p2->skill + 5 < s1)
            v2 += s1 - p2->skill;
    }
    for (int k : {k1, k3}) {
        v2 += PickValueFor(t2, k);
        w2 += PickValueFor(t2, k);
    }
    v2 += FirstRoundBonus(t1, k1);

    int v1 = 0;
    if (p2) {
        const int s2 = p2->skill;
        v1 = s2;
        if (p2->morale < 0)
            v1 -= p2->morale / 8;
        if (p2->tradestatus == 1 || p2->tradestatus == 2)
            v1 -= 25;
        if (IsStarRole(p2->role) && t2->focus == 1)
            v1 += 100;
        if (p1 && p1->skill + 5 < s2)
            v1 += s2 - p1->skill;
    }
    for (int k : {k2, k4})
        v1 += PickValueFor(t1, k);
    v1 += FirstRoundBonus(t2, k2);

    // Equal values are refused, because v2 must be strictly above v1.
    int result = (w2 > v2 + 9) ? -6 : (v2 > v1 ? 2 : -6);
    // Both checks may replace a 2 as well as a -6, so an impossible trade is reported as such even
    // when it is also unwanted.
    result = CapsAndLists(result, t1, t2, p1, p2);
    return PickRights(result, t1, t2, k1, k2, k3, k4);
}

std::string TTrade::AnalysisText(int result)
{
    // The speakers assume the user is t1: "Your" list manager stands for t1 and "Their" for t2.
    switch (result) {
    case 2: return "Their list manager says: This trade works well for us! We can complete it now if you'd like.";
    case 1:
        return "Their list manager says: I'll have to think about this. Make an offer and I'll get back to you in a "
               "few days.";
    case -1:
        return "Their list manager says: This player is no longer on our list. That's really odd that you were able "
               "to offer a trade. Probably a bug in the game.";
    case -2:
    case -3: return "Their list manager says: The trade is invalid, this would put us over the salary cap.";
    case -4: return "Your list manager says: The trade is invalid, this would put us over the salary cap.";
    case -5: return "Your list manager says: The trade is invalid, you would go over the salary cap.";
    case -6: return "Their list manager says: Sorry, but this trade doesn't work for us.";
    case -7: return "Their list manager says: The trade is invalid, we would have too many players on the team.";
    case -8: return "Your list manager says: The trade is invalid, you would have too many players on your team.";
    case -9:
    case -10:
        return "Their list manager says: It looks like one of us doesn't own the rights to one of the proposed draft "
               "picks. That's really strange. There might be something wrong with the space-time continuum, or "
               "maybe just a bug in the game.";
    case -11: return "Their list manager says: We're close, but I can't accept this trade as offered.";
    case -12: return "Their list manager says: The trade is invalid, the same draft pick is offered twice.";
    default: return "";
    }
}
