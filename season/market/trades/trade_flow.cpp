// The trade period: players marked for trade, the computer clubs'
// proposals, the daily countdown and decisions, and the period's close.
#include <cmath>
#include <cstdlib>

#include "common/lookup_tables.h"
#include "common/random.h"
#include "common/text.h"
#include "season/market/trades/trade_values.h"
#include "world/records/coach.h"
#include "world/records/codes.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

using namespace trades;

namespace {

using PlayerRole::kStarter;

// The result stops at one billion, so a large exponent cannot overflow the int: 3 to the 18th is
// returned exactly, 3 to the 19th as 1000000000. An exponent of 0 or less gives 1.
int IntPower(int base, int exponent)
{
    long long r = 1;
    for (int i = 0; i < exponent && r < 1000000000LL; ++i)
        r *= base;
    return static_cast<int>(r < 1000000000LL ? r : 1000000000LL);
}

// Sets the status that OnOfferTo reads: 1 offers the player to every club, 2 only to clubs of his
// home state. The tests run in order and a later one overwrites an earlier one, so moving them
// changes the outcome.
void MarkComputerPlayer(TPlayer *p, TTeam *club)
{
    // An earlier request to go home is carried over, unless a test below replaces it.
    if (p->tradestatus != 2)
        p->tradestatus = 0;
    // Years short of the peak add to the value and years past it count against it: skill 70, work
    // ethic 5, peak 27 and age 24 make 78.
    const int value = p->workethic + p->skill + p->peak - p->age;
    const int needMin = NeedsMinAt(club, p->position);
    const int needMax = NeedsMaxAt(club, p->position);
    if (const TCoach *lm = club->listmanager) {
        // A list manager with loyalty preference 3 credits loyalty: value 60 and loyalty 5 pass a
        // minimum of 63, where another manager would put the player on offer.
        if (lm->loyaltypreference == 3 ? value + p->loyalty < needMin : value < needMin)
            p->tradestatus = 1;
        // Nobody aged 27 or younger is marked here, however early his peak.
        if (lm->youthpreference == 3 && p->age > std::max(p->peak, 27) && p->skill < needMax)
            p->tradestatus = 1;
    } else if (value < needMin && p->skill <= needMin) {
        // Without a list manager, skill must miss the minimum too. Skill 68, work ethic 2, peak 26
        // and age 33 make a value of 63, below a minimum of 65, yet the player stays because his
        // skill is above it.
        p->tradestatus = 1;
    }
    if (club->focus == 1 && p->role == kStarter && club->capspace <= 1 && p->salary > p->EstimateSalary(0) &&
        p->skill < needMax && p->morale < -20)
        p->tradestatus = 1;
    if (club->focus == 3 && IsStarRole(p->role)) {
        if (club->capspace <= 1 && p->homesickness + club->prestige - 20 > p->morale)
            p->tradestatus = 1;
        if (club->listmanager && club->listmanager->youthpreference == 3 && (p->role == 1 || p->role == 2))
            p->tradestatus = 1;
    }
    // The threshold climbs steeply with homesickness. At loyalty 5, a homesickness of 3 asks for a
    // morale below -58, one of 4 for a morale below -4. A player already in his home state makes
    // no request.
    if (p->morale < IntPower(3, p->homesickness) - 70 - 3 * p->loyalty && p->state != club->state) {
        p->tradestatus = 2;
        const std::string pronoun = p->GetPronoun();
        TNews::CreateNews(p->lastname + " requests trade back to " + p->state,
                          p->firstname + " " + p->lastname + " has requested a trade from " + pronoun +
                              " team back to a team in " + pronoun + " home state of " + p->state + ".",
                          -1, -1, -1, -1);
    }
    // Comes last so that it overrides the rest. OnOfferTo accepts neither club for status 3, so
    // CreateTrades passes this player over.
    if (p->morale < -85)
        p->tradestatus = 3;
}

// Whether a player of `club` is on offer to `other`.
bool OnOfferTo(const TPlayer *p, const TTeam *other)
{
    return p->tradestatus == 1 || (p->tradestatus == 2 && p->state == other->state);
}

std::string TradeLine(const TPlayer *p)
{
    // A position outside the table, such as an unused second one, is written as nothing instead of
    // being read past the table's end.
    auto abbr = [](int position) {
        return position >= 0 && position < 8 ? std::string(positionAbbreviations[static_cast<size_t>(position)])
                                             : std::string();
    };
    return abbr(p->position) + " " + abbr(p->position2) + " " + p->firstname + " " + p->lastname + " (" +
           std::to_string(p->skill) + " overall, age " + std::to_string(p->age) + ")";
}

// Makes at most one proposal for f, so a human club is not flooded with every possible pairing.
// Without a player of b on offer to a, nothing happens.
void ProposeToHuman(TTeam *a, TTeam *b, TPlayer *f)
{
    TPlayer *choice = nullptr;
    for (TPlayer *v : b->playerlist) {
        if (!OnOfferTo(v, a))
            continue;
        if (!choice || std::abs(choice->skill - v->skill) < std::abs(choice->skill - f->skill))
            choice = v;
    }
    if (!choice)
        return;
    TTrade::CreateTrade(a, b, f, choice, 0, 0, 0, 0, 0);
    // The proposal exists even when the club has no head coach; only the message needs one. Its
    // text is written from b's side: f arrives and the chosen player leaves.
    if (b->headcoach)
        TNews::CreateNews(a->name + " propose trade for " + choice->lastname,
                          TrimSpaces(a->name + " " + a->nickname) + " have proposed the following trade:\r\rYou receive: " +
                              TradeLine(f) + "\rYou trade away: " + TradeLine(choice) +
                              "\r\rYou can complete the trade on the List Management > Trade screen.",
                          -1, -1, -1, b->headcoach->id, 1);
}

}  // namespace

