#include "world/records/player.h"
#include "world/records/player_order.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

template <class T>
int Ascending(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
int Descending(T a, T b)
{
    return Ascending(b, a);
}

// Text keys compare byte by byte as unsigned codes, so upper case comes
// before lower case and a prefix before the longer text.
int Text(const std::string &a, const std::string &b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Keeps one club's players together: players without a club first, then
// the clubs by id (a fixed order, which is all the grouping needs).
int64_t ClubKey(const TPlayer &p) { return p.team ? int64_t{p.team->id} : int64_t{INT_MIN} - 1; }

int Club(const TPlayer &a, const TPlayer &b) { return Ascending(ClubKey(a), ClubKey(b)); }

int64_t Potential(const TPlayer &p)
{
    return int64_t{p.workethic} + p.skill + p.peak - p.age;
}

int64_t DraftValue(const TPlayer &p)
{
    return 5 * int64_t{p.skill} + p.workethic + p.peak - p.age;
}

// The captaincy order: a player's standing in the squad adds to his
// discipline and leadership.
constexpr int kRoleLeadershipBonus[11] = {0, 100, 100, 100, 100, 75, 40, 25, 25, 10, 100};

int64_t LeadershipScore(const TPlayer &p)
{
    const int bonus = p.role >= 0 && p.role <= 10 ? kRoleLeadershipBonus[p.role] : 0;
    return int64_t{p.discipline} + p.leadership + bonus;
}

// The keys a code applies before the final key (skill, highest first).
int LeadingKeys(int code, const TPlayer &a, const TPlayer &b)
{
    int c = 0;
    switch (code) {
    case 3: return Descending(a.age, b.age);
    case 4:
        if ((c = Club(a, b)))
            return c;
        if ((c = Ascending(a.injury, b.injury)))
            return c;
        return Ascending(a.position, b.position);
    case 5: return Ascending(a.position, b.position);
    case 6:
        if ((c = Text(a.lastname, b.lastname)))
            return c;
        return Text(a.firstname, b.firstname);
    case 7:
        if ((c = Club(a, b)))
            return c;
        return Ascending(a.position, b.position);
    case 8:
        if ((c = Ascending(a.injury, b.injury)))
            return c;
        return Descending(a.skill_ai, b.skill_ai);
    case 9:
    case 12: return Descending(a.contract, b.contract);
    case 10: return Ascending(a.salary, b.salary);
    case 11:
        if ((c = Club(a, b)))
            return c;
        return Ascending(a.jumpernumber, b.jumpernumber);
    case 14:
    case 34: return Descending(a.fatigue, b.fatigue);
    case 17:
    case 25: return Ascending(Potential(a), Potential(b));
    case 18:
        if ((c = Ascending(a.fatherson, b.fatherson)))
            return c;
        return Club(a, b);
    case 19: return Ascending(a.teamid, b.teamid);
    case 20: return Descending(DraftValue(a), DraftValue(b));
    case 22: return Ascending(a.contract, b.contract);
    case 23: return Descending(a.salary, b.salary);
    case 24:
        if ((c = Club(a, b)))
            return c;
        return Descending(LeadershipScore(a), LeadershipScore(b));
    case 26: return Descending(Potential(a), Potential(b));
    case 27:
        if ((c = Text(b.lastname, a.lastname)))
            return c;
        return Text(b.firstname, a.firstname);
    case 28: return Ascending(a.age, b.age);
    case 29: return Descending(a.morale, b.morale);
    case 30: return Ascending(a.morale, b.morale);
    case 31: return Ascending(a.fitness, b.fitness);
    case 32: return Descending(a.fitness, b.fitness);
    case 33: return Ascending(a.fatigue, b.fatigue);
    case 39: return Text(b.state, a.state);
    case 40: return Text(a.state, b.state);
    case 41: return Descending(a.height, b.height);
    case 42: return Ascending(a.height, b.height);
    case 43: return Descending(a.weight, b.weight);
    case 44: return Ascending(a.weight, b.weight);
    default: return 0;
    }
}

}  // namespace

int TPlayer::Compare(const TPlayer *other) const
{
    if (!other || other == this)
        return 0;
    const int code = playersort;
    // Two orders put the weakest first and have no further key.
    if (code == 16) {
        if (const int c = Club(*this, *other))
            return c;
        return Ascending(skill, other->skill);
    }
    if (code == 21)
        return Ascending(skill, other->skill);
    if (const int c = LeadingKeys(code, *this, *other))
        return c;
    return Descending(skill, other->skill);
}

namespace {
// The codes LeadingKeys orders by something before skill; every other code
// (and 16, 21) is an order of skill alone, or of club and skill.
bool HasLeadingKeys(int code)
{
    switch (code) {
    case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 14: case 17:
    case 18: case 19: case 20: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
    case 30: case 31: case 32: case 33: case 34: case 39: case 40: case 41: case 42: case 43: case 44:
        return true;
    default: return false;
    }
}

// The codes LeadingKeys orders by text (names, states); their sort compares.
bool HasTextKeys(int code) { return code == 6 || code == 27 || code == 39 || code == 40; }

// The keys of an order of numbers only, as one key compared whole: what
// LeadingKeys compares, then skill, highest first; a key compared highest
// first goes in negated, an unused one as 0. The orders with leading keys
// but no text.
using NumberKey = std::array<int64_t, 4>;
NumberKey NumberKeyOf(int code, const TPlayer &p)
{
    const int64_t s = -int64_t{p.skill};
    switch (code) {
    case 3: return {-int64_t{p.age}, s};
    case 4: return {ClubKey(p), p.injury, p.position, s};
    case 5: return {p.position, s};
    case 7: return {ClubKey(p), p.position, s};
    case 8: return {p.injury, -int64_t{p.skill_ai}, s};
    case 9:
    case 12: return {-int64_t{p.contract}, s};
    case 10: return {p.salary, s};
    case 11: return {ClubKey(p), p.jumpernumber, s};
    case 14:
    case 34: return {-int64_t{p.fatigue}, s};
    case 17:
    case 25: return {Potential(p), s};
    case 18: return {p.fatherson, ClubKey(p), s};
    case 19: return {p.teamid, s};
    case 20: return {-DraftValue(p), s};
    case 22: return {p.contract, s};
    case 23: return {-int64_t{p.salary}, s};
    case 24: return {ClubKey(p), -LeadershipScore(p), s};
    case 26: return {-Potential(p), s};
    case 28: return {p.age, s};
    case 29: return {-int64_t{p.morale}, s};
    case 30: return {p.morale, s};
    case 31: return {p.fitness, s};
    case 32: return {-int64_t{p.fitness}, s};
    case 33: return {p.fatigue, s};
    case 41: return {-int64_t{p.height}, s};
    case 42: return {p.height, s};
    case 43: return {-int64_t{p.weight}, s};
    case 44: return {p.weight, s};
    default: return {s};  // not such an order
    }
}

// Calls f(p) for every player in registry order. With the order remembered
// the walk reads it from there and asks for the fields of players ahead
// (the key walks below read one or two fields a player, and in a large world
// each player is a cache miss); else it follows the registry's links.
// f must not change the registry.
template <class F>
void ForEachPlayerInOrder(F f)
{
    const std::vector<TPlayer *> *known = KnownPlayerOrder();
    if (!known) {
        for (TPlayer *p : TPlayer::list)
            f(p);
        return;
    }
    constexpr size_t kAhead = 16;
    const std::vector<TPlayer *> &order = *known;
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + kAhead < order.size()) {
            __builtin_prefetch(&order[i + kAhead]->skill);
            __builtin_prefetch(&order[i + kAhead]->team);
        }
        f(order[i]);
    }
}

