// Objects made by a registry live in its slabs; objects handed in keep a node
// of their own. Either kind must be found, destroyed, reordered and freed the
// same way, across many slabs and after an exchange of contents.
#include "common/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {
struct SlabRec {
    explicit SlabRec(int i = 0) : id(i), text("a text too long to sit inside the string " + std::to_string(i)) {}
    int id;
    std::string text;  // owns heap memory: freeing must run the destructor
};

std::vector<int> Ids(const Registry<SlabRec> &r)
{
    std::vector<int> out;
    for (SlabRec *x : r)
        out.push_back(x->id);
    return out;
}
}  // namespace

TEST(RegistrySlabs, ManyObjectsAcrossSlabsAreFoundDestroyedAndFreed)
{
    Registry<SlabRec> r;
    std::vector<SlabRec *> made;
    for (int i = 0; i < 20000; ++i)
        made.push_back(r.Create(i));
    for (int i = 0; i < 20000; i += 3)
        r.Destroy(made[i]);
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(r.Contains(made[i]), i % 3 != 0) << i;
        ASSERT_EQ(made[i]->id, i);  // a destroyed object stays readable until FreeAll
    }
    EXPECT_EQ(r.Count(), 20000u - 6667u);
    EXPECT_EQ(r.FindById(19999), made[19999]);
    EXPECT_EQ(r.FindById(19998), nullptr);
    r.FreeAll();
    EXPECT_EQ(r.Count(), 0u);
    EXPECT_EQ(r.Create(5)->id, 5);  // the registry works on after freeing
    EXPECT_EQ(Ids(r), std::vector<int>{5});
}

TEST(RegistrySlabs, AddressesThatAreNotObjectsOfThisRegistryAreNotContained)
{
    Registry<SlabRec> r, other;
    SlabRec *a = r.Create(1);
    SlabRec *b = other.Create(2);
    SlabRec onStack(3);
    EXPECT_TRUE(r.Contains(a));
    EXPECT_FALSE(r.Contains(b));
    EXPECT_FALSE(r.Contains(&onStack));
    EXPECT_FALSE(r.Contains(nullptr));
    // An address inside a slab that is not the start of an object.
    EXPECT_FALSE(r.Contains(reinterpret_cast<SlabRec *>(reinterpret_cast<char *>(a) + 1)));
    r.Destroy(b);  // another registry's object: nothing happens
    EXPECT_TRUE(other.Contains(b));
    EXPECT_EQ(r.Count(), 1u);
}

TEST(RegistrySlabs, ObjectsHandedInMixWithObjectsMadeHere)
{
    Registry<SlabRec> r;
    SlabRec *made = r.Create(1);
    SlabRec *handed = r.Append(new SlabRec(2));
    r.Prepend(new SlabRec(0));
    EXPECT_EQ(Ids(r), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.Append(handed), handed);  // already in the order: stays where it is
    EXPECT_EQ(Ids(r), (std::vector<int>{0, 1, 2}));
    r.Destroy(handed);
    r.Destroy(made);
    EXPECT_FALSE(r.Contains(handed));
    EXPECT_EQ(Ids(r), std::vector<int>{0});
    // Handed in again after being taken out: back at the end, once.
    r.Append(made);
    r.Append(handed);
    EXPECT_EQ(Ids(r), (std::vector<int>{0, 1, 2}));
    r.Reorder({handed, made, r.FindById(0)});
    EXPECT_EQ(Ids(r), (std::vector<int>{2, 1, 0}));
}

TEST(RegistrySlabs, ExchangedContentsKeepTheirObjects)
{
    Registry<SlabRec> r, parked;
    SlabRec *a = r.Create(1);
    SlabRec *h = r.Append(new SlabRec(2));
    r.Swap(parked);
    EXPECT_FALSE(r.Contains(a));
    EXPECT_TRUE(parked.Contains(a));
    EXPECT_TRUE(parked.Contains(h));
    SlabRec *c = r.Create(3);
    r.Swap(parked);
    EXPECT_EQ(Ids(r), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(parked), std::vector<int>{3});
    EXPECT_TRUE(parked.Contains(c));
    parked.Destroy(c);
    EXPECT_TRUE(parked.Empty());
}

