// Match players on the ground: movement, fatigue, holding, quarter-start
// placement and the choice of rucks.
#include <algorithm>

#include "common/random.h"
#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/engine/match_loop.h"
#include "match/players/match_player.h"
#include "match/players/player_step.h"

// An interchange in progress is cancelled before decision is overwritten, because ToBench is the
// only sign of it read here. Move() then leaves the player standing for as long as decision stays
// Held.
void TMatchPlayer::Immobilize(int32_t ticks)
{
    if (decision == MatchDecision::ToBench)
        CancelInterchange();
    decision = MatchDecision::Held;
    decisiontime = ticks;
}

void TMatchPlayer::AddImmobility()
{
    // Team 0 kicks towards y 0 and the other side towards the far end, so the distance is taken to
    // the middle of the goal he attacks.
    const int32_t goalY = teamid == 0 ? 0 : GroundH();
    const int32_t d = static_cast<int32_t>(GetDistance(Whole(x), GroundW() / 2, Whole(y), goalY));
    if (d < kickdistance) {
        // Within range: he takes his time over the set shot.
        decision = MatchDecision::Held;
        // Gives 70 to 290 ticks, against 20 to 80 for a player out of range.
        decisiontime = 70 + CRand() % 221;
        // The destination moves 3 away from the goal being attacked, which is up the y axis for
        // team 0 and down it for the other side.
        y_dest += teamid == 0 ? 3.0f : -3.0f;
    } else {
        Immobilize(20 + CRand() % 61);
    }
}

void TMatchPlayer::PutPlayersInPosition()
{
    for (TMatchPlayer *p : list) {
        if (p->decision != MatchDecision::ToBench) {
            p->x = p->x_dest;
            p->y = p->y_dest;
        }
    }
}

void TMatchPlayer::PutInPositionQuarter()
{
    const float w = static_cast<float>(GroundW());
    const float h = static_cast<float>(GroundH());
    for (TMatchPlayer *p : list) {
        const int32_t side = p->teamid == 0 ? 0 : 1;
        if (p->decision == MatchDecision::ToBench) {
            p->x = p->x_dest;
            p->y = p->y_dest;
        } else if (p->id >= 0 && p->id <= 17) {
            p->x = p->x_dest = TEngine::tacticoffense[p->id][0][side] * w;
            p->y = p->y_dest = TEngine::tacticoffense[p->id][1][side] * h;
            // Only the position is overridden: 15 starts in the middle, the two sides one unit
            // apart, while his destination stays the formation spot he then moves to.
            if (p->id == 15) {
                p->x = static_cast<float>(GroundW() / 2);
                p->y = static_cast<float>(GroundH() / 2 + side);
            }
        } else {
            // Ids above 17 wait outside the ground, spaced by 5: 18 gets 5 and 20 gets 15, on
            // opposite sides of the halfway line for the two teams.
            const int32_t offset = 5 * (p->id - 17);
            p->x_dest = -3.0f;
            p->y_dest = static_cast<float>(GroundH() / 2 + (side == 0 ? offset : -offset));
        }
    }
}

// Player 15 within 70 of the ball wins whatever the list order: met late he replaces an earlier
// choice, met early he blocks later ones. Otherwise the most hitouts within 50 wins, and the first
// met keeps a tie.
void TMatchPlayer::GetClosestRucks()
{
    activeRuckId[0] = activeRuckId[1] = 0;
    int32_t best[2] = {0, 0};
    const TBall *b = TEngine::ball;
    for (TMatchPlayer *p : list) {
        const int32_t side = p->teamid == 0 ? 0 : 1;
        p->disttoball = b ? GetDistance(Whole(p->x), Whole(b->x), Whole(p->y), Whole(b->y)) : 0.0f;
        if (p->id == 15 && p->disttoball <= 70.0f) {
            activeRuckId[side] = 15;
            activeRuck[side] = p;
            best[side] = p->hitouts;
        } else if (p->disttoball <= 50.0f && p->hitouts > best[side] && activeRuckId[side] != 15) {
            activeRuckId[side] = p->id;
            activeRuck[side] = p;
            best[side] = p->hitouts;
        }
    }
}
