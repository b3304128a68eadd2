// A whole match: set-up, the quarters and their clock, the tick, the final
// siren and the work done after it.
#include <algorithm>

#include "common/frontend.h"
#include "common/random.h"
#include "common/long_operation.h"
#include "match/engine/match_loop.h"
#include "match/engine/match_result.h"
#include "match/engine/running_match.h"
#include "match/engine/season_calls.h"
#include "match/logs/commentary.h"
#include "match/logs/disposal_log.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "world/records/tactic.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "match/players/player_step.h"

constinit thread_local MatchLoopState matchLoop;

thread_local std::vector<TMatchPlayer *> matchRoster;

namespace {

int32_t QuarterTicks(const TTeam *home)
{
    const int32_t minutes = home && home->league ? home->league->quarterlength : 20;
    // A league table with a silly length still plays a quarter of sane size.
    return std::clamp(minutes, 1, 60) * 480;
}

void Pause(TEngine &g)
{
    TEngine::gamepaused = 1;
    FE().ShowMatchPauseState(true, TEngine::gamespeed);
    (void)g;
}

// Work of one tick before the game state is handled.
void RunPlayers(TEngine &g)
{
    // A crumber who has lost touch with the ball gives up his claim.
    for (TMatchPlayer *&c : TMatchPlayer::crumber)
        if (c && !BallCloserThan(c, 3))  // more than 2 whole metres away
            c = nullptr;
    if (TMatchPlayer::updateBenches == 1) {
        TMatchPlayer::updateBenches = 0;
    } else if (TMatchPlayer::updateBenches == 2) {
        TMatchPlayer::ClearBenches();
        TMatchPlayer::updateBenches = 1;
    }
    DecideAndMoveEveryone(matchRoster, g.gamestate, matchLoop.setup, matchLoop.live == 1);
    if (TMatchPlayer *c = TEngine::playerwithball) {
        TEngine::ball->x = c->x;
        TEngine::ball->y = c->y;
    }
}

void Tick(TEngine &g)
{
    RunPlayers(g);
    // Ticks by the state handled in them (the realism report reads them).
    if (g.gamestate >= GameState::Ballup && g.gamestate <= game_state::kLastGameState)
        ++g.gamestate_counter[g.gamestate - GameState::Ballup];
    HandleGameState(g);
    if (g.showgame == 1) {
        FE().RefreshMatchTick(&g);
        FE().WaitMatchTick(TEngine::gamespeed);
    } else if (!matchRun.detached && pauseButtonHot == 1 && g.quartertime % 1000 == 0 &&
               g.gamestate != GameState::Centersquareunto) {
        FE().PumpMatchFrame();
    }
}

bool QuarterGoesOn(const TEngine &g, int32_t ticksPlayed)
{
    if (ticksPlayed >= kQuarterTickLimit)
        return false;
    if (g.quartertime >= 1)
        return true;
    // The deciding period runs until a score breaks the tie, within its cap.
    return g.quarter == 7 && g.homescore == g.awayscore && g.quartertime > -kDecidingPeriodCap;
}

void PlayQuarters(TEngine &g)
{
    while (g.gameover != 1) {
        if (g.quarter >= 1 && g.quarter <= 3)
            g.StoreQuarterScores(g.quarter - 1);
        // Watched or simulated, a frame on the vertical blank; a match played
        // ahead on another thread has no screen to draw.
        if (!matchRun.detached)
            FE().PumpMatchFrame();
        ++g.quarter;
        g.interval = 1;
        g.quartertime = QuarterTicks(g.hometeam);
        if (g.quarter >= 5) {
            g.quartertime = 2400;
            if (g.playoff <= 0)
                g.gameover = 1;
            else if (g.quarter != 6 && g.homescore != g.awayscore)
                g.gameover = 1;
            // Past the deciding period a final that is still level stands.
            if (g.quarter >= 8)
                g.gameover = 1;
            if (g.quarter == 7)
                g.quartertime = -1;
        }
        TBall &ball = *TEngine::ball;
        ball.x = ball.x_dest = static_cast<float>(g.stadiumw / 2);
        ball.y = ball.y_dest = static_cast<float>(g.stadiumh / 2);
        TMatchPlayer::PutInPositionQuarter();
        if (g.quarter >= 2)
            g.AIAdjustTactics();
        g.gamestate = GameState::Ballup;
        if (g.gameover == 1)
            break;

        int32_t ticks = 0;
        while (QuarterGoesOn(g, ticks)) {
            Tick(g);
            ++ticks;
        }

        TEngine::playerwithball = nullptr;
        g.gamestate = GameState::Centersquareunto;
        for (TMatchPlayer *p : TMatchPlayer::list)
            p->FatiguePlayer(1000, 1);
        if (matchRun.detached) {
            // Played apart from the screens: no pause, no speed to reset.
        } else if (TEngine::gamespeed == 0) {
            TEngine::gamespeed = 50;
            Pause(g);
        } else if (g.showgame == 1) {
            simtodate = currentDay + 1;
            Pause(g);
        }
    }
}

void SetUp(TEngine &g, TTeam *home, TTeam *away)
{
    TEngine::playerwithball = nullptr;
    TMatchPlayer::playersonpitch =
        std::clamp(home && home->league ? home->league->playersonfield : 18, 1, 18);
    TMatchPlayer::ResetClosestPlayer();
    TMatchPlayer::ClearBenches();
    TMatchPlayer::ClearItems();
    TMatchPlayer::homeskill = TMatchPlayer::awayskill = TMatchPlayer::homekick = TMatchPlayer::awaykick = 0;
    TMatchPlayer::homehand = TMatchPlayer::awayhand = TMatchPlayer::homespeed = TMatchPlayer::awayspeed = 0;
    TMatchPlayer::game = &g;
    TMatchPlayer::updateBenches = 0;

    TTeam *clubs[2] = {home, away};
    for (int side = 0; side < 2; ++side) {
        if (TEngine::LoadPlayers(clubs[side], side) == 0 && clubs[side]) {
            SelectSideForMatch(clubs[side], 0);
            TEngine::LoadPlayers(clubs[side], side);
        }
    }
    matchRoster = TMatchPlayer::list.Snapshot();
    g.LoadTactics();
    g.ApplyModifiedTactics();
    g.PopulateCornerChecks();

    interchangeSelection = -1;
    userMatchSide = -1;
    // Every match starts with empty logs, simulated ones too: nobody reads the
    // logs of a past match, and kept they grow by every match of a career.
    ClearMatchLogs();
    if (g.showgame == 1) {
        matchViewMode = 1;
        userMatchSide = home && home->usercontrolled == 1 ? 0 : 1;
        FE().HideAllPanels();
        FE().SetupMatchScreen(&g);
    }
    matchLoop = MatchLoopState{};
    SetKickInSide(0);
    TEngine::ballongroundtimer = 0;
    TEngine::timewithball = 0;
}
}