TEST(RegistrySlabs, ClearingDuringAWalkEndsTheWalk)
{
    Registry<SlabRec> r;
    for (int i = 0; i < 5; ++i)
        r.Create(i);
    std::vector<int> seen;
    for (SlabRec *x : r) {
        seen.push_back(x->id);
        if (x->id == 1)
            r.ClearItems();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(r.Removals(), 5u);
    EXPECT_EQ(r.FindById(3), nullptr);
}

// The walk in memory order meets every live object once, whether made here or
// handed in, whatever was destroyed, put back or sorted before.
TEST(RegistrySlabs, UnorderedWalkMeetsEveryLiveObjectOnce)
{
    Registry<SlabRec> r;
    std::vector<SlabRec *> made;
    for (int i = 0; i < 5000; ++i)
        made.push_back(r.Create(i));
    SlabRec *handedIn = r.Append(new SlabRec(9000));
    SlabRec *handedInDropped = r.Prepend(new SlabRec(9001));
    for (int i = 0; i < 5000; i += 4)
        r.Destroy(made[i]);
    r.Destroy(handedInDropped);
    r.Append(made[8]);  // one of its own, back in the order
    r.Sort([](const SlabRec *a, const SlabRec *b) { return b->id - a->id; });

    std::vector<int> met;
    r.ForEachUnordered([&met](const SlabRec *x) { met.push_back(x->id); });
    std::vector<int> expected = Ids(r);
    std::sort(met.begin(), met.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(met, expected);
    EXPECT_TRUE(std::binary_search(met.begin(), met.end(), handedIn->id));
    EXPECT_FALSE(std::binary_search(met.begin(), met.end(), 9001));
    EXPECT_TRUE(std::binary_search(met.begin(), met.end(), 8));
    EXPECT_FALSE(std::binary_search(met.begin(), met.end(), 4));

    r.FreeAll();
    int after = 0;
    r.ForEachUnordered([&after](const SlabRec *) { ++after; });
    EXPECT_EQ(after, 0);
}

// Places rise along the order through sorts and objects added at either end,
// so what an unordered walk met can be put back in registry order.
TEST(RegistrySlabs, PlacesPutAnUnorderedWalkBackInOrder)
{
    Registry<SlabRec> r;
    std::vector<SlabRec *> made;
    for (int i = 0; i < 3000; ++i)
        made.push_back(r.Create((i * 7919) % 3000));
    r.Sort([](const SlabRec *a, const SlabRec *b) { return a->id - b->id; });
    for (int i = 0; i < 3000; i += 5)
        r.Destroy(made[i]);
    r.CreateFirst(-1);
    r.Prepend(new SlabRec(-2));
    r.Create(5000);
    r.Append(made[0]);

    std::vector<std::pair<long long, int>> met;
    r.ForEachUnordered([&met](const SlabRec *x, long long place) { met.emplace_back(place, x->id); });
    std::sort(met.begin(), met.end());
    std::vector<int> ids;
    for (const auto &m : met)
        ids.push_back(m.second);
    EXPECT_EQ(ids, Ids(r));
}

// A run made at once is the same as as many Create() calls: in order after
// what was there, each found, destroyed and freed as usual, and what is made
// after it follows it. Runs that fit the last slab, that cross it, and that
// are big enough for a block of their own in large pages.
TEST(RegistrySlabs, RunMadeAtOnceIsAsManyCreates)
{
    const struct {
        int before;
        size_t run;
        int threads;
    } kCases[] = {{0, 0, 4}, {5, 3, 4}, {5, 100, 1}, {17, 5000, 4}, {40, 60000, 3}};
    for (const auto &c : kCases) {
        SCOPED_TRACE("before " + std::to_string(c.before) + ", run " + std::to_string(c.run));
        Registry<SlabRec> r;
        for (int i = 0; i < c.before; ++i)
            r.Create(i);
        std::vector<SlabRec *> run(c.run);
        r.CreateRun(run.data(), run.size(), c.threads);
        for (size_t i = 0; i < run.size(); ++i) {
            ASSERT_NE(run[i], nullptr);
            ASSERT_TRUE(r.Contains(run[i]));
            ASSERT_EQ(run[i]->id, 0);  // built as Create() builds
            run[i]->id = c.before + static_cast<int>(i);
        }
        SlabRec *after = r.Create(c.before + static_cast<int>(c.run));
        std::vector<int> expected(static_cast<size_t>(c.before) + c.run + 1);
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = static_cast<int>(i);
        EXPECT_EQ(Ids(r), expected);
        EXPECT_EQ(r.Back(), after);
        if (!run.empty()) {
            r.Destroy(run.front());
            EXPECT_FALSE(r.Contains(run.front()));
            EXPECT_EQ(r.FindById(run.back()->id), run.back());
        }
        EXPECT_EQ(r.Count(), expected.size() - (run.empty() ? 0 : 1));
        r.FreeAll();
        EXPECT_EQ(r.Count(), 0u);
    }
}
