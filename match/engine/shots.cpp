// Shots at goal: whether to shoot, and where the shot goes.
#include <cmath>
#include <cstdlib>

#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"
#include "world/records/player.h"

namespace {
// The angle term: how far he stands off the line of the posts, less 7 m.
int32_t RawAngle(const TMatchPlayer &p)
{
    // Measured from the middle of the ground: 20 m to either side gives 13, dead in front gives
    // -7.
    return Whole(std::fabs(static_cast<float>(GroundW() / 2) - p.x) - 7.0f);
}
// The floor of -1 gives everyone close to the centre line the same small bonus, since callers
// subtract this term.
int32_t Angle(const TMatchPlayer &p) { return std::max(RawAngle(p), -1); }

// trunc(distance^-0.37 x 211): the range part of a shot's chance. Finite only
// for a distance above 0; callers never need it nearer.
int32_t RangeTerm(int32_t distance)
{
    // Falls off quickly, then slowly: 211 at 1 m, 90 at 10 m, 49 at 50 m.
    return Whole(std::pow(static_cast<float>(distance), -0.37f) * 211.0f);
}
}

int32_t TMatchPlayer::MakeKickDecision(int32_t distance, int32_t)
{
    // Both rolls are drawn before the early returns, so each call takes two numbers from CRand
    // whatever the outcome.
    const int32_t b = CRand() % (std::abs(kickaccuracy / 10) + 1);
    const int32_t r = CRand() % 101;
    if (distance > kickdistance)
        return 0;
    if (distance <= 2)
        return 1;  // point blank: no roll
    // From 50 m in front with kickaccuracy 80, b is 0 to 8 and the bound is 49 + 1 + b - 4, so a
    // roll below 46 to 54 shoots.
    return r < RangeTerm(distance) - Angle(*this) + b - 4 ? 1 : 0;
}

void TMatchPlayer::KickAtGoal(int32_t distance, int32_t setShot)
{
    TEngine &g = *TEngine::game;
    TBall &ball = *TEngine::ball;
    const int32_t side = Side(this);
    // A distance of 0 would make RangeTerm infinite, so it counts as 1.
    const int32_t d = distance == 0 ? 1 : distance;
    // The sides kick to opposite ends, so a wind that lengthens side 0's kick shortens side 1's.
    const int32_t wind = side == 1 ? -TEngine::wind : TEngine::wind;
    // With kickdistance 50 and no wind the reach is 44 to 54 m.
    const int32_t reach = Whole(static_cast<float>(CRand() % 11 - 5 + wind) +
                                static_cast<float>(kickdistance) * 0.505f + 24.58f);
    // Drawn ahead of the accuracy rolls; moving it would change which random number each later
    // roll gets.
    const int32_t s = CRand();

    AddInside50(ball.Get50mStatistic(side));
    ball.Set50mStatistic();
    TMovementLog::Close(x, y);

    const int32_t a = Angle(*this);
    int32_t accuracy;
    if (setShot == 1) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(lastname + " takes a set shot at goal", side);
        // From 40 m with an angle term of 10 and kickaccuracysetshot 80 this gives 60 - 15 plus 0
        // to 8, so 45 to 53 before the position adjustment below.
        accuracy = Whole(static_cast<float>(100 - d) - static_cast<float>(a) * 1.5f) +
                   CRand() % (std::abs(kickaccuracysetshot / 10) + 1);
        const int32_t pos = player ? player->position : 0;
        accuracy += pos == 5 || pos == 6 ? 22 : -3;
    } else {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(lastname + " kicks at goal", side);
        accuracy = CRand() % (std::abs(kickaccuracy / 10) + 1) - 4 +
                   Whole(static_cast<float>(RangeTerm(d)) - static_cast<float>(a) * 2.5f);
    }
    if (RawAngle(*this) > 8 && distance < 10)
        accuracy -= 10;

    // The scoring and landing states credit the kick through this pointer after the ball has left
    // his hands.
    lastkicked = this;
    AddKick();
    TMovementLog::Open(this, 1);
    g.poslogx = Whole(x);
    g.poslogy = Whole(y);

    const int32_t c = g.stadiumw / 2;
    // Two metres beyond the line, so that a watched shot passes the test in ScoreArrives.
    const float goalLine = side == 0 ? -2.0f : static_cast<float>(g.stadiumh + 2);
    const int32_t roll = s % 118;
    // The roll runs from 0 to 117. With accuracy 45 from dead in front, 0 to 44 is a goal, 45 to
    // 99 a behind and 100 to 117 goes wide.
    if (d < reach && roll < accuracy) {
        g.gamestate = GameState::Ballgoalinflight;
        ball.UpdatePosition(static_cast<float>(c - 2 + CRand() % 5), goalLine);
    } else if (d < reach && static_cast<float>(roll) <= (x - static_cast<float>(c)) * 0.125f + 99.0f) {
        g.gamestate = GameState::Ballbehindinflight;
        ball.UpdatePosition(static_cast<float>(c + 4 + CRand() % 8), goalLine);
    } else if (d < reach) {
        g.gamestate = GameState::Deliberate_OB;
        ball.UpdatePosition(static_cast<float>(c + 12 + CRand() % 17), goalLine);
    } else {
        g.gamestate = GameState::Deliberate_OB;
        const float x2 = static_cast<float>(c - 15 + CRand() % 31);
        // A kick that lacks the distance drops short by the difference: d 55 with reach 50 comes
        // down 5 m in front of the line.
        const float y2 = static_cast<float>(side == 0 ? d - reach : g.stadiumh - (d - reach));
        ball.UpdatePosition(x2, y2);
    }
    TMovementLog::Close(x, y);
}
