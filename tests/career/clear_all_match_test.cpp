#include "match/engine/engine.h"
#include "match/players/match_player.h"
#include "career/clear_all.h"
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
    ResetMatchEngineState();
}