namespace {
// A new running match played from the bounce to the final siren; nothing
// after the siren is done yet.
TEngine &PlayToFinalSiren(const MatchFixture &f, int32_t showgame)
{
    TEngine &g = *TEngine::StartNewGame();
    g.hometeam = f.home;
    g.awayteam = f.away;
    g.playoff = f.playoff;
    g.extratime = f.extratime;
    g.showgame = showgame;
    g.week = f.week;
    g.weather = f.weather;
    g.temperature = f.temperature;
    g.quarter = 0;
    g.LoadStadium(f.stadiumId);
    g.strRound = f.playoff > 0 ? "Finals " + f.round : f.round;

    // Commentary only for a match someone watches; no line changes the play.
    TCommentary::quiet = showgame != 1;
    SetUp(g, f.home, f.away);
    PlayQuarters(g);
    TCommentary::quiet = false;

    g.StoreQuarterScores(3);
    return g;
}
}

std::unique_ptr<RunningMatch> PlayParkedMatch(const MatchFixture &f, MatchSeeds seeds)
{
    // The thread's own running match (a test's, or the last one shown) waits
    // aside with the thread's generators while this one plays.
    RunningMatch own;
    SwapRunningMatch(own);
    const uint32_t randBefore = GetRandState(), crandBefore = GetCRandState();
    SeedRand(seeds.rand);
    SeedCRand(seeds.crand);
    matchRun.detached = true;
    try {
        PlayToFinalSiren(f, 0);
    } catch (...) {
        // The thread gets its own match and generators back; the failed one goes.
        RunningMatch failed;
        SwapRunningMatch(failed);
        SwapRunningMatch(own);
        SeedRand(randBefore);
        SeedCRand(crandBefore);
        throw;
    }
    auto played = std::make_unique<RunningMatch>();
    played->randState = GetRandState();
    played->crandState = GetCRandState();
    SwapRunningMatch(*played);
    SwapRunningMatch(own);
    SeedRand(randBefore);
    SeedCRand(crandBefore);
    return played;
}

