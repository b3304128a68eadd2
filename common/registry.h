#pragma once
#include "common/parallel_jobs.h"
#include "common/slab_store.h"
#include "common/stable_sort.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// A class-wide registry of live objects in a fixed order.
//
// - The registry owns its objects. Destroy() takes an object out of the
//   order but keeps its memory until FreeAll() (ClearAllData), so a link left
//   behind never dangles.
// - A walk that destroys the object it stands on goes on with the object
//   that followed it.
// - FindById() answers through a hash index kept beside the order; an id
//   written after insertion is found by a fallback walk, which repairs the index.
// - An object made here (Create) sits right after its node in a slab of such
//   pairs, so making and freeing a large world costs few allocations; an
//   object handed in (Append, Prepend) keeps a node of its own in a map.
// - The work of a registry is defined below the class, not inside it: a
//   record's header declares `extern template class Registry<TRecord>;` and
//   its .cpp instantiates it once, so files that use many registries do not
//   compile them all again.
// Records looked up by id; only they get FindById (a registry instantiated
// as a whole must not need an id from a record without one).
template <class T>
concept RegistryHasId = requires(T *t) { t->id; };

template <class T>
class Registry {
    struct Node {
        T *obj = nullptr;
        Node *prev = nullptr;
        Node *next = nullptr;
        long long place = 0;  // rises along the order (see ForEachUnordered)
        bool live = false;
    };
    struct Slot {
        Node node;
        alignas(T) unsigned char storage[sizeof(T)];
    };

public:
    class iterator {
    public:
        iterator() = default;
        explicit iterator(Node *n) : node_(n) {}
        T *operator*() const { return node_->obj; }
        iterator &operator++()
        {
            node_ = NextLive(node_->next);
            return *this;
        }
        bool operator==(const iterator &o) const { return node_ == o.node_; }
        bool operator!=(const iterator &o) const { return node_ != o.node_; }

    private:
        Node *node_ = nullptr;
    };

    Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;
    ~Registry();

    // Constructs an object and appends it.
    template <class... Args>
    T *Create(Args &&...args)
    {
        return Link(Make(std::forward<Args>(args)...), tail_, nullptr);
    }
    // Constructs an object and puts it first (the newest-first classes).
    template <class... Args>
    T *CreateFirst(Args &&...args)
    {
        return Link(Make(std::forward<Args>(args)...), nullptr, head_);
    }

    // Makes `count` objects and appends them in order, as `count` calls of
    // Create() would; `out` gets them in that order. They are built on up to
    // `threads` threads: a load makes hundreds of thousands at once, and
    // building them is mostly the first use of their memory.
    void CreateRun(T **out, size_t count, int threads);

    // Takes ownership of a heap object and links it at the end / the front
    // (an object already in the order stays where it is).
    T *Append(T *obj);
    T *Prepend(T *obj);

    void Destroy(T *obj);

    // Destroys every object; the walk goes on with the one that followed
    // (as Destroy leaves them: prev cleared, next kept, so a walk standing
    // on any of them runs through the rest to the end).
    void ClearItems();

    // Frees every object ever made in this registry (emptying it first).
    void FreeAll();

    iterator begin() const { return iterator(head_); }
    iterator end() const { return iterator(nullptr); }
    size_t Count() const { return count_; }
    // Exchanges the whole contents with another registry of the same class
    // (a match's registry parked while another match runs).
    void Swap(Registry &o) noexcept;
    // How many objects were ever linked in, never reset (not even by
    // FreeAll): an index kept beside the registry sees from a changed value
    // that objects it has not seen may have arrived.
    size_t Insertions() const { return insertions_; }
    // How many times the order was rearranged (sorted or reordered), never
    // reset: an index that keeps records in registry order sees from it
    // that its order went stale.
    size_t Reorders() const { return reorders_; }
    // How many objects were taken out of the order, never reset.
    size_t Removals() const { return removals_; }
    // Counts the times the memory of the objects was freed (FreeAll) or the
    // contents exchanged (Swap): afterwards an address an index remembers
    // may belong to another object, so the index starts anew.
    size_t Generation() const { return generation_; }
    bool Empty() const { return count_ == 0; }
    T *Front() const { return head_ ? head_->obj : nullptr; }
    T *Back() const { return tail_ ? tail_->obj : nullptr; }

    bool Contains(const T *obj) const;

