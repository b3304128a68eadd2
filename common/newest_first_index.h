#pragma once
// The objects of a newest-first registry (news, transaction lines) grouped
// by keys, for the screens' lists: after many seasons such a registry holds
// tens of thousands of objects, and a walk over all of them on every refresh
// costs more than the rows it gives.
//
// Keys describes the grouping: `static constexpr int kKinds` kinds of key,
// `static void Each(const T *, F f)` calls f(kind, key) for every list the
// object belongs in (once per list), and `static bool Has(int kind, const T *,
// int key)` tells whether it still does.
#include <cstddef>
#include <unordered_map>

#include "common/registry_mark.h"
#include <vector>

template <class T, class Keys>
class NewestFirstIndex {
public:
    // The live objects of this kind and key, in registry order: the same
    // objects, in the same order, as a walk of T::list would give.
    std::vector<const T *> Find(int kind, int key)
    {
        std::vector<const T *> out;
        for (int attempt = 0; attempt < 2; ++attempt) {
            Sync();
            out.clear();
            auto it = lists_[kind].find(key);
            if (it == lists_[kind].end())
                return out;
            const std::vector<const T *> &items = it->second;
            out.reserve(items.size());
            bool rekeyed = false;
            for (auto r = items.rbegin(); r != items.rend(); ++r) {
                if (!Keys::Has(kind, *r, key)) {
                    rekeyed = true;
                    break;
                }
                out.push_back(*r);
            }
            if (!rekeyed)
                return out;
            // An object's key was rewritten in place: learn the registry anew.
            mark_.synced = false;
        }
        return out;
    }

    // Forgets everything; the next lookup rebuilds.
    void Reset()
    {
        for (auto &lists : lists_) lists.clear();
        mark_.synced = false;
    }

private:
    // Each key's objects are kept oldest first (the reverse of the
    // registry's order), so that an object written today is appended. New
    // objects are written first in the registry, so after a day they are the
    // ones standing before the object that stood first at the last look.
    // Anything else - an object taken out, a save read in at the end, a sort,
    // a registry freed (its addresses then reused) - rebuilds the index at the
    // next lookup.
    void Sync()
    {
        const auto &list = T::list;
        if (mark_.OnlyGrown(list) && AppendNewOnes())
            return;
        Reset();
        const std::vector<T *> all = list.Snapshot();
        for (auto r = all.rbegin(); r != all.rend(); ++r) Add(*r);
        Seen();
    }

    bool AppendNewOnes()
    {
        const auto &list = T::list;
        const size_t fresh = mark_.Fresh(list);
        if (fresh == 0)
            return true;
        std::vector<const T *> added;
        auto it = list.begin();
        for (; it != list.end() && added.size() < fresh; ++it) added.push_back(*it);
        const T *next = it == list.end() ? nullptr : *it;
        if (added.size() != fresh || next != front_)
            return false;
        for (auto r = added.rbegin(); r != added.rend(); ++r) Add(*r);
        Seen();
        return true;
    }

    void Add(const T *obj)
    {
        Keys::Each(obj, [&](int kind, int key) { lists_[kind][key].push_back(obj); });
    }

    void Seen()
    {
        const auto &list = T::list;
        front_ = list.Front();
        mark_.Take(list);
    }

    std::unordered_map<int, std::vector<const T *>> lists_[Keys::kKinds];
    const T *front_ = nullptr;
    RegistryMark mark_;
};
