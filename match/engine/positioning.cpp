// Where a match player stands: his formation spot by slot and game box, the
// rest factor, the per-side roles of the closest player, and the tests of
// whether everybody has reached his spot.
#include <algorithm>

#include "common/random.h"
#include "match/engine/match_loop.h"

namespace {
float FormationX(const TMatchPlayer &p) { return TEngine::tacticoffense[p.id][0][Side(&p)]; }
float FormationY(const TMatchPlayer &p) { return TEngine::tacticoffense[p.id][1][Side(&p)]; }

bool OffTheSpot(const TMatchPlayer *p)
{
    return Whole(p->x) > Whole(p->x_dest + 2.0f) || Whole(p->x) < Whole(p->x_dest - 2.0f) ||
           Whole(p->y) > Whole(p->y_dest + 2.0f) || Whole(p->y) < Whole(p->y_dest - 2.0f);
}
}

void TMatchPlayer::UpdateDestinationByPosition()
{
    const TEngine &g = *TEngine::game;
    const TBall &b = *TEngine::ball;
    const int32_t side = Side(this);
    const float fx = FormationX(*this);
    const float fy = FormationY(*this);
    const float xmin = static_cast<float>(g.box_xmin);
    const float ymin = static_cast<float>(g.box_ymin);
    const float bw = static_cast<float>(g.box_xmax - g.box_xmin);
    const float bh = static_cast<float>(g.box_ymax - g.box_ymin);
    const float w = static_cast<float>(g.stadiumw);
    const float h = static_cast<float>(g.stadiumh);
    float nx = xmin + bw * fx;
    float ny = ymin + bh * fy;

    switch (id) {
    case 3:
    case 6:
    case 9:
        nx = xmin + bw * 0.5f * fx;
        break;
    case 5:
    case 8:
    case 11:
        nx = xmin + bw * (1.0f - 0.5f * fx) + fx;
        break;
    case 7:
    case 16:
        if (side == 0 && b.y > ny)
            ny = static_cast<float>(Whole((h - b.y) * 0.33f)) + b.y;
        else if (side == 1 && b.y < ny)
            ny = b.y * 0.67f;
        else if (id == 7)
            ny = b.y_dest;
        break;
    case 12:
    case 13:
    case 14:
        if (TMatchPlayer *c = TEngine::playerwithball; c && Side(c) != side)
            ny += side == 0 ? -3.0f : 3.0f;
        break;
    case 15:
        if (b.x > w / 2 && w - b.x > 15.0f)
            nx += (w - b.x) * 0.2f;
        else if (b.x > 15.0f)
            nx -= b.x * 0.2f;
        break;
    case 17:
        nx = b.x;
        ny = b.y + (side == 0 ? 5.0f : -5.0f);
        break;
    default:
        break;
    }
    // The wings stay level with a ball landing near either end.
    if ((id == 6 || id == 8) && (b.y_dest < 50.0f || b.y_dest > h - 50.0f))
        ny = b.y_dest;

    if (ny < 50.0f || ny > h - 50.0f) {
        if (ny < 0)
            ny = 1.0f;
        if (ny > h)
            ny = h - 1.0f;
        // The ground narrows towards the ends: squeeze the line into it.
        const int32_t d = std::clamp(ny < 50.0f ? Whole(ny) : Whole(h - ny), 0, 50);
        const float l = static_cast<float>(g.outofboundsmeters[d]);
        if (nx < l || nx > w - l)
            nx = nx / w * (w - 2.0f * l) + l;
    }
    x_dest = nx;
    y_dest = ny;
}

void TMatchPlayer::UpdateRest()
{
    const float r = 0.01f * disttoball;
    if (r < 0.01f)
        rest = 0.99f;
    else if (r > 0.59f)
        rest = 0.41f;
    else
        rest = 1.0f - r;
}

void TMatchPlayer::PlayOffFreeKick(int32_t towardsFarEnd)
{
    y_dest += towardsFarEnd != 0 ? 10.0f : -10.0f;
    const float h = static_cast<float>(GroundH());
    if (y_dest < 0)
        y_dest = 1.0f;
    if (y_dest > h)
        y_dest = h - 1.0f;
}

void TMatchPlayer::ResetClosestPlayer() { closestplayer[0] = closestplayer[1] = nullptr; }

void TMatchPlayer::UpdateClosestPlayer()
{
    const int32_t state = TEngine::game ? TEngine::game->gamestate : 0;
    TMatchPlayer *carrier = TEngine::playerwithball;
    for (int side = 0; side < 2; ++side) {
        TMatchPlayer *c = closestplayer[side];
        if (!c)
            continue;
        if (c == carrier) {
            if (c->decision == 11)
                c->decision = 0;
            continue;
        }
        if (state == 7) {
            c->decision = 8;
            if (DistanceToBall(c) <= 2.0f) {
                crumber[side] = c;
                c->decision = 9;
            }
        } else if (state == 6 || state == 16) {
            c->decision = 11;
        } else if (!carrier || c->decision == 0) {
            c->decision = 8;
        } else if (Side(carrier) == side) {
            c->decision = 0;
        } else if (c->decision != 3 && c->decision != 19) {
            c->decision = 5;
        }
    }
}

int32_t TMatchPlayer::CheckForStateChange()
{
    for (TMatchPlayer *p : list)
        if (p->decision != 18 && OffTheSpot(p))
            return 1;
    return 0;
}

int32_t TMatchPlayer::CheckForRuckStateChange()
{
    for (TMatchPlayer *p : list)
        if (p->id == 15 && p->decision != 18 && OffTheSpot(p))
            return 1;
    return 0;
}

TMatchPlayer *TEngine::DetermineCrumber(TMatchPlayer *a, TMatchPlayer *b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    if (Rand(0, b->crumbing + a->crumbing) >= a->crumbing) {
        a->Immobilize(6);
        return b;
    }
    b->Immobilize(6);
    return a;
}
