// The ground: its size, the elliptical boundary, the boundary table and the
// game box into which the formations are scaled.
#include <algorithm>
#include <cmath>

#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/logs/commentary.h"
#include "match/players/match_player.h"
#include "world/records/stadium.h"

bool TEngine::IsPlayableGround(int32_t width, int32_t length)
{
    return width >= kMinGroundSize && length >= kMinGroundSize;
}

// Tries the requested id first, then keeps a stadium already set, and only without either takes a
// generic one. The size is set separately, so stadium may still point at a ground whose own
// measurements were rejected.
void TEngine::LoadStadium(int32_t stadiumId)
{
    TStadium *found = nullptr;
    for (TStadium *s : TStadium::list) {
        if (s->id == stadiumId) {
            found = s;
            break;
        }
    }
    if (!found && !stadium) {
        // There is no break, so the last generic ground in the list wins.
        for (TStadium *s : TStadium::list)
            if (s->generic == 1)
                found = s;
    }
    if (found)
        stadium = found;
    // A ground too small for the boundary geometry, or no ground at all, is
    // played at the standard size instead.
    if (stadium && IsPlayableGround(stadium->width, stadium->height)) {
        stadiumw = stadium->width;
        stadiumh = stadium->height;
    } else {
        stadiumw = kDefaultGroundWidth;
        stadiumh = kDefaultGroundLength;
    }
}

// Returns 0 for inside and 1 for outside, the reverse of CheckBallInBounds.
int32_t TEngine::InBounds(float x, float y, int32_t length, int32_t width)
{
    const int32_t w2 = width / 2;
    const int32_t l2 = length / 2;
    // The corridor between the goals: a ball through the posts is never out.
    if (x > static_cast<float>(w2 - 6) && x < static_cast<float>(w2 + 6) && y > 0 &&
        y < static_cast<float>(length))
        return 0;
    // A zero half size would divide by zero below; such a ground counts as out.
    if (w2 <= 0 || l2 <= 0)
        return 1;
    const float ex = (x - static_cast<float>(w2)) / static_cast<float>(w2);
    const float ey = (y - static_cast<float>(l2)) / static_cast<float>(l2);
    // Scaled by the half sizes, the boundary becomes a circle of radius 1; a ball exactly on it is
    // still in.
    return ex * ex + ey * ey > 1.0f ? 1 : 0;
}

// Returns 1 while the ball is in play, or when there is no ball. Otherwise it moves the game to
// the matching out-of-bounds state and returns 0.
int32_t TEngine::CheckBallInBounds()
{
    if (!ball || InBounds(ball->x, ball->y, stadiumh, stadiumw) == 0)
        return 1;
    if (TCommentary::Wanted())
        TCommentary::AddCommentary("The ball falls out of play", -1);
    if (gamestate == GameState::Deliberate_OB) {
        gamestate = GameState::OutOfBoundsFree;
    } else {
        gamestate = GameState::OutOfBounds;
        TMatchPlayer::GetClosestRucks();
    }
    // Ends the ball's travel at the spot where it was found out.
    ball->x_dest = ball->x;
    ball->y_dest = ball->y;
    return 0;
}

// Fills outofboundsmeters with the x of the low-x boundary at 0 to 50 metres from an end line. On
// a 146 by 171 ground entry 0 is 73, the middle, and entry 50 is 73 - 66 = 7.
int32_t TEngine::PopulateCornerChecks()
{
    const float a = static_cast<float>(stadiumh / 2);
    if (a <= 0)
        return 0;
    const float k = -static_cast<float>(stadiumw / 2) / a;
    for (int32_t i = 0; i <= 50; ++i) {
        const float fi = static_cast<float>(i);
        // Below zero only on a ground shorter than 50 m, which LoadStadium never
        // keeps; the guard keeps a hand-set size defined.
        const float under = std::max(0.0f, 2.0f * a * fi - fi * fi);
        const float v = static_cast<float>(static_cast<int32_t>(k * std::sqrt(under)));
        outofboundsmeters[i] = static_cast<int32_t>(v + static_cast<float>(stadiumw / 2));
    }
    return 0;
}