    // The i-th live object (0-based), or nullptr. Walks the order.
    T *At(size_t i) const;

    // The last n live objects, in order (every object when there are fewer).
    std::vector<T *> Last(size_t n) const;

    std::vector<T *> Snapshot() const;

    // Calls f(obj) for every live object once, in no set order (where they
    // sit in memory), or f(obj, place) when f takes the object's place too: a
    // number that rises along the order, so sorting what was met by place
    // gives it in registry order. For walks whose outcome does not depend on
    // the order (counts, sums, resets): after a sort the order's links jump
    // all over memory, and in a large registry following them costs a cache
    // miss an object, while this walk reads the slabs straight through. f
    // must not create or destroy objects of this registry.
    template <class F>
    void ForEachUnordered(F f) const
    {
        const auto visit = [&f](const Node &n) {
            if (!n.live)
                return;
            if constexpr (std::is_invocable_v<F &, T *, long long>)
                f(n.obj, n.place);
            else
                f(n.obj);
        };
        slabs_.ForEach([&visit](const Slot &slot) { visit(slot.node); });
        for (const auto &n : nodeStore_)
            visit(*n);
    }

    // The first live object after obj in the order (obj may have been
    // destroyed since: a walk standing on it goes on from here), or end()
    // when obj is not of this registry.
    iterator After(const T *obj) const
    {
        const Node *n = NodeOf(obj);
        return iterator(n ? NextLive(n->next) : nullptr);
    }

    // Stable sort by a comparison returning negative, 0 or positive.
    template <class Cmp>
    void Sort(Cmp cmp)
    {
        std::vector<Node *> order;
        order.reserve(count_);
        for (Node *n = head_; n; n = n->next)
            order.push_back(n);
        StableMergeSort(order, [&](Node *a, Node *b) { return cmp(a->obj, b->obj); });
        Relink(order);
    }

    // Puts the objects in exactly this order (every live object, once each).
    void Reorder(const std::vector<T *> &objects);

    // The live object with this id, or nullptr.
    T *FindById(int id)
        requires RegistryHasId<T>;

private:
    // Indexes every live object (an id already indexed to a live object
    // keeps its entry) and returns the first object in order with this id.
    T *IndexAllAndFind(int id)
        requires RegistryHasId<T>;

    static Node *NextLive(Node *n)
    {
        while (n && !n->live)
            n = n->next;
        return n;
    }

    // A new object in the next slot of the slabs, with its node.
    template <class... Args>
    Node *Make(Args &&...args)
    {
        Slot *slot = NewSlot();
        try {
            slot->node.obj = ::new (static_cast<void *>(slot->storage)) T(std::forward<Args>(args)...);
        } catch (...) {
            slot->node.obj = nullptr;  // a slot without an object: skipped when freeing
            throw;
        }
        return &slot->node;
    }

    Slot *NewSlot();

    // The node of an object of this registry (made here or handed in), or nullptr.
    Node *NodeOf(const T *obj) const;

    // Runs the destructors of the objects made here and frees their slabs.
    void DestroyMade();

    // An object handed in gets a node of its own; one of this registry's
    // own objects taken out of the order before takes its node back, and
    // one still in the order is left where it is (nullptr).
    Node *Adopt(T *obj);

    T *Link(Node *n, Node *after, Node *before);

    void Relink(const std::vector<Node *> &order);

    void IndexOnInsert(Node *n);

    void UnindexIfMapped(T *obj);

    Node *head_ = nullptr;
    Node *tail_ = nullptr;
    size_t count_ = 0;
    size_t insertions_ = 0;
    size_t reorders_ = 0;
    size_t removals_ = 0;
    size_t generation_ = 0;
    SlabStore<Slot> slabs_;                         // the objects made here, with their nodes
    std::vector<std::unique_ptr<T>> owned_;         // the objects handed in
    std::vector<std::unique_ptr<Node>> nodeStore_;  // and their nodes
    std::unordered_map<T *, Node *> nodes_;
    std::unordered_map<int, Node *> index_;
};

template <class T>
Registry<T>::Registry() = default;

template <class T>
Registry<T>::~Registry()
{
    DestroyMade();
}

