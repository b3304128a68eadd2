#pragma once
// The objects of a registry that grows at its end (season records), grouped
// by a key, for the screens' lists: after many seasons such a registry holds
// tens of thousands of objects, and a walk over all of them on every refresh
// costs more than the rows it gives.
//
// Keys describes the grouping: a `Key` type with ==, a `Hash` for it, and
// `static Key Of(const T *)`.
#include <cstddef>
#include <unordered_map>

#include "common/registry_mark.h"
#include <vector>

template <class T, class Keys>
class AppendOrderIndex {
    using Key = typename Keys::Key;

public:
    // The live objects with this key, in registry order: the same objects,
    // in the same order, as a walk of T::list would give.
    std::vector<const T *> Find(const Key &key)
    {
        std::vector<const T *> out;
        for (int attempt = 0; attempt < 2; ++attempt) {
            Sync();
            out.clear();
            auto it = groups_.find(key);
            if (it == groups_.end())
                return out;
            out.reserve(it->second.size());
            bool rekeyed = false;
            for (const T *obj : it->second) {
                if (!(Keys::Of(obj) == key)) {
                    rekeyed = true;
                    break;
                }
                out.push_back(obj);
            }
            if (!rekeyed)
                return out;
            // An object's key was rewritten in place: learn the registry anew.
            mark_.synced = false;
        }
        return out;
    }

    // Calls f(key) once for every key some live object had when the index
    // learnt of it (a key rewritten in place since is not looked at).
    template <class F>
    void ForEachKey(F f)
    {
        Sync();
        for (const auto &[key, objects] : groups_)
            if (!objects.empty()) f(key);
    }

    // Forgets everything; the next lookup rebuilds.
    void Reset()
    {
        groups_.clear();
        mark_.synced = false;
    }

private:
    // Objects made since the last look were appended when the registry grew
    // by as many as it counts insertions and the object that stood last then
    // stands just before them. Anything else - an object taken out or put
    // first, a sort, a registry freed (its addresses then reused) - rebuilds
    // the index at the next lookup.
    void Sync()
    {
        const auto &list = T::list;
        if (mark_.OnlyGrown(list) && AppendNewOnes())
            return;
        Reset();
        for (const T *obj : list) Add(obj);
        Seen();
    }

    bool AppendNewOnes()
    {
        const auto &list = T::list;
        const size_t fresh = mark_.Fresh(list);
        if (fresh == 0)
            return true;
        if (list.Count() != count_ + fresh)
            return false;
        const std::vector<T *> last = list.Last(fresh + 1);
        const T *before = last.size() > fresh ? last.front() : nullptr;
        if (before != back_)
            return false;
        for (size_t i = last.size() - fresh; i < last.size(); ++i) Add(last[i]);
        Seen();
        return true;
    }

    void Add(const T *obj) { groups_[Keys::Of(obj)].push_back(obj); }

    void Seen()
    {
        const auto &list = T::list;
        back_ = list.Back();
        count_ = list.Count();
        mark_.Take(list);
    }

    std::unordered_map<Key, std::vector<const T *>, typename Keys::Hash> groups_;
    const T *back_ = nullptr;
    size_t count_ = 0;
    RegistryMark mark_;
};
