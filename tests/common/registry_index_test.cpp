#include "common/registry.h"

#include <gtest/gtest.h>

namespace {
struct IndexedRec {
    int id = 0;
};
}

// Readers make an object, then write its id: every one must still be found,
// whatever order the lookups come in.
TEST(RegistryIndex, IdsWrittenAfterInsertionAreAllFound)
{
    Registry<IndexedRec> r;
    std::vector<IndexedRec *> made;
    for (int i = 1; i <= 50; ++i)
        made.push_back(r.Create());
    for (int i = 0; i < 50; ++i)
        made[i]->id = 100 + i;
    for (int i = 49; i >= 0; --i)
        EXPECT_EQ(r.FindById(100 + i), made[i]);
    EXPECT_EQ(r.FindById(0), nullptr);   // the id they were inserted with
    EXPECT_EQ(r.FindById(150), nullptr);

    made[7]->id = 999;  // rewritten once more after being indexed
    EXPECT_EQ(r.FindById(107), nullptr);
    EXPECT_EQ(r.FindById(999), made[7]);

    r.Destroy(made[3]);
    EXPECT_EQ(r.FindById(103), nullptr);
    EXPECT_EQ(r.FindById(104), made[4]);
}

TEST(RegistryIndex, SharedIdWrittenLaterFindsTheFirstInOrder)
{
    Registry<IndexedRec> r;
    IndexedRec *a = r.Create();
    IndexedRec *b = r.Create();
    IndexedRec *c = r.Create();
    a->id = 1;
    b->id = 5;
    c->id = 5;
    EXPECT_EQ(r.FindById(5), b);
    r.Destroy(b);
    EXPECT_EQ(r.FindById(5), c);
    EXPECT_EQ(r.FindById(1), a);
}