template <class T>
void Registry<T>::CreateRun(T **out, size_t count, int threads)
{
    constexpr size_t kPiece = 2048;  // objects a thread builds at a time
    struct Piece {
        Slot *slots;
        size_t count, first;
    };
    // Asked for before the slots: from AddRun on, every slot must be built.
    std::vector<Piece> pieces;
    pieces.reserve(count / kPiece + 3);
    std::vector<char> built(count / kPiece + 3, 0);
    size_t first = 0;
    for (const auto &[slots, n] : slabs_.AddRun(count)) {
        for (size_t at = 0; at < n; at += kPiece)
            pieces.push_back({slots + at, std::min(kPiece, n - at), first + at});
        first += n;
    }
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto build = [&](size_t k) {
        const Piece &p = pieces[k];
        for (size_t i = 0; i < p.count; ++i) {
            Slot *slot = ::new (static_cast<void *>(p.slots + i)) Slot;
            out[p.first + i] = nullptr;
            try {
                slot->node.obj = ::new (static_cast<void *>(slot->storage)) T();
                out[p.first + i] = slot->node.obj;
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
            }
        }
        built[k] = 1;
    };
    try {
        RunJobs(pieces.size(), threads, build);
    } catch (...) {
        // No thread could run them: the slots left are built here, empty.
        for (size_t k = 0; k < pieces.size(); ++k)
            for (size_t i = 0; !built[k] && i < pieces[k].count; ++i)
                ::new (static_cast<void *>(pieces[k].slots + i)) Slot;
        throw;
    }
    if (failure)
        std::rethrow_exception(failure);  // the objects made stay unlinked until FreeAll
    for (const Piece &p : pieces)
        for (size_t i = 0; i < p.count; ++i)
            Link(&p.slots[i].node, tail_, nullptr);
}

template <class T>
T *Registry<T>::Append(T *obj)
{
    Node *n = Adopt(obj);
    return n ? Link(n, tail_, nullptr) : obj;
}

template <class T>
T *Registry<T>::Prepend(T *obj)
{
    Node *n = Adopt(obj);
    return n ? Link(n, nullptr, head_) : obj;
}

template <class T>
void Registry<T>::Destroy(T *obj)
{
    Node *n = NodeOf(obj);
    if (!n || !n->live)
        return;
    if (n->prev)
        n->prev->next = n->next;
    else
        head_ = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        tail_ = n->prev;
    // prev is cleared, next kept: a walk standing here goes on from it.
    n->prev = nullptr;
    n->live = false;
    --count_;
    ++removals_;
    UnindexIfMapped(obj);
}

template <class T>
void Registry<T>::ClearItems()
{
    for (Node *n = head_; n; n = n->next) {
        n->prev = nullptr;
        n->live = false;
        ++removals_;
    }
    head_ = tail_ = nullptr;
    count_ = 0;
    index_.clear();
}

template <class T>
void Registry<T>::FreeAll()
{
    ClearItems();
    ++generation_;
    DestroyMade();
    index_.clear();
    nodes_.clear();
    nodeStore_.clear();
    owned_.clear();
}

template <class T>
void Registry<T>::Swap(Registry &o) noexcept
{
    std::swap(head_, o.head_);
    std::swap(tail_, o.tail_);
    std::swap(count_, o.count_);
    std::swap(insertions_, o.insertions_);
    std::swap(reorders_, o.reorders_);
    std::swap(removals_, o.removals_);
    ++generation_;
    ++o.generation_;
    slabs_.Swap(o.slabs_);
    owned_.swap(o.owned_);
    nodeStore_.swap(o.nodeStore_);
    nodes_.swap(o.nodes_);
    index_.swap(o.index_);
}

template <class T>
bool Registry<T>::Contains(const T *obj) const
{
    const Node *n = NodeOf(obj);
    return n && n->live;
}

template <class T>
T *Registry<T>::At(size_t i) const
{
    for (Node *n = head_; n; n = n->next)
        if (i-- == 0)
            return n->obj;
    return nullptr;
}

template <class T>
std::vector<T *> Registry<T>::Last(size_t n) const
{
    std::vector<T *> out;
    out.reserve(std::min(n, count_));
    for (Node *node = tail_; node && out.size() < n; node = node->prev)
        out.push_back(node->obj);
    std::reverse(out.begin(), out.end());
    return out;
}

template <class T>
std::vector<T *> Registry<T>::Snapshot() const
{
    std::vector<T *> out;
    out.reserve(count_);
    for (Node *n = head_; n; n = n->next)
        out.push_back(n->obj);
    return out;
}

