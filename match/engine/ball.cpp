/*
 * Carries the ball towards its stored destination and tells whether a disposal crossed a 50-metre
 * mark. Move steps towards x_dest, y_dest and, on arrival with status 1, calls
 * UpdatePositionRandom for the next bounce; that call only sets a destination, so the ball travels
 * on later calls of Move. Set50mStatistic must have stored the start before Get50mStatistic
 * compares it with the present position.
 */
#include "match/engine/ball.h"

#include "common/random.h"
#include "match/engine/engine.h"

int32_t TBall::ballTrailCounter = 0;

int32_t TBall::Get50mStatistic(int32_t side) const
{
    const TEngine *g = TEngine::game;
    const int32_t w = g ? g->stadiumw : TEngine::kDefaultGroundWidth;
    const int32_t h = g ? g->stadiumh : TEngine::kDefaultGroundLength;
    const int32_t goalX = w / 2;
    const int32_t goalY = side == 0 ? 0 : h;
    const int32_t s = static_cast<int32_t>(
        GetDistance(static_cast<int32_t>(start_x), goalX, static_cast<int32_t>(start_y), goalY));
    const float m = GetDistance(static_cast<int32_t>(x), goalX, static_cast<int32_t>(y), goalY);
    if (s > 50 && static_cast<int32_t>(m) <= 50)
        return 1;
    // On a ground 160 metres long the limit is 111: from 115 to 108 returns 2, but from 115 to 40
    // has already returned 1.
    if (s >= h - 49 && static_cast<int32_t>(m) < h - 49)
        return 2;
    return 0;
}

void TBall::Move()
{
    if (x == x_dest && y == y_dest)
        return;
    const float d = GetDistance(static_cast<int32_t>(x), static_cast<int32_t>(x_dest),
                                static_cast<int32_t>(y), static_cast<int32_t>(y_dest));
    // The distance is zero once both points truncate to the same whole metres, which counts as
    // arrival and keeps the division below defined.
    if (d > 0) {
        // Measured on whole metres, so a near destination can be overshot.
        const float dx = (x_dest - x) / d * static_cast<float>(speed);
        const float dy = (y_dest - y) / d * static_cast<float>(speed);
        x += dx;
        y += dy;
    } else if (status == 1) {
        UpdatePositionRandom(0, 0);
    }
}

void TBall::UpdatePositionRandom(int32_t range, int32_t offset)
{
    if (offset > 0) {
        ++bounces;
        int32_t r = Rand(offset, range);
        if (Rand(0, 1) == 1)
            r = -r;
        x_dest = x - static_cast<float>(r);
        y_dest = y - static_cast<float>(Rand(bounces - 8, 8 - bounces));
        return;
    }
    if (range != 0) {
        x_dest = x - static_cast<float>(Rand(-range, range));
        y_dest = y - static_cast<float>(Rand(-range, range));
        return;
    }
    // Its own bounce: each lands in a square a metre narrower; after seven it rests.
    if (bounces > 6)
        return;
    // The first bounce (b = 0) moves up to 7 metres each way on each axis, the seventh (b = 6)
    // only 1.
    const int32_t b = bounces++;
    x_dest = x - static_cast<float>(Rand(b - 7, 7 - b));
    y_dest = y - static_cast<float>(Rand(b - 7, 7 - b));
}
