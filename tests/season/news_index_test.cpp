// The news index answers exactly what a walk of the news answers, whatever
// happened to the news since.
#include "season/people/news_index.h"
#include "season_world.h"
#include "world/records/news.h"

#include <string>
#include <vector>

namespace {

class NewsIndexTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        ResetNewsIndex();
    }

    // As the game writes an item: first in the registry, fields afterwards.
    static TNews *Written(int league, int team, int team2, int coach)
    {
        TNews *n = TNews::New();
        n->news = "item " + std::to_string(++made);
        n->league = league;
        n->team = team;
        n->team2 = team2;
        n->usermsg = coach;
        return n;
    }

    static std::vector<const TNews *> Walk(int kind, int key)
    {
        std::vector<const TNews *> out;
        for (const TNews *n : TNews::list) {
            const bool in = kind == 0 ? n->league == key
                            : kind == 1 ? (n->team == key || n->team2 == key)
                                        : n->usermsg == key;
            if (in) out.push_back(n);
        }
        return out;
    }

    // Every key in use, and a few that are not, answer as the walk does.
    static void ExpectSameAsWalk()
    {
        for (int key = -1; key <= 6; ++key) {
            EXPECT_EQ(NewsOfLeague(key), Walk(0, key)) << "league " << key;
            EXPECT_EQ(NewsOfClub(key), Walk(1, key)) << "club " << key;
            EXPECT_EQ(NewsOfInbox(key), Walk(2, key)) << "coach " << key;
        }
    }

    // A few days of news spread over leagues, clubs and inboxes.
    static std::vector<TNews *> Days(int days)
    {
        std::vector<TNews *> out;
        for (int d = 0; d < days; ++d) {
            out.push_back(Written(1 + d % 2, -1, -1, -1));
            out.push_back(Written(-1, 1 + d % 4, 1 + (d + 1) % 4, -1));
            out.push_back(Written(-1, 3, 3, -1));  // a club named twice
            out.push_back(Written(-1, -1, -1, 1 + d % 3));
            out.push_back(Written(2, 4, -1, 5));
        }
        return out;
    }

    static inline int made = 0;
};

TEST_F(NewsIndexTest, ItemsWrittenDayByDayAreFoundNewestFirst)
{
    Days(3);
    ExpectSameAsWalk();
    EXPECT_EQ(NewsOfLeague(2).size(), 4u);
    // Items written after a lookup stand first, as in the registry.
    TNews *today = Written(2, 1, -1, 2);
    Days(2);
    ExpectSameAsWalk();
    EXPECT_EQ(NewsOfLeague(2)[3], today);  // after the three of the two days since
    // Through the game's own writer, on a day with nothing else.
    TNews::CreateNews("Headline", "", 1, 2, 3, 4);
    ExpectSameAsWalk();
    EXPECT_EQ(NewsOfClub(3).front()->news, "Headline");
}

TEST_F(NewsIndexTest, LoadedSaveKeepsTheFilesOrder)
{
    Days(2);
    ExpectSameAsWalk();
    // A save is read into the end of the registry, fields after each item.
    TNews::loadFlag = 1;
    Days(2);
    TNews::loadFlag = 0;
    ExpectSameAsWalk();
    Days(1);
    ExpectSameAsWalk();
}

TEST_F(NewsIndexTest, DeletedSortedRekeyedAndClearedNewsAnswerAsTheWalk)
{
    std::vector<TNews *> items = Days(4);
    ExpectSameAsWalk();
    // The inbox deletes an item: out of the inbox, then out of the registry
    // once no list shows it.
    const int coach = items[3]->usermsg;
    items[3]->usermsg = -1;
    EXPECT_EQ(NewsOfInbox(coach), Walk(2, coach));
    ExpectSameAsWalk();
    items[3]->CheckForDeletion();
    items[0]->Destroy();
    ExpectSameAsWalk();
    // The first item is taken out and another written the same day.
    TNews::list.Front()->Destroy();
    Written(1, 1, 1, 1);
    ExpectSameAsWalk();

    TNews::list.Sort([](const TNews *a, const TNews *b) { return a->usermsg - b->usermsg; });
    ExpectSameAsWalk();
    Days(1);
    ExpectSameAsWalk();

    TNews::list.ClearItems();
    ExpectSameAsWalk();
    EXPECT_TRUE(NewsOfLeague(1).empty());
    Days(1);
    ExpectSameAsWalk();
}

TEST_F(NewsIndexTest, AFreedWorldReusingAddressesIsNotMistakenForTheOld)
{
    Days(2);
    ExpectSameAsWalk();
    // A new world's items may sit where the old ones did, as many of them.
    TNews::list.FreeAll();
    Days(2);
    ExpectSameAsWalk();
    TNews::list.FreeAll();
    ExpectSameAsWalk();
    Written(3, 3, 3, 3);
    ExpectSameAsWalk();
}

}  // namespace
