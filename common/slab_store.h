#pragma once
// Slots made one after another in a few large blocks instead of one heap
// allocation each: a world of hundreds of thousands of records is made, and
// freed, in a few hundred allocations. A slot keeps its address until the
// whole store is freed; which slot an address belongs to is found from the
// blocks' address ranges.
#include "common/large_pages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

template <class Slot>
class SlabStore {
public:
    SlabStore() = default;
    SlabStore(const SlabStore &) = delete;
    SlabStore &operator=(const SlabStore &) = delete;
    ~SlabStore() { Free(); }

    // A default-initialised slot at the end of the store.
    Slot *Add()
    {
        if (blocks_.empty() || blocks_.back().used == blocks_.back().capacity)
            AddBlock();
        Block &b = blocks_.back();
        Slot *slot = ::new (static_cast<void *>(b.slots + b.used)) Slot;
        ++b.used;
        return slot;
    }

    // `count` slots at the end of the store, as runs of adjacent slots in
    // order, left unbuilt: the caller builds every one of them (a placement
    // new of Slot, which must not throw) before the store is used again. A
    // big run gets a block of its own in large pages, so that the threads
    // building it touch its fresh memory a 2 MB page at a time.
    std::vector<std::pair<Slot *, size_t>> AddRun(size_t count)
    {
        // Whatever may fail is done before a slot is taken.
        std::vector<std::pair<Slot *, size_t>> runs;
        runs.reserve(2);
        const size_t inLast = blocks_.empty() ? 0 : std::min(count, blocks_.back().capacity - blocks_.back().used);
        if (count > inLast)
            AddBlock(count - inLast);
        if (inLast != 0) {
            Block &b = blocks_[blocks_.size() - (count > inLast ? 2 : 1)];
            runs.emplace_back(b.slots + b.used, inLast);
            b.used += inLast;
        }
        if (count > inLast) {
            Block &b = blocks_.back();
            runs.emplace_back(b.slots, count - inLast);
            b.used = count - inLast;
        }
        return runs;
    }

    // Every slot made, in the order made (the store must not grow meanwhile).
    template <class F>
    void ForEach(F f) const
    {
        for (const Block &b : blocks_)
            for (size_t i = 0; i < b.used; ++i)
                f(b.slots[i]);
    }

    // The slot whose member at `offset` bytes from its start is at `p`, or
    // nullptr when `p` is not such a member of a slot made here.
    Slot *SlotOf(const void *p, size_t offset) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        auto it = std::upper_bound(byAddress_.begin(), byAddress_.end(), at,
                                   [](std::uintptr_t v, const Range &r) { return v < r.begin; });
        if (it == byAddress_.begin())
            return nullptr;
        --it;
        const Block &b = blocks_[it->block];
        const std::uintptr_t from = at - it->begin;
        if (from < offset || (from - offset) % sizeof(Slot) != 0)
            return nullptr;
        const size_t index = (from - offset) / sizeof(Slot);
        return index < b.used ? b.slots + index : nullptr;
    }

    // Frees the blocks; the slots' own contents must be destroyed first.
    void Free()
    {
        for (Block &b : blocks_)
            ::operator delete(static_cast<void *>(b.slots), std::align_val_t(b.alignment));
        blocks_.clear();
        byAddress_.clear();
    }

    void Swap(SlabStore &o) noexcept
    {
        blocks_.swap(o.blocks_);
        byAddress_.swap(o.byAddress_);
    }

private:
    struct Block {
        Slot *slots;
        size_t used;
        size_t capacity;
        size_t alignment;  // as allocated
    };
    struct Range {
        std::uintptr_t begin;
        size_t block;
    };
    // Blocks grow from a few slots (the registries of one match stay small)
    // to about a megabyte.
    static constexpr size_t kFirstSlots = 16;
    static constexpr size_t kLargestSlots = std::max<size_t>(kFirstSlots, (size_t{1} << 20) / sizeof(Slot));

    // Blocks of a run this big or more are asked for in large pages.
    static constexpr size_t kLargePage = size_t{2} << 20;

    // A block of the next size in the growth, or of `wanted` slots when more.
    void AddBlock(size_t wanted = 0)
    {
        const size_t grown = blocks_.empty() ? kFirstSlots : std::min(kLargestSlots, blocks_.back().capacity * 2);
        const size_t capacity = std::max(wanted, grown);
        const size_t bytes = capacity * sizeof(Slot);
        const size_t alignment = bytes >= 2 * kLargePage ? std::max(kLargePage, alignof(Slot)) : alignof(Slot);
        auto *slots = static_cast<Slot *>(::operator new(bytes, std::align_val_t(alignment)));
        if (alignment == kLargePage)
            AdviseLargePages(slots, bytes / kLargePage * kLargePage);
        blocks_.push_back({slots, 0, capacity, alignment});
        const Range range{reinterpret_cast<std::uintptr_t>(slots), blocks_.size() - 1};
        byAddress_.insert(std::upper_bound(byAddress_.begin(), byAddress_.end(), range,
                                           [](const Range &a, const Range &b) { return a.begin < b.begin; }),
                          range);
    }

    std::vector<Block> blocks_;
    std::vector<Range> byAddress_;  // the blocks by start address
};
