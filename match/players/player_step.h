#pragma once
// The small steps every match player takes on every tick: moving towards his
// destination, tiring or resting, and the time counters. Inline: the match
// loop runs each of them some two million times a match.
#include <algorithm>
#include <cstdint>

#include "match/engine/engine.h"
#include "match/players/match_player.h"

inline void TMatchPlayer::Move()
{
    if (injury != 0 || decision == 3 || (x == x_dest && y == y_dest))
        return;
    if (acceleration < 1.0f)
        acceleration = std::min(1.0f, acceleration + 0.1f + static_cast<float>(acceleration_attr));
    const float d = GetDistance(static_cast<int32_t>(x), static_cast<int32_t>(x_dest), static_cast<int32_t>(y),
                                static_cast<int32_t>(y_dest));
    dist = d;
    if (d < 1.0f) {
        x = x_dest;
        y = y_dest;
        return;
    }
    float step = speed * acceleration * rest;
    if (TEngine::playerwithball == this)
        step *= 0.87f;  // carrying the ball slows him
    dir_x = (x_dest - x) / d;
    dir_y = (y_dest - y) / d;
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