// For a given x, gives how far from the end line the ellipse begins. On a 146 by 171 ground x = 33
// lies 40 from the middle and gives 13. The exact middle and any x beyond the width give 0.
int32_t TEngine::GetOutOfBoundsX(float x, int32_t width, int32_t length)
{
    const int32_t w2 = width / 2;
    const int32_t l2 = length / 2;
    const float d = std::fabs(x - static_cast<float>(w2));
    if (!(d > 0) || d > static_cast<float>(w2) || w2 <= 0)
        return 0;
    const float half = static_cast<float>(w2);
    const float r = std::sqrt(half * half - d * d);
    return static_cast<int32_t>(static_cast<float>(l2) - r * static_cast<float>(l2) / half);
}

// Builds the box around the ball's destination in mode 1 and around its position otherwise, then
// fits it to the ground. Before that fitting it is twice half long.
void TEngine::UpdateGameBox(int32_t half, int32_t shift, int32_t lateral, int32_t mode)
{
    const int32_t W = stadiumw;
    const int32_t H = stadiumh;
    const float bx = ball ? ball->x : 0.0f;
    const float by = ball ? ball->y : 0.0f;
    const float dx = ball ? ball->x_dest : 0.0f;
    const float dy = ball ? ball->y_dest : 0.0f;
    const float fw = static_cast<float>(W);
    const float fhalf = static_cast<float>(half);

    // e runs from -1 at x = 0 to 0 at x = W, so the sideways shift is lateral - 20 at one edge and
    // lateral at the other.
    const float e = (bx - fw) / fw;
    const float g = std::fabs(e);
    const int32_t l = static_cast<int32_t>(static_cast<float>(lateral) + 20.0f * e);
    const float fl = static_cast<float>(l);

    // g divides a width of twice half between the two sides of cx. With W 146, the ball at 73,
    // half 40 and lateral 0, the box runs from 23 to 103.
    auto acrossFrom = [&](float cx) {
        if (bx >= static_cast<float>(W / 2)) {
            box_xmin = static_cast<int32_t>(cx - g * 2.0f * fhalf + fl);
            box_xmax = static_cast<int32_t>((1.0f - g) * 2.0f * fhalf + fl + cx);
        } else {
            box_xmin = static_cast<int32_t>((g - 1.0f) * 2.0f * fhalf + cx + fl);
            box_xmax = static_cast<int32_t>(g * 2.0f * fhalf + cx + fl);
        }
    };

    if (mode == 1) {
        box_ymin = static_cast<int32_t>(dy + static_cast<float>(shift) - fhalf);
        box_ymax = static_cast<int32_t>(dy + static_cast<float>(shift) + fhalf);
        acrossFrom(dx);
    } else {
        box_ymin = static_cast<int32_t>(by + static_cast<float>(shift) - fhalf);
        box_ymax = static_cast<int32_t>(by + static_cast<float>(shift) + fhalf);
        if (by < 55.0f || by > static_cast<float>(H - 55)) {
            // Near either end the box is centred halfway between the ball and the middle, before l
            // is added, and is 10 wider on each side.
            const int32_t q = W / 4 + static_cast<int32_t>(bx * 0.5f);
            box_xmin = l - 10 + q - half;
            box_xmax = l + 10 + half + q;
        } else {
            acrossFrom(bx);
        }
    }

    // On a ground 146 wide a left edge of 59 or more moves to 73.
    if (box_xmin >= W / 2 - 14)
        box_xmin = W / 2;
    if (box_xmax < W / 2 - 15)
        box_xmax = W / 2;
    // Lengthways the box always contains the middle, so its edges cannot cross however large the
    // shift is.
    if (box_ymin > H / 2)
        box_ymin = H / 2;
    if (box_ymax < H / 2)
        box_ymax = H / 2;
    if (box_xmin < 0)
        box_xmin = 0;
    if (box_ymin < 0)
        box_ymin = 0;
    if (box_xmax > W)
        box_xmax = W;
    if (box_ymax > H)
        box_ymax = H;
}

void TEngine::ResetGameBox()
{
    box_xmin = stadiumw / 2 - 40;
    box_xmax = stadiumw / 2 + 40;
    box_ymin = 0;
    box_ymax = stadiumh;
}
