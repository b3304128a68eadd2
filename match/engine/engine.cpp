// The running match's class-wide state and its reset.
#include "match/engine/engine.h"

#include <cstring>

#include "common/frontend.h"
#include "common/random.h"
#include "match/engine/ball.h"
#include "match/engine/running_match.h"
#include "match/logs/commentary.h"
#include "match/logs/disposal_log.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "match/players/match_player.h"

// The running (or last) match and its ball; replaced at every match start.
thread_local std::unique_ptr<TEngine> currentGame;
thread_local std::unique_ptr<TBall> currentBall;

// game and ball only point at what currentGame and currentBall own, so each pair must be replaced
// or cleared together.
constinit thread_local TEngine *TEngine::game = nullptr;
constinit thread_local TBall *TEngine::ball = nullptr;
constinit thread_local TMatchPlayer *TEngine::playerwithball = nullptr;
// gamespeed and gamepaused are not thread_local: all matches running side by side share them.
int32_t TEngine::gamespeed = 20;
int32_t TEngine::gamepaused = 0;
constinit thread_local int32_t TEngine::ballongroundtimer = 0;
constinit thread_local int32_t TEngine::timewithball = 0;
constinit thread_local int32_t TEngine::wind = 0;

// The base grids keep the formations as loaded. ApplyModifiedTactics copies them into the working
// grids before scaling by 0.01, so repeated calls do not scale twice.
constinit thread_local TacticGrid TEngine::tacticoffensebase = {}, TEngine::tacticoffense = {};
constinit thread_local TacticGrid TEngine::kickinoffensebase = {}, TEngine::kickinoffense = {};
constinit thread_local TacticGrid TEngine::kickindefensebase = {}, TEngine::kickindefense = {};
constinit thread_local TacticGrid TEngine::tacticoffensedefend = {}, TEngine::tacticdefensebase = {},
    TEngine::tacticdefense = {};
// Indexed by tactic type, then side. LoadTactics stores the clubs' own choices here and
// UndoTactics writes them back after AIAdjustTactics has changed them.
constinit thread_local int32_t TEngine::localTactics[10][2] = {};

constinit thread_local int interchangeSelection = -1;
constinit thread_local int userMatchSide = -1;
int matchViewMode = 0;
int pauseButtonHot = 0;
int manualInterchanges = 0;

TEngine *TEngine::StartNewGame()
{
    // The old match players still link the old engine's rucks; they go at the
    // next ClearItems, which runs before any of them is read again.
    currentGame = std::make_unique<TEngine>();
    game = currentGame.get();
    TMatchPlayer::game = game;
    // The pointer would otherwise still name a player from the previous match.
    playerwithball = nullptr;
    currentBall = std::make_unique<TBall>();
    ball = currentBall.get();
    return game;
}

void TEngine::PauseMatch()
{
    // Set before the front end is called, so the match already counts as paused while it waits;
    // nothing in this method clears it.
    gamepaused = 1;
    FE().ShowMatchPauseState(true, gamespeed);
    FE().WaitWhileMatchPaused();
}

// Resets the calling thread's match only, apart from the plain globals such as gamespeed and
// matchViewMode, which change for every thread.
void ClearRunningMatch()
{
    matchRun = MatchRunMode{};
    TCommentary::quiet = false;
    matchRoster.clear();
    matchLoop = MatchLoopState{};
    TMatchPlayer::ResetClassState();
    ClearMatchLogs();
    TDisposalLog::ClearItems();
    // From here until the pointers are cleared below, game and ball refer to freed objects, so
    // nothing in between may use them.
    currentGame.reset();
    currentBall.reset();
    TEngine::game = nullptr;
    TEngine::ball = nullptr;
    TEngine::playerwithball = nullptr;
    TEngine::gamespeed = 20;
    TEngine::gamepaused = 0;
    TEngine::ballongroundtimer = 0;
    TEngine::timewithball = 0;
    TEngine::wind = 0;
    // Clears whole grids, including slot 18, which the formation loops never touch.
    for (TacticGrid *grid : {&TEngine::tacticoffensebase, &TEngine::tacticoffense, &TEngine::kickinoffensebase,
                             &TEngine::kickinoffense, &TEngine::kickindefensebase, &TEngine::kickindefense,
                             &TEngine::tacticoffensedefend, &TEngine::tacticdefensebase, &TEngine::tacticdefense})
        std::memset(*grid, 0, sizeof(TacticGrid));
    std::memset(TEngine::localTactics, 0, sizeof TEngine::localTactics);
    TBall::ballTrailCounter = 0;
    interchangeSelection = -1;
    userMatchSide = -1;
    matchViewMode = 0;
    pauseButtonHot = 0;
    manualInterchanges = 0;
}

void ResetMatchEngineState(uint32_t randSeed, uint32_t crandSeed)
{
    ClearRunningMatch();
    // Seeding comes last, so both sequences start at the given seeds whatever the clearing did.
    SeedRand(randSeed);
    SeedCRand(crandSeed);
}
