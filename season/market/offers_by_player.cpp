#include "season/market/offers_by_player.h"

#include "common/registry_mark.h"
#include "world/records/contract.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
// Learnt from the registry as it grows: the offers made since the last count
// stand last in its order. An offer taken back stays in its player's group
// until the group is learnt anew and is passed over as no longer live; a
// sort or a freed world (addresses then reused) makes it all learnt anew.
class OffersByPlayer {
public:
    const std::vector<const TContract *> *Of(const TPlayer *player)
    {
        Sync();
        const auto it = groups_.find(player);
        return it == groups_.end() ? nullptr : &it->second;
    }

private:
    void Sync()
    {
        const auto &list = TContract::list;
        const bool fresh = mark_.synced && mark_.generation == list.Generation() && mark_.reorders == list.Reorders();
        // The groups keep offers taken back: learnt anew once they are more
        // dead than live.
        if (!fresh || known_.size() > 2 * list.Count() + 1024) {
            groups_.clear();
            known_.clear();
            for (const TContract *o : list)
                Add(o);
        } else if (const size_t made = mark_.Fresh(list); made > 0) {
            // The newest offers, with older ones before them when some of
            // the new were taken back already: those are known.
            for (const TContract *o : list.Last(made))
                if (!known_.count(o))
                    Add(o);
        }
        mark_.Take(list);
    }

    void Add(const TContract *o)
    {
        known_.insert(o);
        groups_[o->player].push_back(o);
    }

    std::unordered_map<const TPlayer *, std::vector<const TContract *>> groups_;
    std::unordered_set<const TContract *> known_;
    RegistryMark mark_;
};

OffersByPlayer &OffersIndex()
{
    static OffersByPlayer index;
    return index;
}
}  // namespace

int CountOffersOf(const TPlayer *player, bool (*which)(const TContract *))
{
    const std::vector<const TContract *> *offers = OffersIndex().Of(player);
    if (!offers)
        return 0;
    int n = 0;
    for (const TContract *o : *offers)
        if (o->player == player && TContract::list.Contains(o) && which(o))
            ++n;
    return n;
}

std::vector<TContract *> LiveOffersOf(const TPlayer *player)
{
    std::vector<TContract *> live;
    if (const std::vector<const TContract *> *offers = OffersIndex().Of(player))
        for (const TContract *o : *offers)
            if (o->player == player && TContract::list.Contains(o))
                live.push_back(const_cast<TContract *>(o));
    return live;
}