std::array<int32_t, 18> ApplyParkedMatch(std::unique_ptr<RunningMatch> parked)
{
    const uint32_t randBefore = GetRandState(), crandBefore = GetCRandState();
    SeedRand(parked->randState);
    SeedCRand(parked->crandState);
    // The parked match becomes the running (last) one; the one before it
    // goes when `parked` does.
    SwapRunningMatch(*parked);
    matchRun.detached = false;
    ApplyDeferredWorldChanges();
    TEngine &g = *TEngine::game;
    matchRoster.clear();
    FinishMatch(g);
    g.UndoTactics();
    pauseButtonHot = 0;
    SeedRand(randBefore);
    SeedCRand(crandBefore);
    return g.ResultValues();
}

void TEngine::StoreQuarterScores(int32_t entry)
{
    homequartergoals[entry] = homegoals;
    homequarterbehinds[entry] = homebehinds;
    awayquartergoals[entry] = awaygoals;
    awayquarterbehinds[entry] = awaybehinds;
}

std::array<int32_t, 18> TEngine::PlayGame(TTeam *home, TTeam *away, int32_t playoff, int32_t stadiumId,
                                          int32_t extratime, int32_t showgame, int32_t week, int32_t weather,
                                          int32_t temperature, const std::string &round)
{
    LongOperationScope busy;
    TEngine &g = PlayToFinalSiren({home, away, playoff, stadiumId, extratime, week, weather, temperature, round},
                                  showgame);
    if (g.showgame == 1) {
        FE().ShowMatchFinished();
        Pause(g);
        FE().WaitWhileMatchPaused();
    }
    matchRoster.clear();
    FinishMatch(g);
    g.UndoTactics();
    pauseButtonHot = 0;
    return g.ResultValues();
}

std::array<int32_t, 18> TEngine::ResultValues() const
{
    std::array<int32_t, 18> r{};
    r[0] = homescore;
    r[1] = awayscore;
    for (int q = 0; q < 4; ++q) {
        r[2 + q] = homequartergoals[q];
        r[6 + q] = awayquartergoals[q];
        r[10 + q] = homequarterbehinds[q];
        r[14 + q] = awayquarterbehinds[q];
    }
    return r;
}

void TEngine::AddGoal(int32_t side)
{
    (side == 0 ? homegoals : awaygoals) += 1;
    (side == 0 ? homescore : awayscore) += 6;
    if (TMatchPlayer *k = TMatchPlayer::lastkicked) {
        k->AddGoal();
        if (showgame == 1)
            TScoreLog::AddScore(k, 1);
    }
}

void TEngine::AddBehind(int32_t side, int32_t sideMissed)
{
    (side == 0 ? homebehinds : awaybehinds) += 1;
    (side == 0 ? homescore : awayscore) += 1;
    if (TMatchPlayer *k = TMatchPlayer::lastkicked) {
        k->AddBehind(sideMissed);
        if (showgame == 1)
            TScoreLog::AddScore(k, 2);
    }
}
