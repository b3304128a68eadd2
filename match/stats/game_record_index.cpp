#include "match/stats/game_record_index.h"

#include <cstddef>
#include <functional>
#include <limits>
#include <unordered_map>

#include "common/text.h"
#include "world/records/game_stats.h"

namespace {

struct RoundKey {
    int league = 0, year = 0, round = 0;
    bool operator==(const RoundKey &) const = default;
};

struct RoundKeyHash {
    size_t operator()(const RoundKey &k) const
    {
        size_t h = std::hash<int>()(k.league);
        h = h * 1000003u ^ std::hash<int>()(k.year);
        return h * 1000003u ^ std::hash<int>()(k.round);
    }
};

RoundKey KeyOf(const TGameStats *g) { return {g->league, g->year, RoundOfRoundText(g->strRound)}; }

// Each key's records in registry order. The roll-up appends records, so
// appending a noted record keeps the order; any other insertion (a loaded
// save, a test), a sort of the registry or a registry freed (its addresses
// then reused by new records) shows in its counters, and the whole index is
// rebuilt at the next lookup.
class RoundIndex {
public:
    std::vector<const TGameStats *> Find(const RoundKey &key)
    {
        std::vector<const TGameStats *> out;
        for (int attempt = 0; attempt < 2; ++attempt) {
            Sync();
            out.clear();
            auto it = map_.find(key);
            if (it == map_.end())
                return out;
            bool rekeyed = false;
            for (const TGameStats *g : it->second) {
                if (!TGameStats::list.Contains(g))
                    continue;
                if (!(KeyOf(g) == key)) {
                    rekeyed = true;
                    break;
                }
                out.push_back(g);
            }
            if (!rekeyed)
                return out;
            // A record's key was rewritten in place: learn the world anew.
            Reset();
        }
        return out;
    }

    void Note(TGameStats *created)
    {
        const auto &list = TGameStats::list;
        if (synced_ && seenInsertions_ + 1 == list.Insertions() && seenReorders_ == list.Reorders() &&
            seenGeneration_ == list.Generation() && list.Back() == created) {
            map_[KeyOf(created)].push_back(created);
            seenInsertions_ = list.Insertions();
        } else {
            synced_ = false;
        }
    }

    void Reset()
    {
        map_.clear();
        synced_ = false;
    }

private:
    void Sync()
    {
        const auto &list = TGameStats::list;
        if (synced_ && seenInsertions_ == list.Insertions() && seenReorders_ == list.Reorders() &&
            seenGeneration_ == list.Generation())
            return;
        map_.clear();
        for (const TGameStats *g : list)
            map_[KeyOf(g)].push_back(g);
        seenInsertions_ = list.Insertions();
        seenReorders_ = list.Reorders();
        seenGeneration_ = list.Generation();
        synced_ = true;
    }

    std::unordered_map<RoundKey, std::vector<const TGameStats *>, RoundKeyHash> map_;
    size_t seenInsertions_ = 0, seenReorders_ = 0, seenGeneration_ = 0;
    bool synced_ = false;
};

RoundIndex &Index()
{
    static RoundIndex index;
    return index;
}

}  // namespace

int RoundOfRoundText(std::string_view text)
{
    char last[2] = {0, 0};
    int n = 0;
    for (size_t i = text.size(); i > 0 && n < 2; --i)
        if (text[i - 1] != ' ') last[n++] = text[i - 1];
    if (n == 0)
        return 0;
    const char chars[2] = {n == 2 ? last[1] : last[0], last[0]};
    return StrToInt(std::string_view(n == 2 ? chars : chars + 1, static_cast<size_t>(n)));
}

std::vector<const TGameStats *> GameRecordsOfRound(int league, int year, int round)
{
    return Index().Find({league, year, round});
}

void NoteNewGameStats(TGameStats *record) { Index().Note(record); }

void ResetGameRecordIndex() { Index().Reset(); }
