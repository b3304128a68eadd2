#pragma once
// The small steps every match player takes on every tick: his formation spot
// and rest factor, moving towards his destination, tiring or resting, and the
// time counters. Inline: the match loop runs each of them up to some two
// million times a match.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/players/match_player.h"

// A value read from memory on its own. The decisions of the same tick have
// just written the destination one coordinate at a time; read as a pair, the
// processor could not take the two values from its pending stores and would
// wait for them to reach the cache.
inline float ReadAlone(const float &v)
{
    float r = v;
    asm("" : "+x"(r));
    return r;
}

inline void TMatchPlayer::Move()
{
    if (injury != 0 || decision == MatchDecision::Held)
        return;
    const float xd = ReadAlone(x_dest);
    const float yd = ReadAlone(y_dest);
    if (x == xd && y == yd)
        return;
    if (acceleration < 1.0f)
        acceleration = std::min(1.0f, acceleration + 0.1f + static_cast<float>(acceleration_attr));
    const float squared = SquaredDistance(static_cast<int32_t>(x), static_cast<int32_t>(xd),
                                          static_cast<int32_t>(y), static_cast<int32_t>(yd));
    const float d = std::sqrt(squared);
    dist = d;
    // On the same whole metre: known before the root is.
    if (squared < 1.0f) {
        x = xd;
        y = yd;
        return;
    }
    float step = speed * acceleration * rest;
    if (TEngine::playerwithball == this)
        step *= 0.87f;  // carrying the ball slows him
    dir_x = (xd - x) / d;
    dir_y = (yd - y) / d;
    x += dir_x * step;
    y += dir_y * step;
}

inline void TMatchPlayer::FatiguePlayer(int32_t amount, int32_t recover)
{
    const int64_t a = int64_t{amount} * fitness_mod;
    if (OnBench() || recover != 0) {
        // Rest never lifts him above what he had when he last came off.
        if (fatigue < fatigue_start)
            fatigue = static_cast<int32_t>(std::min<int64_t>(fatigue + a, fatigue_start));
    } else {
        fatigue = static_cast<int32_t>(std::max<int64_t>(fatigue - a, 0));
    }
}

inline void TMatchPlayer::AddSeconds(int32_t onField)
{
    if (onField == 1) {
        const int32_t interval = TEngine::game ? TEngine::game->interval : 1;
        stats_minutes += interval;
        stats_timeonpitch += interval;
    } else if (onField == 0) {
        stats_timeonpitch -= 1;
    }
}

// The game box and the ground as the formation spots measure them. Nothing
// in a player's tick moves the box, so the roster reads it once.
struct FormationFrame {
    float xmin, ymin;  // the game box's corner
    float bw, bh;      // and its size
    float w, h;        // the ground's width and length
};
inline FormationFrame FrameOfGame(const TEngine &g)
{
    return {static_cast<float>(g.box_xmin),
            static_cast<float>(g.box_ymin),
            static_cast<float>(g.box_xmax - g.box_xmin),
            static_cast<float>(g.box_ymax - g.box_ymin),
            static_cast<float>(g.stadiumw),
            static_cast<float>(g.stadiumh)};
}

inline void TMatchPlayer::UpdateDestinationByPosition() { PlaceByPosition(FrameOfGame(*TEngine::game)); }

inline __attribute__((always_inline)) void TMatchPlayer::PlaceByPosition(const FormationFrame &frame)
{
    const TBall &b = *TEngine::ball;
    const int32_t side = teamid;
    const float fx = TEngine::tacticoffense[id][0][side];
    const float fy = TEngine::tacticoffense[id][1][side];
    const float xmin = frame.xmin;
    const float ymin = frame.ymin;
    const float bw = frame.bw;
    const float bh = frame.bh;
    const float w = frame.w;
    const float h = frame.h;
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
            ny = static_cast<float>(static_cast<int32_t>((h - b.y) * 0.33f)) + b.y;
        else if (side == 1 && b.y < ny)
            ny = b.y * 0.67f;
        else if (id == 7)
            ny = b.y_dest;
        break;
    case 12:
    case 13:
    case 14:
        if (TMatchPlayer *c = TEngine::playerwithball; c && c->teamid != side)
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
        const int32_t d = std::clamp(ny < 50.0f ? static_cast<int32_t>(ny) : static_cast<int32_t>(h - ny), 0, 50);
        const float l = static_cast<float>(TEngine::game->outofboundsmeters[d]);
        if (nx < l || nx > w - l)
            nx = nx / w * (w - 2.0f * l) + l;
    }
    x_dest = nx;
    y_dest = ny;
}

inline void TMatchPlayer::UpdateRest()
{
    const float r = 0.01f * disttoball;
    if (r < 0.01f)
        rest = 0.99f;
    else if (r > 0.59f)
        rest = 0.41f;
    else
        rest = 1.0f - r;
}