// A stable sort of the registry by a key of each player: the order of the
// comparison sort, with one key read per player; an order already sorted
// is left as it is. Either way the order is remembered.
template <class KeyOf>
void SortByKey(KeyOf keyOf)
{
    using Key = decltype(keyOf(std::declval<const TPlayer &>()));
    std::vector<std::pair<Key, TPlayer *>> keyed;
    keyed.reserve(TPlayer::list.Count());
    bool sorted = true;
    ForEachPlayerInOrder([&](TPlayer *p) {
        keyed.emplace_back(keyOf(*p), p);
        if (sorted && keyed.size() > 1 && keyed.back().first < keyed[keyed.size() - 2].first)
            sorted = false;
    });
    const bool known = KnownPlayerOrder() != nullptr;
    if (sorted && known)
        return;
    if (!sorted)
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TPlayer *> order;
    order.reserve(keyed.size());
    for (const auto &entry : keyed)
        order.push_back(entry.second);
    if (!sorted)
        TPlayer::list.Reorder(order);
    LearnPlayerOrder(std::move(order), PlayerOrderNow());
}

bool IsSorted()
{
    const TPlayer *previous = nullptr;
    if (const std::vector<TPlayer *> *known = KnownPlayerOrder()) {
        for (const TPlayer *p : *known) {
            if (previous && p->Compare(previous) < 0)
                return false;
            previous = p;
        }
        return true;
    }
    for (const TPlayer *p : TPlayer::list) {
        if (previous && p->Compare(previous) < 0)
            return false;
        previous = p;
    }
    return true;
}
}  // namespace

void TPlayer::SortList(int code)
{
    playersort = code;
    // The registry is sorted many times a day, mostly by skill and mostly
    // when it is in that order already: every order of numbers goes by key
    // (a stable sort by the whole key gives the comparison's order), those by
    // text compare, skipping a sort that would change nothing.
    if (code == 16)
        SortByKey([](const TPlayer &p) { return std::pair(ClubKey(p), int64_t{p.skill}); });
    else if (code == 21)
        SortByKey([](const TPlayer &p) { return int64_t{p.skill}; });
    else if (!HasLeadingKeys(code))
        SortByKey([](const TPlayer &p) { return -int64_t{p.skill}; });
    else if (!HasTextKeys(code))
        SortByKey([code](const TPlayer &p) { return NumberKeyOf(code, p); });
    else if (!IsSorted()) {
        list.Sort([](const TPlayer *a, const TPlayer *b) { return a->Compare(b); });
        LearnPlayerOrder(list.Snapshot(), PlayerOrderNow());
    }
}