template <class T>
void Registry<T>::Reorder(const std::vector<T *> &objects)
{
    std::vector<Node *> order;
    order.reserve(objects.size());
    for (T *obj : objects) {
        Node *n = NodeOf(obj);
        if (n && n->live)
            order.push_back(n);
    }
    if (order.size() == count_)
        Relink(order);
}

// The bodies of the two below are guarded again inside: clang 14 instantiates
// every member of an explicitly instantiated registry, whatever its constraint.
template <class T>
T *Registry<T>::FindById(int id)
    requires RegistryHasId<T>
{
    if constexpr (!RegistryHasId<T>) {
        return nullptr;
    } else {
        auto it = index_.find(id);
        if (it != index_.end()) {
            Node *n = it->second;
            if (n->live && n->obj->id == id)
                return n->obj;
            index_.erase(it);
        }
        // Readers make an object first and write its id afterwards, so after
        // a load most ids are unknown to the index. Indexing them all in one
        // pass keeps re-linking a large world linear instead of quadratic.
        if (index_.size() < count_)
            return IndexAllAndFind(id);
        for (Node *n = head_; n; n = n->next) {
            if (n->obj->id == id) {
                index_[id] = n;
                return n->obj;
            }
        }
        return nullptr;
    }
}

template <class T>
T *Registry<T>::IndexAllAndFind(int id)
    requires RegistryHasId<T>
{
    T *found = nullptr;
    if constexpr (RegistryHasId<T>) {
        for (Node *n = head_; n; n = n->next) {
            const int nid = n->obj->id;
            auto [slot, added] = index_.try_emplace(nid, n);
            if (!added && !(slot->second->live && slot->second->obj->id == nid))
                slot->second = n;
            if (!found && nid == id)
                found = n->obj;
        }
    }
    return found;
}

template <class T>
typename Registry<T>::Slot *Registry<T>::NewSlot()
{
    return slabs_.Add();
}

template <class T>
typename Registry<T>::Node *Registry<T>::NodeOf(const T *obj) const
{
    if (Slot *slot = slabs_.SlotOf(obj, offsetof(Slot, storage)))
        return slot->node.obj ? &slot->node : nullptr;
    if (nodes_.empty())
        return nullptr;
    auto it = nodes_.find(const_cast<T *>(obj));
    return it == nodes_.end() ? nullptr : it->second;
}

template <class T>
void Registry<T>::DestroyMade()
{
    slabs_.ForEach([](Slot &slot) {
        if (slot.node.obj)
            slot.node.obj->~T();
    });
    slabs_.Free();
}

template <class T>
typename Registry<T>::Node *Registry<T>::Adopt(T *obj)
{
    if (Node *n = NodeOf(obj))
        return n->live ? nullptr : n;
    owned_.emplace_back(obj);
    nodeStore_.push_back(std::make_unique<Node>());
    Node *n = nodeStore_.back().get();
    n->obj = obj;
    nodes_[obj] = n;
    return n;
}

template <class T>
T *Registry<T>::Link(Node *n, Node *after, Node *before)
{
    // Objects are linked only at either end of the order.
    n->place = after ? after->place + 1 : before ? before->place - 1 : 0;
    n->prev = after;
    n->next = before;
    (after ? after->next : head_) = n;
    (before ? before->prev : tail_) = n;
    n->live = true;
    ++count_;
    ++insertions_;
    IndexOnInsert(n);
    return n->obj;
}

template <class T>
void Registry<T>::Relink(const std::vector<Node *> &order)
{
    ++reorders_;
    head_ = tail_ = nullptr;
    long long place = 0;
    for (Node *n : order) {
        n->place = place++;
        n->prev = tail_;
        n->next = nullptr;
        (tail_ ? tail_->next : head_) = n;
        tail_ = n;
    }
}

template <class T>
void Registry<T>::IndexOnInsert(Node *n)
{
    if constexpr (requires(T *t) { t->id; })
        index_[static_cast<int>(n->obj->id)] = n;
}

template <class T>
void Registry<T>::UnindexIfMapped(T *obj)
{
    if constexpr (requires(T *t) { t->id; }) {
        auto it = index_.find(static_cast<int>(obj->id));
        if (it != index_.end() && it->second->obj == obj)
            index_.erase(it);
    }
}
