// A whole match: set-up, the quarters and their clock, the tick, the final
// siren and the work done after it.
#include <algorithm>

#include "common/frontend.h"
#include "common/long_operation.h"
#include "match/engine/match_loop.h"
#include "match/engine/match_result.h"
#include "match/engine/season_calls.h"
#include "match/logs/commentary.h"
#include "match/logs/disposal_log.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "world/records/tactic.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "match/players/player_step.h"

MatchLoopState matchLoop;

namespace {
// The match players in registry order, taken once the sides are loaded: the
// registry does not change while the ticks run, and a plain array walks faster.
std::vector<TMatchPlayer *> roster;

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
        if (c && WholeDistanceToBall(c) > 2)
            c = nullptr;
    if (TMatchPlayer::updateBenches == 1) {
        TMatchPlayer::updateBenches = 0;
    } else if (TMatchPlayer::updateBenches == 2) {
        TMatchPlayer::ClearBenches();
        TMatchPlayer::updateBenches = 1;
    }
    DecideAndMoveEveryone(roster, g.gamestate, matchLoop.setup, matchLoop.live == 1);
    if (TMatchPlayer *c = TEngine::playerwithball) {
        TEngine::ball->x = c->x;
        TEngine::ball->y = c->y;
    }
}

void Tick(TEngine &g)
{
    RunPlayers(g);
    HandleGameState(g);
    if (g.showgame == 1) {
        FE().RefreshMatchTick(&g);
        FE().WaitMatchTick(TEngine::gamespeed);
    } else if (pauseButtonHot == 1 && g.quartertime % 1000 == 0 && g.gamestate != 5) {
        FE().PumpFrameNoVsync();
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
        if (g.showgame == 1)
            FE().PumpMatchFrame();
        else
            FE().PumpFrameNoVsync();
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
        g.gamestate = 1;
        if (g.gameover == 1)
            break;

        int32_t ticks = 0;
        while (QuarterGoesOn(g, ticks)) {
            Tick(g);
            ++ticks;
        }

        TEngine::playerwithball = nullptr;
        g.gamestate = 5;
        for (TMatchPlayer *p : TMatchPlayer::list)
            p->FatiguePlayer(1000, 1);
        if (TEngine::gamespeed == 0) {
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
    roster = TMatchPlayer::list.Snapshot();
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
    TEngine &g = *StartNewGame();
    g.hometeam = home;
    g.awayteam = away;
    g.playoff = playoff;
    g.extratime = extratime;
    g.showgame = showgame;
    g.week = week;
    g.weather = weather;
    g.temperature = temperature;
    g.quarter = 0;
    g.LoadStadium(stadiumId);
    g.strRound = playoff > 0 ? "Finals " + round : round;

    SetUp(g, home, away);
    PlayQuarters(g);

    g.StoreQuarterScores(3);
    if (g.showgame == 1) {
        FE().ShowMatchFinished();
        Pause(g);
        FE().WaitWhileMatchPaused();
    }
    roster.clear();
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
