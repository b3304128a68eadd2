#pragma once
#include "world/records/player.h"

#include <algorithm>
#include <utility>
#include <vector>

// Recounts every club's listed players and rookies from the players' clubs.
void CountTeamPlayers();

// TLeague::AddPlayersToTeam for every league of the list in one walk of the
// players (each day ends with it; a world of many players pays per walk).
void AddPlayersToEveryLeague();

// The players `keep` accepts, in registry order, found without following the
// order's links: where most players are kept out (those without a club), a
// walk of the players' memory and a sort of the few kept by their places
// costs far less than a walk of the links, a cache miss a player.
template <class Keep>
std::vector<TPlayer *> PlayersInOrder(Keep keep)
{
    std::vector<std::pair<long long, TPlayer *>> kept;
    TPlayer::list.ForEachUnordered([&](TPlayer *p, long long place) {
        if (keep(*p))
            kept.emplace_back(place, p);
    });
    std::sort(kept.begin(), kept.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<TPlayer *> players;
    players.reserve(kept.size());
    for (const auto &entry : kept)
        players.push_back(entry.second);
    return players;
}