// Must run before CreateTrades, which pairs players by the status set here. Players of user clubs
// are all put on offer, before the league test and so in every league.
void TLeague::UpdateTradeStatus()
{
    for (TPlayer *p : TPlayer::list) {
        TTeam *club = p->team;
        if (!club)
            continue;
        if (club->usercontrolled == 1) {
            p->tradestatus = 1;
            continue;
        }
        if (club->usercontrolled != 0 || club->league != this)
            continue;
        MarkComputerPlayer(p, club);
    }
}

// Each pair of clubs is visited in both directions, so two computer clubs can propose the same
// swap to each other. The proposing club is always a computer club.
void TLeague::CreateTrades()
{
    for (TTeam *a : TTeam::list) {
        if (a->league != this || a->usercontrolled != 0)
            continue;
        for (TTeam *b : TTeam::list) {
            if (b == a || b->league != this)
                continue;
            // The lists are walked as they stand when the period opens.
            const std::vector<TPlayer *> offered = a->playerlist;
            for (TPlayer *f : offered) {
                if (!OnOfferTo(f, b))
                    continue;
                if (b->usercontrolled == 0) {
                    // Every pairing becomes a proposal: 3 players on offer against 4 make 12.
                    // ResolveTrade later sorts out which of them go through.
                    for (TPlayer *v : b->playerlist)
                        if (OnOfferTo(v, a))
                            TTrade::CreateTrade(a, b, f, v, 0, 0, 0, 0, 0);
                } else {
                    ProposeToHuman(a, b, f);
                }
            }
        }
    }
}

void TLeague::ClearTradeStatus()
{
    for (TPlayer *p : TPlayer::list) {
        if (!p->team || p->team->league != this)
            continue;
        // A player who asked to go home and is still unmoved loses 100 morale, down to -99 at
        // worst: 20 becomes -80, and -30 becomes -99. He keeps status 2, which MarkComputerPlayer
        // takes as its starting point next time.
        if (p->tradestatus == 2) {
            p->morale = std::max(p->morale - 100, -99);
        } else {
            p->morale = std::max(p->morale, -99);
            p->tradestatus = 0;
        }
    }
}

