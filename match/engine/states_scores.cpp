// The game states of a shot at goal in flight: the goal or behind is scored
// when the ball crosses the line (at once in an unseen match).
#include <cstdlib>

#include "common/random.h"
#include "match/engine/state_steps.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"

namespace {
// Needs a kicker; both callers test lastkicked first.
void ScoreCredits(TMatchPlayer *k)
{
    k->AddEffectiveDisposal();
    k->AddInside50(TEngine::ball->Get50mStatistic(Side(k)));
    k->AddMetersGained();
    TMovementLog::Close(TEngine::ball->x, TEngine::ball->y);
}

// An unseen match scores on the first tick of flight; a watched one waits until the ball is past
// either end of the ground.
bool ScoreArrives(const TEngine &g)
{
    if (g.showgame != 1)
        return true;
    const float y = TEngine::ball->y;
    return y < 0 || y > static_cast<float>(g.stadiumh);
}

// Returns 0 or 2. The farther the kicker stood from the centre line, the likelier the side is
// fixed by where he stood: at 10 m a roll above 10 leaves it to chance, at 30 m it takes a roll
// above 30.
int32_t MissedSide(const TEngine &g, const TMatchPlayer &k)
{
    const bool home = Side(&k) == 0;
    // The cast drops the fraction, so anyone less than a metre off centre counts as dead in front.
    const int32_t d = static_cast<int32_t>(k.x - static_cast<float>(g.stadiumw / 2));
    auto random = [] { return Rand(0, 1) == 1 ? 2 : 0; };
    auto fixed = [&] {
        if (d < 0)
            return home ? 0 : 2;
        return home ? 2 : 0;  // right of centre, or dead in front
    };
    if (d == 0)
        return Rand(0, 50) > 1 ? random() : fixed();
    if (std::abs(d) > 50)
        return fixed();
    return Rand(0, 50) > std::abs(d) ? random() : fixed();
}
}

void StateBallgoalinflight(TEngine &g)
{
    TEngine::playerwithball = nullptr;
    ClockRuns(g);
    TEngine::ball->Move();
    if (ScoreArrives(g)) {
        // Without a kicker no score is added, yet play still moves on to the centre square.
        if (TMatchPlayer *k = TMatchPlayer::lastkicked) {
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(k->lastname + " kicks the goal!", Side(k));
            g.AddGoal(Side(k));
            g.AIAdjustTactics();
            ScoreCredits(k);
        }
        g.gamestate = GameState::Centersquareunto;
    }
    g.UpdateGameBox(40, 0, 0, 0);
}

void StateBallbehindinflight(TEngine &g)
{
    // Also leaves StateKickinrunto with no carrier, which is its cue to choose a taker.
    TEngine::playerwithball = nullptr;
    ClockRuns(g);
    TEngine::ball->Move();
    if (ScoreArrives(g)) {
        if (TMatchPlayer *k = TMatchPlayer::lastkicked) {
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(k->lastname + " kicks a behind", Side(k));
            const int32_t missed = MissedSide(g, *k);
            // Kept for StateKickinrunto, which takes the kicker-in from the other side and places
            // the ball at this side's goal.
            matchLoop.behindSide = Side(k);
            g.AddBehind(Side(k), missed);
            ScoreCredits(k);
        }
        g.gamestate = GameState::Kickinrunto;
        g.AIAdjustTactics();
        matchLoop.stall = 0;
    }
    g.UpdateGameBox(40, 0, 0, 0);
}
