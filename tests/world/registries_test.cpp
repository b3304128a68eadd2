/*
 * Checks the lists in which record types keep their live objects, and the static counters and
 * flags that stand beside them. Objects are made with New, then a Destroy, ClearItems or
 * ClearAllData follows and the list is looked at again. Other tests set a load flag or an id
 * counter by hand and check the list order or the next id that comes of it. Several tests count
 * from an empty world without clearing first, so they lean on the fixture to hand them one.
 */
#include "world_fixture.h"

#include <climits>

namespace {

using Registries = WorldTest;

// Gives the ids in walk order, so a comparison checks the order of the list as well as its
// members.
std::vector<int> PlayerIds()
{
    std::vector<int> ids;
    for (TPlayer *p : TPlayer::list)
        ids.push_back(p->id);
    return ids;
}

TPlayer *MakePlayer(int id)
{
    TPlayer *p = TPlayer::New();
    p->id = id;
    return p;
}

}

TEST_F(Registries, ClearAllDataEmptiesEveryWorldRegistryAndKeepsTheTables)
{
    WorldSet::MakeOneEach();
    KeptSet::MakeOneEach();
    // Both sets are filled before this call, so the zero below shows an emptying and the four
    // shows survivors.
    ClearAllData();
    EXPECT_EQ(WorldSet::Count(), 0u);
    EXPECT_EQ(KeptSet::Count(), 4u);  // names, nicknames and finals templates stay
}

TEST_F(Registries, SecondWorldHoldsNothingOfTheFirst)
{
    WorldSet::MakeOneEach();
    // This is a second child beside the one from MakeOneEach. After the clear its address is only
    // compared, not read through.
    TChild *oldChild = TChild::New();
    ClearAllData();
    WorldSet::MakeOneEach();
    // One object of each type in the set makes 38; a leftover of the first world would raise the
    // sum.
    EXPECT_EQ(WorldSet::Count(), 38u);
    EXPECT_EQ(TChild::list.Count(), 1u);
    EXPECT_FALSE(TChild::list.Contains(oldChild));
    EXPECT_EQ(TTribunal::list.Count(), 1u);
    EXPECT_EQ(TShortlist::list.Count(), 1u);
    ClearAllData();
    ClearAllData();  // a second clear in a row finds nothing to do
    EXPECT_EQ(WorldSet::Count(), 0u);
}

TEST_F(Registries, ClearItemsOfAnEmptyRegistryDoesNothing)
{
    TFirstName::ClearItems();
    TWeather::ClearItems();
    TInjury::ClearItems();
    TPlayer::ClearItems();
    TNews::ClearItems();
    EXPECT_EQ(WorldSet::Count(), 0u);
    EXPECT_EQ(TFirstName::malenames, 0);
    EXPECT_EQ(TWeather::count, 0);
}

