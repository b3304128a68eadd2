#pragma once
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/registry.h"

// Answers "the first record of the registry with this key" without walking
// the registry, for the roll-up after every match.
//
// The index learns of the records its owner makes through Note(); any other
// insertion (a loaded save, a scenario's table, a test) shows up as a changed
// Registry::Insertions() and the index is rebuilt at the next lookup.
// Destroyed records and records whose key was rewritten are weeded out when
// found. When several live records share a key the registry is walked to
// find the first in its present order, so sorting the registry never changes
// what "first" means; that case only arises with duplicate records.
template <class T, class Key, class Hash>
class FirstMatchIndex {
public:
    // Writes the record's key; false when the record has none (no player).
    using KeyOf = bool (*)(const T *, Key &);

    FirstMatchIndex(Registry<T> &registry, KeyOf keyOf) : registry_(registry), keyOf_(keyOf) {}

    T *First(const Key &key)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            Sync();
            auto it = map_.find(key);
            if (it == map_.end())
                return nullptr;
            std::vector<T *> &found = it->second;
            bool rekeyed = false;
            std::vector<T *> live;
            for (T *r : found) {
                if (!registry_.Contains(r))
                    continue;
                Key k;
                if (!keyOf_(r, k) || !(k == key)) {
                    rekeyed = true;
                    continue;
                }
                live.push_back(r);
            }
            if (rekeyed) {
                // A key was rewritten in place: the record belongs elsewhere.
                seen_ = kNeverSynced;
                continue;
            }
            found = live;
            if (found.empty()) {
                map_.erase(it);
                return nullptr;
            }
            if (found.size() == 1)
                return found.front();
            return FirstInRegistry(found);
        }
        return nullptr;
    }

    // Every live record with this key, in no particular order.
    std::vector<T *> All(const Key &key)
    {
        std::vector<T *> out;
        Sync();
        auto it = map_.find(key);
        if (it == map_.end())
            return out;
        for (T *r : it->second) {
            Key k;
            if (registry_.Contains(r) && keyOf_(r, k) && k == key)
                out.push_back(r);
        }
        return out;
    }

    // The owner has just appended this record with its key filled in.
    void Note(T *created)
    {
        if (seen_ != kNeverSynced && seen_ + 1 == registry_.Insertions()) {
            Add(created);
            seen_ = registry_.Insertions();
        } else {
            seen_ = kNeverSynced;
        }
    }

    // Forgets everything; the next lookup rebuilds.
    void Reset()
    {
        map_.clear();
        seen_ = kNeverSynced;
    }

private:
    static constexpr size_t kNeverSynced = std::numeric_limits<size_t>::max();

    void Sync()
    {
        if (seen_ == registry_.Insertions())
            return;
        map_.clear();
        for (T *r : registry_)
            Add(r);
        seen_ = registry_.Insertions();
    }

    void Add(T *r)
    {
        Key k;
        if (keyOf_(r, k))
            map_[k].push_back(r);
    }

    T *FirstInRegistry(const std::vector<T *> &candidates) const
    {
        std::unordered_set<const T *> wanted(candidates.begin(), candidates.end());
        for (T *r : registry_)
            if (wanted.count(r))
                return r;
        return nullptr;
    }

    Registry<T> &registry_;
    KeyOf keyOf_;
    std::unordered_map<Key, std::vector<T *>, Hash> map_;
    size_t seen_ = kNeverSynced;
};
