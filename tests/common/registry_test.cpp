/*
 * Pins down what callers may rely on from a Registry: the order of a walk, lookup by an id that
 * can change, destruction during a walk, sorting, and the counters. The registry tests each fill a
 * fresh registry with small Items, change it, and compare the ids or pointers read back in order.
 * One further test checks that built-in files are found whatever the case of their name.
 */
#include "common/builtin_files.h"
#include "common/random.h"
#include "common/registry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Both arguments have defaults so that Create can be called with none; such an item starts with id
// 0 and key 0.
struct Item {
    explicit Item(int i = 0, int k = 0) : id(i), key(k) {}
    int id;
    int key;
};

// Reads the ids by walking the registry, so one comparison checks the order as well as which
// objects are still in.
std::vector<int> Ids(const Registry<Item> &r)
{
    std::vector<int> out;
    for (Item *it : r)
        out.push_back(it->id);
    return out;
}
}

TEST(Registry, AppendPrependAndFind)
{
    Registry<Item> r;
    r.Create(1);
    r.Create(2);
    r.CreateFirst(3);
    EXPECT_EQ(Ids(r), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(r.Count(), 3u);
    EXPECT_EQ(r.FindById(2)->id, 2);
    EXPECT_EQ(r.FindById(9), nullptr);
    EXPECT_EQ(r.At(1)->id, 1);
    EXPECT_EQ(r.At(5), nullptr);
}

TEST(Registry, IdWrittenAfterInsertionIsFound)
{
    Registry<Item> r;
    Item *a = r.Create();
    // The id changes from 0 to 77 directly on the object, with no call that tells the registry;
    // lookup must go by the id the object has now.
    a->id = 77;
    EXPECT_EQ(r.FindById(77), a);
    EXPECT_EQ(r.FindById(0), nullptr);  // the stale index entry is not trusted
    a->id = 78;
    EXPECT_EQ(r.FindById(77), nullptr);
    EXPECT_EQ(r.FindById(78), a);
}

TEST(Registry, DestroyedObjectStaysReadableThroughAStaleLink)
{
    Registry<Item> r;
    Item *a = r.Create(5, 50);
    Item *link = a;  // some other record still points at it
    r.Destroy(a);
    EXPECT_EQ(r.Count(), 0u);
    EXPECT_FALSE(r.Contains(a));
    EXPECT_EQ(r.FindById(5), nullptr);
    EXPECT_EQ(link->key, 50);  // memory kept until FreeAll: clean under ASan
    r.Destroy(a);              // twice does nothing
    r.ClearItems();            // empty registry: nothing happens
    r.FreeAll();
    EXPECT_EQ(r.Count(), 0u);
}

TEST(Registry, WalkThatDestroysGoesOnWithTheFollower)
{
    Registry<Item> r;
    for (int i = 1; i <= 6; ++i)
        r.Create(i);
    std::vector<int> seen;
    for (Item *it : r) {
        // Noted before anything is destroyed, so 2 and 6 count as visited, while 4, destroyed from
        // its neighbour 3, never appears.
        seen.push_back(it->id);
        if (it->id % 2 == 0)
            r.Destroy(it);
        if (it->id == 3)
            r.Destroy(r.FindById(4));  // destroying the next one skips it
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 6}));
    EXPECT_EQ(Ids(r), (std::vector<int>{1, 3, 5}));
    // Appending during a walk: the walk reaches the new object.
    int visited = 0;
    for (Item *it : r) {
        ++visited;
        // The appended 9 does not meet this condition, so the walk ends after 1, 3, 5 and 9.
        if (it->id == 5)
            r.Create(9);
    }
    EXPECT_EQ(visited, 4);
}

