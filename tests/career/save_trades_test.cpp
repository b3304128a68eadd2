// The trade block: every trade but one marked 1 is written with its mark,
// and comes back from the file as it was.
#include "tests/career/save_world.h"

#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/trade.h"

#include <vector>

namespace {
// Builds four trades that differ in their deleted mark, saves them, loads the file and compares
// the trade list with what should survive. The marks table drives both halves: it makes the
// trades, and its kept rows, in the same order, are what the loaded list must hold. A second save
// of the loaded game must then match the first.
class SaveTrades : public SaveWorld {};

struct Mark {
    int isDeleted;
    bool kept;
};
}  // namespace

TEST_F(SaveTrades, EachTradeTravelsWithItsDeletedMarkAndOnlyAFinishedOneIsDropped)
{
    NewTinyGame();
    TTrade::list.ClearItems();
    TTeam *one = TTeam::FindById(1);
    TTeam *two = TTeam::FindById(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    ASSERT_FALSE(one->playerlist.empty());
    ASSERT_FALSE(two->playerlist.empty());
    TPlayer *given = one->playerlist.front();
    TPlayer *taken = two->playerlist.front();
    const int givenId = given->id, takenId = taken->id;
    const Mark marks[] = {{0, true}, {1, false}, {2, true}, {-1, true}};
    int resolution = 3;
    for (const Mark &m : marks) {
        TTrade *t = TTrade::CreateTrade(one, two, given, taken, 1, 0, 0, 2, resolution++);
        t->id = 100 + resolution;
        // Tying attempt to the mark tells the trades apart: marks 0, 1, 2 and -1 give attempts 5,
        // 6, 7 and 4, so the text searched for below, attempt 7 with mark 2, can be the third
        // trade and no other.
        t->attempt = m.isDeleted + 5;
        t->isDeleted = m.isDeleted;
    }
    const std::string text = SaveText("trades.sav");
    EXPECT_NE(text.find("attempt\t7\r\nisDeleted\t2\r\nEndTrade"), std::string::npos);
    EXPECT_EQ(text.find("isDeleted\t1\r\n"), std::string::npos);
    Load(Path("trades.sav"));

    std::vector<const TTrade *> loaded;
    for (const TTrade *t : TTrade::list) loaded.push_back(t);
    std::vector<Mark> kept;
    for (const Mark &m : marks)
        if (m.kept) kept.push_back(m);
    // Asserted, not expected, since the loop below indexes the loaded trades by the kept rows and
    // would run past a shorter list.
    ASSERT_EQ(loaded.size(), kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const TTrade *t = loaded[i];
        EXPECT_EQ(t->isDeleted, kept[i].isDeleted) << i;
        EXPECT_EQ(t->attempt, kept[i].isDeleted + 5) << i;
        EXPECT_EQ(t->team1, TTeam::FindById(1)) << i;
        EXPECT_EQ(t->team2, TTeam::FindById(2)) << i;
        ASSERT_NE(t->player1, nullptr);
        ASSERT_NE(t->player2, nullptr);
        EXPECT_EQ(t->player1->id, givenId) << i;
        EXPECT_EQ(t->player2->id, takenId) << i;
        EXPECT_EQ(t->pick1, 1) << i;
        EXPECT_EQ(t->pick4, 2) << i;
    }
    const std::string again = SaveText("again.sav");
    EXPECT_TRUE(SameGame(again, text));
}
