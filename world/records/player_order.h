#pragma once
#include <cstddef>
#include <vector>

class TPlayer;

// The players' registry order as last seen whole, kept so that a walk of the
// order need not follow the links (in a large world each player is a cache
// miss, and following the links alone meets them one at a time): it can ask
// for the memory of the players ahead, or share the players out among
// threads. Used only while the registry is unchanged since it was seen.
struct PlayerOrderStamp {
    size_t insertions = 0;
    size_t reorders = 0;
    size_t removals = 0;
    size_t generation = 0;
    bool operator==(const PlayerOrderStamp &) const = default;
};

// The registry's counters now: any change of the order moves one of them.
PlayerOrderStamp PlayerOrderNow();

// The remembered order if the registry has not changed since it was seen,
// else nullptr.
const std::vector<TPlayer *> *KnownPlayerOrder();

// Remembers `order` as the registry's order at `when` (kept only if the
// registry is still as it was then).
void LearnPlayerOrder(std::vector<TPlayer *> order, const PlayerOrderStamp &when);