// A null club or player is stored with id 0, and a pick of 0 means none. With days at 0 the
// countdown is drawn by Rand(3, 7).
TTrade *TTrade::CreateTrade(TTeam *team1, TTeam *team2, TPlayer *player1, TPlayer *player2, int pick1, int pick2,
                            int pick3, int pick4, int days)
{
    TTrade *t = New();
    t->team1 = team1;
    t->team2 = team2;
    t->team1id = team1 ? team1->id : 0;
    t->team2id = team2 ? team2->id : 0;
    t->player1 = player1;
    t->player2 = player2;
    t->player1id = player1 ? player1->id : 0;
    t->player2id = player2 ? player2->id : 0;
    t->pick1 = pick1;
    t->pick2 = pick2;
    t->pick3 = pick3;
    t->pick4 = pick4;
    t->resolution = days != 0 ? days : Rand(3, 7);
    return t;
}

void TTrade::UpdateTrades(TLeague *league)
{
    // The walk uses a snapshot because records are destroyed on the way.
    for (TTrade *t : list.Snapshot()) {
        // Marked records are cleared before the league test, so any league's update removes them.
        if (t->isDeleted == 1) {
            list.Destroy(t);
            continue;
        }
        if (!t->team1 || t->team1->league != league)
            continue;
        // With a countdown of 3, the first two calls lower it to 1 and the third decides.
        if (t->resolution > 1) {
            --t->resolution;
            continue;
        }
        // The proposal is due. One waiting on a human club lapses; a trade
        // without a second player is the receiving club's to decide.
        const TTeam *receiver = t->player2 ? t->player2->team : t->team2;
        const bool humanDecides = receiver && receiver->usercontrolled == 1;
        // The decision is made afresh here, because an earlier trade in this same pass may have
        // moved a player, filled a list or used up a cap.
        if (!humanDecides && t->ResolveTrade() > 0)
            t->ExecuteTrade();
        // The record goes whatever the outcome, so no pointer to it may be kept beyond this call.
        list.Destroy(t);
    }
}

int TTrade::Compare(const TTrade *a, const TTrade *b)
{
    // Negating the result turns an ascending key into a descending one. A missing player or club
    // counts as 0 through the helpers below.
    auto asc = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
    auto skill = [](const TPlayer *p) { return p ? p->skill : 0; };
    auto pid = [](const TPlayer *p) { return p ? p->id : 0; };
    auto club = [](const TPlayer *p) { return p && p->team ? p->team->id : 0; };
    switch (sorttype) {
    case 1:
        // Each key decides only when it differs; a tie falls through to the next one.
        if (int c = asc(skill(a->player2), skill(b->player2)))
            return c;
        return -asc(pid(a->player2), pid(b->player2));
    case 2:
        if (int c = asc(club(a->player1), club(b->player1)))
            return c;
        if (int c = asc(skill(a->player1), skill(b->player1)))
            return c;
        return -asc(pid(a->player1), pid(b->player1));
    case 3: return -asc(a->team1 ? a->team1->id : 0, b->team1 ? b->team1->id : 0);
    case 4:
        if (a->player1 && b->player1)
            if (int c = -asc(a->player1->id, b->player1->id))
                return c;
        if (int c = asc(a->resolution, b->resolution))
            return c;
        return asc(club(a->player2), club(b->player2));
    case 5: {
        auto total = [&](const TTrade *t) {
            return skill(t->player1) + skill(t->player2) + t->pick1 + t->pick2 + t->pick3 + t->pick4;
        };
        return -asc(total(a), total(b));
    }
    default: return 0;
    }
}

// The order depends on `sorttype`, which has to be set beforehand; a value without a case makes
// all trades compare equal.
void TTrade::SortList() { list.Sort(&Compare); }
