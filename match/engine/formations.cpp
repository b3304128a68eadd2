// Formations of the running match: the clubs' formations and tactic choices
// turned into position grids, the computer's changes during play, and the
// clubs' choices put back afterwards.
#include <cmath>

#include "match/engine/engine.h"
#include "match/engine/running_match.h"
#include "world/records/tactic.h"
#include "world/records/team.h"

namespace {
constexpr int kFieldSlots = 18;
constexpr int kTacticTypes = 10;
constexpr int kForwardLine = 2;
constexpr int kTempo = 4;

void WriteFormation(const TTactic *f, TacticGrid &base, TacticGrid &work, int side)
{
    for (int slot = 0; slot < kFieldSlots; ++slot) {
        const float x = f ? static_cast<float>(f->positionx[slot]) : 0.0f;
        const float y = f ? static_cast<float>(f->positiony[slot]) : 0.0f;
        base[slot][0][side] = work[slot][0][side] = x;
        base[slot][1][side] = work[slot][1][side] = y;
    }
}

void CopyGrid(const TacticGrid &from, TacticGrid &to)
{
    for (int slot = 0; slot < kFieldSlots; ++slot)
        for (int c = 0; c < 2; ++c)
            for (int side = 0; side < 2; ++side)
                to[slot][c][side] = from[slot][c][side];
}
}

void TEngine::LoadTactics()
{
    TTeam *clubs[2] = {hometeam, awayteam};
    for (int side = 0; side < 2; ++side) {
        TTeam *club = clubs[side];
        // A club without its own formations plays the first of each situation.
        TTactic *general = club && club->tactic ? club->tactic : TTactic::GetTactic(1);
        TTactic *own = club && club->kickinoffense ? club->kickinoffense : TTactic::GetTactic(2);
        TTactic *theirs = club && club->kickindefense ? club->kickindefense : TTactic::GetTactic(3);
        WriteFormation(general, tacticoffensebase, tacticoffense, side);
        WriteFormation(own, kickinoffensebase, kickinoffense, side);
        WriteFormation(theirs, kickindefensebase, kickindefense, side);
        for (int t = 0; t < kTacticTypes; ++t)
            localTactics[t][side] = club ? club->tacticvalues[t] : 0;
    }
}

void TEngine::ApplyModifiedTactics()
{
    CopyGrid(tacticoffensebase, tacticoffense);
    CopyGrid(kickinoffensebase, kickinoffense);
    CopyGrid(kickindefensebase, kickindefense);
    TTeam *clubs[2] = {hometeam, awayteam};
    for (int side = 0; side < 2; ++side) {
        const TTeam *club = clubs[side];
        if (!club)
            continue;
        for (const TTacticModifier *m : TTacticModifier::list) {
            // A row of a broken table that names no tactic type or slot moves nobody.
            if (m->tactictype < 0 || m->tactictype >= kTacticTypes || m->position < 1 || m->position > kFieldSlots)
                continue;
            if (m->tacticid != club->tacticvalues[m->tactictype])
                continue;
            tacticoffense[m->position - 1][0][side] = static_cast<float>(m->positionx);
            tacticoffense[m->position - 1][1][side] = static_cast<float>(m->positiony);
        }
    }
    AdjustTacticsToPitch(stadiumw, stadiumh);
}

void ScaleFormationsToField()
{
    // Matches of one day play on several threads and each scales the shared
    // formations at the bounce: a value already right is only read, so the
    // threads never write the same fields at once once the day has scaled them.
    for (TTactic *f : TTactic::list) {
        for (int slot = 0; slot < kFieldSlots; ++slot) {
            const float x = static_cast<float>(f->positionx[slot]) * 0.01f;
            const float y = static_cast<float>(f->positiony[slot]) * 0.01f;
            if (f->positionx_field[slot] != x)
                f->positionx_field[slot] = x;
            if (f->positiony_field[slot] != y)
                f->positiony_field[slot] = y;
        }
    }
}

void TEngine::AdjustTacticsToPitch(int32_t, int32_t)
{
    ScaleFormationsToField();
    for (TacticGrid *grid : {&tacticoffense, &kickinoffense, &kickindefense})
        for (int slot = 0; slot < kFieldSlots; ++slot)
            for (int c = 0; c < 2; ++c)
                for (int side = 0; side < 2; ++side)
                    (*grid)[slot][c][side] *= 0.01f;
    // The formations are written for the home club; the away club sees them
    // mirrored. Kick-in defence rows are written for a club attacking y = 100.
    for (int slot = 0; slot < kFieldSlots; ++slot) {
        for (TacticGrid *grid : {&tacticoffense, &kickinoffense}) {
            (*grid)[slot][0][1] = std::fabs(1.0f - (*grid)[slot][0][1]);
            (*grid)[slot][1][1] = std::fabs(1.0f - (*grid)[slot][1][1]);
        }
        kickindefense[slot][1][0] = std::fabs(1.0f - kickindefense[slot][1][0]);
        kickindefense[slot][0][1] = std::fabs(1.0f - kickindefense[slot][0][1]);
    }
}

void TEngine::AIAdjustTactics()
{
    const int32_t diff = homescore - awayscore;
    const int32_t q = quarter;
    TTeam *clubs[2] = {hometeam, awayteam};
    for (int side = 0; side < 2; ++side) {
        TTeam *club = clubs[side];
        if (!club || (club->usercontrolled == 1 && showgame == 1))
            continue;
        // The same rules for both clubs, each seen from its own side of the score.
        const int32_t lead = side == 0 ? diff : -diff;
        const bool starved = side == 0 ? stats_possession[0] + 200 < stats_possession[1]
                                       : stats_possession[1] + 1 < stats_possession[0];
        auto &tv = club->tacticvalues;
        if (lead <= -18 && q <= 2) {
            tv[kForwardLine] = 6;
            ApplyModifiedTactics();
        } else if (starved) {
            tv[kForwardLine] = 5;
            ApplyModifiedTactics();
        } else if (side == 0 ? (lead < 0 && q > 3) : (lead < 0 && q > 2)) {
            tv[kTempo] = 5;
        } else if ((q > 2 && lead >= 60) || (lead >= 30 && q > 3)) {
            tv[kTempo] = 1;
        } else if ((q > 2 && lead >= 1 && lead <= 29) || (lead > 0 && q > 3)) {
            tv[kTempo] = localTactics[kTempo][side];
        }
    }
}

void TEngine::UndoTactics()
{
    TTeam *clubs[2] = {hometeam, awayteam};
    for (int side = 0; side < 2; ++side)
        if (clubs[side])
            for (int t = 0; t < kTacticTypes; ++t)
                clubs[side]->tacticvalues[t] = localTactics[t][side];
}

float TEngine::FlipTacticPercentage(float value, int32_t side) const { return side == 1 ? 1.0f - value : value; }

int32_t TEngine::FlipTacticX(float value, int32_t side) const
{
    return static_cast<int32_t>(side == 1 ? static_cast<float>(stadiumw) - value : value);
}

int32_t TEngine::FlipTactic(float value, int32_t side) const
{
    return static_cast<int32_t>(side == 1 ? static_cast<float>(stadiumh) - value : value);
}
