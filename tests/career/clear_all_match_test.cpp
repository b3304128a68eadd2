/*
 * Checks what ClearAllData empties and what it leaves: one case plants match engine state by hand,
 * the other a stats news item, and both begin from ResetToProgramStart because the lists and
 * statics they touch are shared by the whole program.
 */
#include "match/awards/stats_news.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "career/clear_all.h"
#include "world/records/news.h"
#include "world/records/player.h"

#include <gtest/gtest.h>

// A new world must not leave the last match pointing at freed players.
TEST(ClearAllData, DropsTheLastMatchButKeepsTheChosenSpeed)
{
    ResetToProgramStart();
    ResetMatchEngineState();
    TPlayer *p = TPlayer::New();
    TMatchPlayer *mp = TMatchPlayer::list.Create();
    mp->player = p;
    TEngine::playerwithball = mp;
    TEngine::gamespeed = 55;
    ClearAllData();
    EXPECT_EQ(TMatchPlayer::list.Count(), 0u);
    EXPECT_EQ(TEngine::playerwithball, nullptr);
    EXPECT_EQ(TEngine::game, nullptr);
    EXPECT_EQ(TEngine::gamespeed, 55);
    // The speed of 55 outlives ClearAllData, so it is put back here.
    ResetMatchEngineState();
}

TEST(ClearAllData, ANewWorldKeepsNoneOfTheOldWorldsAwardAndMilestoneNews)
{
    ResetToProgramStart();
    CreateStatsNews("Hart plays milestone 100th game", "Ann Hart played her 100th game in the NL.", 1, 10, -1, -1, 0);
    // Without this the emptiness check below could pass on news never stored.
    ASSERT_EQ(StatsNewsItems().size(), 1u);
    ClearAllData();
    EXPECT_TRUE(StatsNewsItems().empty());
    EXPECT_EQ(TNews::list.Count(), 0u);
}
