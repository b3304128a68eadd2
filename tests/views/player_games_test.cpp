// The index of a player's game records follows the registry: records added
// after a look are found, a cleared world starts again, and the order is the
// registry's.
#include "views/player_games.h"
#include "world/records/game_stats.h"

#include <gtest/gtest.h>

namespace {

TGameStats *Game(int playerId, int week)
{
    TGameStats *g = TGameStats::New();
    g->playerid = playerId;
    g->week = week;
    return g;
}

std::vector<int> Weeks(int playerId)
{
    std::vector<int> weeks;
    for (const TGameStats *g : GamesOfPlayer(playerId)) weeks.push_back(g->week);
    return weeks;
}

TEST(PlayerGames, FollowTheRegistryAsGamesAreAddedAndTheWorldCleared)
{
    TGameStats::list.FreeAll();
    Game(7, 1);
    Game(8, 1);
    Game(7, 2);
    EXPECT_EQ(Weeks(7), (std::vector<int>{1, 2}));
    EXPECT_EQ(Weeks(8), (std::vector<int>{1}));
    EXPECT_TRUE(Weeks(9).empty());
    // A later round: only the new records are read, in order.
    Game(8, 3);
    Game(7, 3);
    EXPECT_EQ(Weeks(7), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Weeks(8), (std::vector<int>{1, 3}));
    // A record taken out: the index is made again without it.
    TGameStats *gone = TGameStats::list.Front();
    gone->Destroy();
    Game(9, 4);
    EXPECT_EQ(Weeks(7), (std::vector<int>{2, 3}));
    EXPECT_EQ(Weeks(9), (std::vector<int>{4}));
    // A new world.
    TGameStats::list.FreeAll();
    EXPECT_TRUE(Weeks(7).empty());
    Game(7, 5);
    EXPECT_EQ(Weeks(7), (std::vector<int>{5}));
    TGameStats::list.FreeAll();
}

}  // namespace
