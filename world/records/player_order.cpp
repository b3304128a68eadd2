/*
 * Caches the last learned player order with its counter stamp; lookups compare stamps, so a
 * registry change invalidates it without any notification.
 */
#include "world/records/player_order.h"

#include "world/records/player.h"

#include <utility>

namespace {
struct Remembered {
    PlayerOrderStamp stamp;
    std::vector<TPlayer *> order;
    bool known = false;
};

Remembered &Memory()
{
    static Remembered memory;
    return memory;
}
}  // namespace

PlayerOrderStamp PlayerOrderNow()
{
    const auto &list = TPlayer::list;
    return {list.Insertions(), list.Reorders(), list.Removals(), list.Generation()};
}

const std::vector<TPlayer *> *KnownPlayerOrder()
{
    const Remembered &m = Memory();
    // The pointer shows the shared copy, which the next LearnPlayerOrder overwrites.
    return m.known && m.stamp == PlayerOrderNow() ? &m.order : nullptr;
}

void LearnPlayerOrder(std::vector<TPlayer *> order, const PlayerOrderStamp &when)
{
    Remembered &m = Memory();
    // An order of 9 players for a registry of 10 is stored but never returned.
    m.known = when == PlayerOrderNow() && order.size() == TPlayer::list.Count();
    m.stamp = when;
    m.order = std::move(order);
}