TEST_F(Registries, AWalkThatDestroysGoesOnWithTheFollower)
{
    for (int id = 1; id <= 6; ++id)
        MakePlayer(id);
    std::vector<int> visited;
    for (TPlayer *p : TPlayer::list) {
        visited.push_back(p->id);
        // Player 2 has been noted in visited before it goes, so it appears there but not in the
        // remaining ids. The walk must still reach 3.
        if (p->id == 2)
            p->Destroy();                        // the current one
        // Player 5 leaves the list before the walk moves on, so the step from 4 must land on 6. A
        // follower remembered before the loop body ran would wrongly be 5.
        if (p->id == 4)
            TPlayer::FindById(5)->Destroy();     // the one it would go to next
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(PlayerIds(), (std::vector<int>{1, 3, 4, 6}));
    EXPECT_EQ(TPlayer::FindById(2), nullptr);
}

TEST_F(Registries, ClearItemsInsideAWalkEndsTheWalk)
{
    for (int id = 1; id <= 3; ++id)
        MakePlayer(id);
    int steps = 0;
    for (TPlayer *p : TPlayer::list) {
        (void)p;
        ++steps;
        // Players 2 and 3 go together with the current one, so the walk must find its end here.
        TPlayer::ClearItems();
    }
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(TPlayer::list.Empty());
}

TEST_F(Registries, DestroyedObjectStaysReadableThroughAStaleLinkUntilTheWorldIsCleared)
{
    TTeam *club = TTeam::New();
    club->id = 4;
    club->name = "Hawks";
    TPlayer *p = MakePlayer(1);
    p->SetTeam(club);

    club->Destroy();  // links held elsewhere are the callers' to clear
    EXPECT_FALSE(TTeam::list.Contains(club));
    // Off the list means that a lookup by id fails, even though the old pointer still reads.
    EXPECT_EQ(TTeam::FindById(4), nullptr);
    ASSERT_EQ(p->team, club);
    EXPECT_EQ(p->team->name, "Hawks");  // memory kept: clean under ASan
    EXPECT_EQ(p->teamid, 4);

    club->Destroy();  // destroying twice is harmless
    EXPECT_TRUE(TTeam::list.Empty());
}

// ---- Newest-first registries

// News items, transaction-log lines and scouting reports read from a save
// stand in file order; one made after the load stands first.
template <class T>
std::vector<T *> LoadThreeThenMakeOne(void (*beforeEachRead)(), void (*afterReading)())
{
    std::vector<T *> file;
    for (int i = 0; i < 3; ++i) {
        // Runs before each New because a loader flag lasts for one object only. For the news flag,
        // which stays up, the repeat changes nothing.
        beforeEachRead();
        file.push_back(T::New());
    }
    // Lowers a flag that New does not lower itself; otherwise the fresh object would be appended
    // too.
    afterReading();
    T *fresh = T::New();
    // This is the order the caller should find in the list, not the order it did find.
    return {fresh, file[0], file[1], file[2]};
}

TEST_F(Registries, NewsStandNewestFirstExceptWhileASaveIsRead)
{
    TNews *a = TNews::New();
    TNews *b = TNews::New();
    // With the flag down each New goes to the front, so b stands before a.
    EXPECT_EQ(TNews::list.Snapshot(), (std::vector<TNews *>{b, a}));

    // The snapshot below is compared whole, so a and b must be gone first.
    ClearAllData();
    auto expected = LoadThreeThenMakeOne<TNews>([] { TNews::loadFlag = 1; },
                                                [] { TNews::loadFlag = 0; });
    EXPECT_EQ(TNews::list.Snapshot(), expected);
}

TEST_F(Registries, TransactionLogAndReportsAppendOnlyTheOneObjectAfterTheLoaderFlag)
{
    // Nothing needs doing after the reading, since New puts loader back to 0 itself. If it did
    // not, the fresh line would stand last and the comparison would fail.
    auto log = LoadThreeThenMakeOne<TTransactionLog>([] { TTransactionLog::loader = 1; }, [] {});
    EXPECT_EQ(TTransactionLog::list.Snapshot(), log);
    EXPECT_EQ(TTransactionLog::loader, 0);

    auto reports = LoadThreeThenMakeOne<TScoutingReport>([] { TScoutingReport::loader = 1; }, [] {});
    EXPECT_EQ(TScoutingReport::list.Snapshot(), reports);
    EXPECT_EQ(TScoutingReport::loader, 0);
}

TEST_F(Registries, NewsLoadFlagStaysRaisedForEveryItem)
{
    TNews::loadFlag = 1;
    TNews *a = TNews::New();
    TNews *b = TNews::New();
    EXPECT_EQ(TNews::loadFlag, 1);
    EXPECT_EQ(TNews::list.Snapshot(), (std::vector<TNews *>{a, b}));
}

// ---- Id counters

struct PlayerIdCase {
    const char *what;
    int counterBefore;
    std::vector<int> idsRead;
    int nextId;
};

TEST_F(Registries, PlayerCounterStaysAboveEveryIdRead)
{
    // The player counter holds the next free id. Reading 5, 3 and 9 from 0 lifts it to 6, leaves
    // it, then lifts it to 10. INT_MAX stays as it is, because one more would overflow.
    const PlayerIdCase cases[] = {
        {"a load starts at 0", 0, {5, 3, 9}, 10},
        {"id equal to the counter", 7, {7}, 8},
        {"id just below the counter", 7, {6}, 7},
        {"lower ids leave it", 50, {1, 2, 3}, 50},
        {"nothing read", 1, {}, 1},
        {"ids 0 and below", 0, {0, -5}, 1},
        {"highest possible id", 0, {INT_MAX}, INT_MAX},
    };
    for (const auto &c : cases) {
        TPlayer::maxid = c.counterBefore;
        for (int id : c.idsRead)
            TPlayer::NoteIdRead(id);
        EXPECT_EQ(TPlayer::TakeNewId(), c.nextId) << c.what;
    }
}

TEST_F(Registries, NewPlayersTakeConsecutiveIdsFromOne)
{
    EXPECT_EQ(TPlayer::TakeNewId(), 1);
    EXPECT_EQ(TPlayer::TakeNewId(), 2);
    EXPECT_EQ(TPlayer::maxid, 3);
    TPlayer::maxid = INT_MAX;  // never wraps to a negative id
    // At the top the counter no longer moves, so two calls in a row give the same id.
    EXPECT_EQ(TPlayer::TakeNewId(), INT_MAX);
    EXPECT_EQ(TPlayer::TakeNewId(), INT_MAX);
}

struct CoachIdCase {
    const char *what;
    int counterBefore;
    int idRead;
    int counterAfter;
    int nextId;
};

// The coach counter holds the highest id used, not the next free one, so TakeNewId raises it first
// and then returns it. With the counter at 9, reading 7 leaves 9 and the next id is 10.
TEST_F(Registries, CoachCounterNeverFallsBelowAnIdRead)
{
    const CoachIdCase cases[] = {
        {"id 7 with the counter at 9", 9, 7, 9, 10},
        {"id 7 with the counter at 0", 0, 7, 7, 8},
        {"id equal to the counter", 9, 9, 9, 10},
        {"negative id", 3, -4, 3, 4},
        {"highest possible id", 0, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const auto &c : cases) {
        TCoach::maxid = c.counterBefore;
        TCoach::NoteIdRead(c.idRead);
        EXPECT_EQ(TCoach::maxid, c.counterAfter) << c.what;
        EXPECT_EQ(TCoach::TakeNewId(), c.nextId) << c.what;
        EXPECT_EQ(TCoach::maxid, c.nextId) << c.what;
    }
}

TEST_F(Registries, ClearAllDataKeepsTheCountersAndSortCodes)
{
    TPlayer::maxid = 40;
    TCoach::maxid = 12;
    TPlayer::playersort = 5;
    TTeam::sortby = 2;
    TSeasonStats::sorttype = 3;
    // A clear alone does not start the ids afresh: after this one the next player would get 40 and
    // the next coach 13.
    ClearAllData();
    EXPECT_EQ(TPlayer::maxid, 40);
    EXPECT_EQ(TCoach::maxid, 12);
    EXPECT_EQ(TPlayer::playersort, 5);
    EXPECT_EQ(TTeam::sortby, 2);
    EXPECT_EQ(TSeasonStats::sorttype, 3);
}

// ---- Tables whose emptying also resets their counters

TEST_F(Registries, EmptyingATableResetsItsCounters)
{
    TFirstName::New();
    TFirstName::malenames = 3;
    TFirstName::femalenames = 2;
    // No weather or injury object is made here, so the reset must not depend on the clear finding
    // something to destroy.
    TWeather::count = 4;
    TInjury::allinjuries = {10, 11};
    TInjury::ingameinjuries = {5, 6};
    TInjury::bodypartcount = {1, 2, 3, 4, 5, 6, 7, 8};

    ClearAllData();
    EXPECT_EQ(TFirstName::malenames, 0);
    EXPECT_EQ(TFirstName::femalenames, 0);
    EXPECT_EQ(TWeather::count, 0);
    EXPECT_EQ(TInjury::allinjuries, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(TInjury::ingameinjuries, (std::array<int, 2>{0, 0}));
    // Read again, the per-part counts must start from 0 like the weights.
    EXPECT_EQ(TInjury::bodypartcount, (std::array<int, 8>{}));
}
