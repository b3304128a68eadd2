// Counting every action for the match player and, mostly, for his side.
#include <cmath>

#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/logs/disposal_log.h"
#include "match/logs/match_debug.h"
#include "match/players/match_player.h"

namespace {
// The side's counter of the running match; a counter without a match is dropped.
void Side(int32_t (&counter)[2], int32_t side)
{
    // Side numbers other than 0 count as away, which keeps the index within the two entries.
    counter[side == 0 ? 0 : 1] += 1;
}
// Gives 0 without a match, which the range checks in AddKick and AddHandball reject.
int32_t Quarter() { return TEngine::game ? TEngine::game->quarter : 0; }
}

// Home attacks the goal at y 0, away the one at y equal to the ground's length; the distance runs
// to the middle of that goal line. Without a match or a ball the answer is false.
bool TMatchPlayer::BallInsideAttacking50() const
{
    const TEngine *g = TEngine::game;
    const TBall *b = TEngine::ball;
    if (!g || !b)
        return false;
    const int32_t goalY = teamid == 0 ? 0 : g->stadiumh;
    const float d = GetDistance(static_cast<int32_t>(b->x), g->stadiumw / 2, static_cast<int32_t>(b->y), goalY);
    // The fraction is cut before the test, so 50.9 still counts as inside.
    return static_cast<int32_t>(d) <= 50;
}

// Adds the ball's distance from start_meters along the ground's length, in either direction. A
// total of 120, a start of 80 and a ball at y 45.5 give 120 + 34.5, returned as 154.
int32_t TMatchPlayer::MetresSinceStart(int32_t total) const
{
    const float by = TEngine::ball ? TEngine::ball->y : 0.0f;
    // The fraction of each gain is dropped, not carried.
    return static_cast<int32_t>(static_cast<float>(total) +
                                std::fabs(static_cast<float>(start_meters) - by));
}

void TMatchPlayer::AddKick()
{
    ++stats_kicks;
    const int32_t q = Quarter();
    // Quarters 1 to 5 go to entries 0 to 4; a kick outside them counts only in the total.
    if (q >= 1 && q <= 5)
        ++stats_kicks_qtr[q - 1];
    if (TEngine::game)
        Side(TEngine::game->stats_kicks, teamid);
    if (debugMode == 1)
        TDisposalLog::AddEntry(this, 1);
}

void TMatchPlayer::AddHandball()
{
    ++stats_handballs;
    const int32_t q = Quarter();
    if (q >= 1 && q <= 5)
        ++stats_handballs_qtr[q - 1];
    if (TEngine::game)
        Side(TEngine::game->stats_handballs, teamid);
    if (debugMode == 1)
        TDisposalLog::AddEntry(this, 2);
}

// Goals go into the middle accuracy entry. No side counter is raised here.
void TMatchPlayer::AddGoal()
{
    ++stats_goals;
    ++stats_goalaccuracy[1];
}

void TMatchPlayer::AddBehind(int32_t sideMissed)
{
    ++stats_behinds;
    // Entry 1 is the one AddGoal uses; a value outside 0 to 2 counts the behind alone.
    if (sideMissed >= 0 && sideMissed <= 2)
        ++stats_goalaccuracy[sideMissed];
}

void TMatchPlayer::AddTackle()
{
    ++stats_tackles;
    if (TEngine::game)
        Side(TEngine::game->stats_tackles, teamid);
}

void TMatchPlayer::AddHitout()
{
    ++stats_hitouts;
    if (TEngine::game)
        Side(TEngine::game->stats_hitouts, teamid);
}

void TMatchPlayer::AddSpoil()
{
    ++stats_spoils;
    if (TEngine::game)
        Side(TEngine::game->stats_spoils, teamid);
}

void TMatchPlayer::AddFreeKickFor()
{
    ++stats_freekicksfor;
    if (TEngine::game)
        Side(TEngine::game->stats_freekicks, teamid);
}

void TMatchPlayer::AddFreeKickAgainst() { ++stats_freekicksagainst; }

// Leaves stats_marks untouched, so the mark itself needs its own call.
void TMatchPlayer::AddContestedMark()
{
    ++stats_contestedmarks;
    if (TEngine::game)
        Side(TEngine::game->stats_contestedmarks, teamid);
}

void TMatchPlayer::AddMark()
{
    ++stats_marks;
    if (!TEngine::game)
        return;
    Side(TEngine::game->stats_marks, teamid);
    // Reads the ball's present position, so the call must come before the ball moves on.
    if (BallInsideAttacking50())
        Side(TEngine::game->stats_marksinside50, teamid);
}

// Counts the mark in full itself; calling AddMark for the same one would count it twice.
void TMatchPlayer::AddInterceptMark()
{
    ++stats_marks;
    if (!TEngine::game)
        return;
    Side(TEngine::game->stats_marks, teamid);
    Side(TEngine::game->stats_interceptmarks, teamid);
    if (BallInsideAttacking50())
        Side(TEngine::game->stats_marksinside50, teamid);
}

// Kind 1 is an entry into the 50, kind 2 a rebound out of it; other values do nothing.
void TMatchPlayer::AddInside50(int32_t kind)
{
    if (kind == 1) {
        ++stats_inside50s;
        if (TEngine::game)
            Side(TEngine::game->stats_inside50s, teamid);
    } else if (kind == 2) {
        ++stats_rebound50s;
        if (TEngine::game)
            Side(TEngine::game->stats_rebound50s, teamid);
    }
}

// start_meters must still hold this disposal's start and the ball must already be at its end.
void TMatchPlayer::AddMetersGained() { stats_metersgained = MetresSinceStart(stats_metersgained); }

// Keeps a separate metres total, measured from the same start as AddMetersGained.
void TMatchPlayer::AddEffectiveDisposal()
{
    ++stats_effectivedisposals;
    stats_effectivemetersgained = MetresSinceStart(stats_effectivemetersgained);
    if (TEngine::game)
        Side(TEngine::game->stats_effectivedisposals, teamid);
}
