/*
 * Answers requests for one player's game records from a map of pointers grouped by player id. Each
 * request compares the registry with the state remembered last time; if it differs, the new
 * records are appended or the map is rebuilt, and the new state is remembered. The returned
 * reference points into this shared map, so a later request may grow or clear what it refers to.
 */
#include "views/player_games.h"

#include <unordered_map>

#include "world/records/game_stats.h"

namespace {

struct Index {
    bool built = false;
    size_t insertions = 0, count = 0;
    const TGameStats *front = nullptr, *back = nullptr;
    std::unordered_map<int, std::vector<const TGameStats *>> byPlayer;

    bool Unchanged() const
    {
        const auto &games = TGameStats::list;
        return built && games.Insertions() == insertions && games.Count() == count && games.Front() == front &&
               games.Back() == back;
    }
    void Remember()
    {
        const auto &games = TGameStats::list;
        built = true;
        insertions = games.Insertions();
        count = games.Count();
        front = games.Front();
        back = games.Back();
    }
    // Records are only ever added at the end (a match's roll-up) until the
    // world is cleared: then only the new ones are read.
    bool AddAppended()
    {
        const auto &games = TGameStats::list;
        // Count and insertions must have grown by the same amount: from 100 records to 103 with 3
        // insertions passes, but with 5 insertions 2 records have gone and a rebuild is due.
        if (!built || games.Front() != front || games.Count() < count ||
            games.Count() - count != games.Insertions() - insertions)
            return false;
        auto it = games.begin();
        const TGameStats *last = nullptr;
        for (size_t i = 0; i < count && it != games.end(); ++i, ++it) last = *it;
        // Checked before the map is touched, so a refusal leaves no half-added records.
        if (last != back) return false;
        for (; it != games.end(); ++it) byPlayer[(*it)->playerid].push_back(*it);
        return true;
    }
    void Rebuild()
    {
        byPlayer.clear();
        for (const TGameStats *g : TGameStats::list) byPlayer[g->playerid].push_back(g);
    }
};

Index &TheIndex()
{
    static Index index;
    return index;
}

}  // namespace

const std::vector<const TGameStats *> &GamesOfPlayer(int playerId)
{
    Index &index = TheIndex();
    if (!index.Unchanged()) {
        if (!index.AddAppended()) index.Rebuild();
        index.Remember();
    }
    static const std::vector<const TGameStats *> none;
    const auto it = index.byPlayer.find(playerId);
    return it == index.byPlayer.end() ? none : it->second;
}
