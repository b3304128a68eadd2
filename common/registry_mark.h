#pragma once
// What an index last saw of a registry, to tell whether it may catch up on
// the objects made since or must learn the registry anew: anything but new
// objects - an object taken out, a sort, a registry freed (its addresses
// then reused) - shows in the registry's counters.
#include <cstddef>

struct RegistryMark {
    size_t insertions = 0, removals = 0, reorders = 0, generation = 0;
    bool synced = false;

    template <class R>
    void Take(const R &list)
    {
        insertions = list.Insertions();
        removals = list.Removals();
        reorders = list.Reorders();
        generation = list.Generation();
        synced = true;
    }

    // Nothing but insertions since Take (none at all, or objects made since).
    template <class R>
    bool OnlyGrown(const R &list) const
    {
        return synced && generation == list.Generation() && removals == list.Removals() &&
               reorders == list.Reorders();
    }

    template <class R>
    size_t Fresh(const R &list) const
    {
        return list.Insertions() - insertions;
    }
};
