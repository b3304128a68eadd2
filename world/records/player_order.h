#pragma once
#include <cstddef>
#include <vector>

class TPlayer;

// The players' registry order as last seen whole, kept so that a walk of the
// order can ask for the memory of the players ahead of the one it stands on
// (in a large world each player is a cache miss, and following the links
// alone meets them one at a time). Only a hint: the walks still follow the
// registry's links, so a remembered order that went stale changes nothing.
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

// Asks for the memory a walk of the links reads first of a player: his
// registry link, which the registry keeps right before each player it made
// (for one handed in, a wasted request).
inline void PrefetchPlayerLink(const TPlayer *p)
{
    const char *at = reinterpret_cast<const char *>(p);
    __builtin_prefetch(at - 8);
    __builtin_prefetch(at - 24);
}