// A walk can take up the order after any object, as the registry's own walk
// standing on it would go on: also after one destroyed meanwhile.
TEST(Registry, AfterGoesOnAsAWalkStandingThere)
{
    Registry<Item> r;
    std::vector<Item *> made;
    for (int i = 1; i <= 5; ++i)
        made.push_back(r.Create(i));
    Item *handedIn = r.Append(new Item(6));
    const auto rest = [&r](const Item *from) {
        std::vector<int> out;
        for (auto it = r.After(from); it != r.end(); ++it)
            out.push_back((*it)->id);
        return out;
    };
    EXPECT_EQ(rest(made[1]), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(rest(handedIn), std::vector<int>{});
    // These are the objects with ids 3 and 4. Going on after 3 must step over 4, which is
    // destroyed as well, and arrive at 5.
    r.Destroy(made[2]);
    r.Destroy(made[3]);
    EXPECT_EQ(rest(made[2]), (std::vector<int>{5, 6})) << "the destroyed one's followers, less the destroyed";
    EXPECT_EQ(rest(made[4]), (std::vector<int>{6}));
    // Never put into the registry, so there is no place to go on from and the walk is at its end
    // at once.
    Item stranger(9);
    EXPECT_EQ(rest(&stranger), std::vector<int>{});
}

TEST(Registry, SortIsStableAndAscending)
{
    Registry<Item> r;
    const int keys[] = {3, 1, 2, 1, 3, 2, 1};
    for (int i = 0; i < 7; ++i)
        r.Create(i + 1, keys[i]);
    r.Sort([](Item *a, Item *b) { return a->key - b->key; });
    // Key 1 belongs to ids 2, 4 and 7, key 2 to 3 and 6, key 3 to 1 and 5; within a key the ids
    // keep the order of creation.
    EXPECT_EQ(Ids(r), (std::vector<int>{2, 4, 7, 3, 6, 1, 5}));
    EXPECT_EQ(r.Front()->id, 2);
    EXPECT_EQ(r.Back()->id, 5);
}

TEST(Registry, RandomComparisonKeepsEveryObjectOnce)
{
    Registry<Item> r;
    for (int i = 0; i < 500; ++i)
        r.Create(i);
    SeedRand(99);
    // The answers contradict each other, which std::sort would not tolerate. No order can be
    // expected here, only that no object is lost or doubled.
    r.Sort([](Item *, Item *) { return Rand(-1, 1); });
    std::vector<int> ids = Ids(r);
    ASSERT_EQ(ids.size(), 500u);
    std::sort(ids.begin(), ids.end());
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(ids[i], i);
    EXPECT_EQ(r.FindById(250)->id, 250);
}

TEST(BuiltinFiles, OpenWithoutRegardToCase)
{
    // The array has no ending zero, so its length must be passed along.
    static const unsigned char data[] = {'h', 'i'};
    RegisterBuiltinFile("Inc/Test.txt", data, sizeof data);
    std::string out;
    EXPECT_TRUE(ReadFileOrBuiltin("incbin::inc/test.TXT", out));
    EXPECT_EQ(out, "hi");
    EXPECT_TRUE(ReadFileOrBuiltin("Incbin::Inc/Test.txt", out));
    EXPECT_FALSE(ReadFileOrBuiltin("incbin::Inc/Missing.txt", out));
}

TEST(Registry, CountersTellAnIndexWhatHappened)
{
    Registry<Item> r, parked;
    Item *a = r.Create(1);
    r.Create(2);
    EXPECT_EQ(r.Insertions(), 2u);
    EXPECT_EQ(r.Removals(), 0u);
    r.Destroy(a);
    r.Destroy(a);  // already out: nothing happens
    EXPECT_EQ(r.Removals(), 1u);
    r.Sort([](const Item *x, const Item *y) { return x->id - y->id; });
    EXPECT_EQ(r.Reorders(), 1u);
    // Insertions, removals and sorting leave the generation alone.
    EXPECT_EQ(r.Generation(), 0u);
    // Freeing the objects and exchanging contents both start a new generation.
    r.Swap(parked);
    EXPECT_EQ(r.Generation(), 1u);
    EXPECT_EQ(parked.Generation(), 1u);
    r.FreeAll();
    // The swap left r empty, yet freeing it still counts as a new generation.
    EXPECT_EQ(r.Generation(), 2u);
    parked.FreeAll();
    // The insertion and removal counts moved over with the contents in the swap: one removal came
    // from r, and FreeAll adds the item with id 2.
    EXPECT_EQ(parked.Removals(), 2u);  // the destroyed one and the one cleared
    EXPECT_EQ(parked.Insertions(), 2u);
}

TEST(Registry, LastGivesTheObjectsAtTheEndInOrder)
{
    Registry<Item> r;
    EXPECT_TRUE(r.Last(3).empty());
    Item *b = r.Create(2);
    Item *c = r.Create(3);
    Item *a = r.Prepend(new Item(1));
    Item *d = r.Create(4);
    EXPECT_EQ(r.Last(0), std::vector<Item *>{});
    EXPECT_EQ(r.Last(2), (std::vector<Item *>{c, d}));
    // Asking for more than there are gives them all, with the prepended object first.
    EXPECT_EQ(r.Last(9), (std::vector<Item *>{a, b, c, d}));
    r.Destroy(c);
    EXPECT_EQ(r.Last(2), (std::vector<Item *>{b, d}));
    // The operands are exchanged to sort downwards, so ids 4, 2 and 1 remain in that order and
    // Last follows the new one.
    r.Sort([](const Item *x, const Item *y) { return y->id - x->id; });
    EXPECT_EQ(r.Last(3), (std::vector<Item *>{d, b, a}));
}
