/*
 * Checks the life cycle of the match state, much of which sits in static members and globals that
 * outlive a single match. The tests look at a fresh match, at a full reset after nearly everything
 * has been changed, at pausing without a frontend, and at a second match started over the first.
 * Stale pointers or settings would otherwise leak from one match into the next.
 */
#include "common/random.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"
#include "match_fixture.h"

using EngineStateTest = MatchTest;

TEST_F(EngineStateTest, ANewMatchHasTheStartValues)
{
    TEngine *g = StartGame();
    EXPECT_EQ(TEngine::game, g);
    // The engine and the player class each keep their own pointer to the match, and both must be
    // set.
    EXPECT_EQ(TMatchPlayer::game, g);
    EXPECT_EQ(g->stadiumw, 146);
    EXPECT_EQ(g->stadiumh, 171);
    EXPECT_EQ(g->temperature, 27);
    EXPECT_EQ(g->interval, 1);
    EXPECT_EQ(g->homescore, 0);
    ASSERT_NE(TEngine::ball, nullptr);
    EXPECT_EQ(TEngine::ball->speed, 1);
    EXPECT_EQ(TEngine::ball->status, 1);
    EXPECT_EQ(TEngine::gamespeed, 20);
}

TEST_F(EngineStateTest, ResetPutsTheWholeRunningMatchBack)
{
    TEngine *g = StartGame(MakeTeam(1, "A"), MakeTeam(2, "B"));
    TMatchPlayer *p = TMatchPlayer::CreatePlayer(g->hometeam, 15, 0, MakePlayer());
    // Slot 20 goes to the bench, so that the empty bench after the reset means something; slot 15
    // above becomes the ruck.
    TMatchPlayer::CreatePlayer(g->hometeam, 20, 0, MakePlayer());
    TEngine::playerwithball = p;
    TMatchPlayer::lastkicked = p;
    TMatchPlayer::playersonpitch = 16;
    TEngine::gamespeed = 0;
    TEngine::gamepaused = 1;
    TEngine::tacticoffense[3][1][1] = 0.4f;
    TEngine::localTactics[2][0] = 6;
    TMovementLog::Open(p, 1);
    TCommentary::AddCommentary("x", 0);
    userMatchSide = 0;
    // One draw from each generator moves them on, so the states checked at the end must come from
    // the reset.
    Rand(1, 10);
    CRand();

    // The first seed is for Rand, the second for CRand. From here on g and p must not be used: the
    // match is gone and the player list empty.
    ResetMatchEngineState(7, 8);
    EXPECT_EQ(TEngine::game, nullptr);
    EXPECT_EQ(TEngine::ball, nullptr);
    EXPECT_EQ(TEngine::playerwithball, nullptr);
    EXPECT_EQ(TMatchPlayer::lastkicked, nullptr);
    EXPECT_EQ(TMatchPlayer::list.Count(), 0u);
    EXPECT_TRUE(TMatchPlayer::hometeambench.empty());
    EXPECT_EQ(TMatchPlayer::activeRuck[0], nullptr);
    EXPECT_EQ(TMatchPlayer::activeRuckId[0], 15);
    EXPECT_EQ(TMatchPlayer::playersonpitch, 18);
    EXPECT_EQ(TEngine::gamespeed, 20);
    EXPECT_EQ(TEngine::gamepaused, 0);
    EXPECT_EQ(TEngine::tacticoffense[3][1][1], 0.0f);
    EXPECT_EQ(TEngine::localTactics[2][0], 0);
    EXPECT_EQ(TMovementLog::list.Count(), 0u);
    EXPECT_EQ(TMovementLog::active, nullptr);
    EXPECT_EQ(TCommentary::list.Count(), 0u);
    EXPECT_EQ(userMatchSide, -1);
    EXPECT_EQ(GetRandState(), 7u);
    EXPECT_EQ(GetCRandState(), 8u);
}

TEST_F(EngineStateTest, AHeadlessPauseNeverWaits)
{
    StartGame();
    TEngine::PauseMatch();  // the null frontend returns at once
    EXPECT_EQ(TEngine::gamepaused, 1);
}

TEST_F(EngineStateTest, ANewMatchReplacesTheOldOneAndItsPlayers)
{
    TEngine *first = StartGame(MakeTeam(1, "A"), MakeTeam(2, "B"));
    TMatchPlayer::CreatePlayer(first->hometeam, 15, 0, MakePlayer());
    // Creating a player in slot 15 makes him the home ruck.
    EXPECT_EQ(first->homeruck, TMatchPlayer::list.Front());
    TEngine *second = StartGame();
    TMatchPlayer::ClearItems();
    EXPECT_EQ(TEngine::game, second);
    EXPECT_EQ(second->homeruck, nullptr);
    EXPECT_EQ(TMatchPlayer::list.Count(), 0u);
    // activeRuck is static and not part of a match, so it would keep pointing to a removed player
    // if it were not cleared.
    EXPECT_EQ(TMatchPlayer::activeRuck[0], nullptr);
}
