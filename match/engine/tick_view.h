#pragma once
// What one tick's decisions read of the ground, the game box and the
// benches, and the steps both the free players' places and the decisions
// take. Internal to match/engine/decisions.cpp, whose loops inline it all.
#include <cstdint>

#include "common/random.h"
#include "match/engine/engine_tables.h"
#include "match/engine/game_state.h"
#include "match/engine/match_loop.h"
#include "match/players/match_decision.h"
#include "match/players/player_step.h"

// The per-state and per-decision steps are inlined into one loop per hot
// game state, so the tests of the state fold away there.
#define KALLENDRA_INLINE inline __attribute__((always_inline))

namespace decide {
// None of it changes while the roster takes its turn, so the loop reads it once.
struct TickView {
    float w, h;                    // width and length
    float midX, midY;              // the centre, on whole metres
    int32_t halfH;                 // half the length, whole metres
    float boxX, boxY, boxW, boxH;  // the game box: corner and size
    uint32_t restedBench[2];       // RestedBenchPositions by side
    FormationFrame frame;          // the same box and ground for PlaceByPosition
};

inline float DistanceTo(const TMatchPlayer *p, float x, float y) { return WholeDistance(p->x, p->y, x, y); }

inline void FormationSpotInBox(TMatchPlayer *p, const TickView &tv)
{
    const int32_t side = Side(p);
    p->x_dest = tv.boxX + tv.boxW * TEngine::tacticoffense[p->id][0][side];
    p->y_dest = tv.boxY + tv.boxH * TEngine::tacticoffense[p->id][1][side];
}

inline void FormationSpotOnGround(TMatchPlayer *p, const TacticGrid &grid, const TickView &tv)
{
    const int32_t side = Side(p);
    p->x_dest = grid[p->id][0][side] * tv.w;
    p->y_dest = grid[p->id][1][side] * tv.h;
}

// How far goal-side a marker stands, by side and by whether his opponent is
// more than 65 m from the line the marker defends.
inline constexpr float kGoalSideShift[2][2] = {{0.5f, 10.0f}, {-0.5f, -10.0f}};

// Stand goal-side of the opponent in the facing slot.
KALLENDRA_INLINE void MarkDirectOpponent(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier, const TickView &tv)
{
    const int32_t side = Side(p);
    TMatchPlayer *o = TMatchPlayer::playerbyid[DirectOpponentSlot(p->id)][1 - side];
    if (!o || o->injury > 0) {
        p->decision = MatchDecision::Free;
        return;
    }
    const float h = tv.h;
    // Looked up by side rather than branched on: the roster alternates sides.
    const float fromDefendedLine[2] = {h - o->y, o->y};
    const bool deep = fromDefendedLine[side] > 65.0f;
    p->x_dest = o->x;
    p->y_dest = o->y + kGoalSideShift[side][deep];
    if (o->decision == MatchDecision::MarkOpponent) {
        p->decision = MatchDecision::Free;
        o->decision = MatchDecision::Free;
    }
    if (state == GameState::Ballpossessed && carrier) {
        p->disttoball = DistanceTo(p, carrier->x, carrier->y);
        if (p->disttoball <= 2.0f)
            p->decision = MatchDecision::Tackle;
        TMatchPlayer *&cur = TMatchPlayer::closestplayer[side];
        if (!cur || p->disttoball < cur->disttoball || cur->decision == MatchDecision::Held)
            cur = p;
    }
    if (state == GameState::Freekickrunto && o == carrier)
        p->y_dest += side == 0 ? 5.0f : -5.0f;
}
}  // namespace decide
