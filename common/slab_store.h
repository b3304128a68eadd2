#pragma once
// Slots made one after another in a few large blocks instead of one heap
// allocation each: a world of hundreds of thousands of records is made, and
// freed, in a few hundred allocations. A slot keeps its address until the
// whole store is freed; which slot an address belongs to is found from the
// blocks' address ranges.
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
            ::operator delete(static_cast<void *>(b.slots), std::align_val_t(alignof(Slot)));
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
    };
    struct Range {
        std::uintptr_t begin;
        size_t block;
    };
    // Blocks grow from a few slots (the registries of one match stay small)
    // to about a megabyte.
    static constexpr size_t kFirstSlots = 16;
    static constexpr size_t kLargestSlots = std::max<size_t>(kFirstSlots, (size_t{1} << 20) / sizeof(Slot));

    void AddBlock()
    {
        const size_t capacity =
            blocks_.empty() ? kFirstSlots : std::min(kLargestSlots, blocks_.back().capacity * 2);
        auto *slots = static_cast<Slot *>(::operator new(capacity * sizeof(Slot), std::align_val_t(alignof(Slot))));
        blocks_.push_back({slots, 0, capacity});
        const Range range{reinterpret_cast<std::uintptr_t>(slots), blocks_.size() - 1};
        byAddress_.insert(std::upper_bound(byAddress_.begin(), byAddress_.end(), range,
                                           [](const Range &a, const Range &b) { return a.begin < b.begin; }),
                          range);
    }

    std::vector<Block> blocks_;
    std::vector<Range> byAddress_;  // the blocks by start address
};
