/*
 * Gives a player who is already committed to something his next destination, or releases him.
 * DecideIn in decisions.cpp calls HandleDecision, which runs the one step that matches his
 * decision; the step sets x_dest and y_dest, and Move follows in the same pass. Setting the
 * decision to Free leaves him to PositionByState on a later tick. In the states of
 * KeepsOnlyHeldMarkingAndBench only Held and ToBench get here. Steps also write the shared tackler
 * and crumber slots, so roster order matters.
 */
#pragma once
// A field player's tick under each decision other than Free: where he heads
// and when the decision ends. Internal to match/engine/decisions.cpp.
#include <cstdlib>

#include "match/engine/tick_view.h"

namespace decide {
// Held, or immobile after a mark: counting down by the tick's length.
KALLENDRA_INLINE void StayHeld(TMatchPlayer *p)
{
    p->decisiontime -= TEngine::game->interval;
    if (p->decisiontime <= 0) {
        p->decisiontime = 0;
        p->decision = MatchDecision::Free;
    }
}

// Follows the carrier's present position tick by tick. The tackler slot is shared, so when several
// players are within 2 metres the last one run keeps it.
KALLENDRA_INLINE void ChaseToTackle(TMatchPlayer *p, TMatchPlayer *carrier)
{
    if (carrier && Side(carrier) != Side(p)) {
        p->x_dest = carrier->x;
        p->y_dest = carrier->y;
        if (WholeWithin(p->x, p->y, carrier->x, carrier->y, 2))
            TMatchPlayer::tackler = p;
    } else {
        p->decision = MatchDecision::Free;
    }
}

// Takes up a spot ahead of a teammate with the ball, placed by the tactics table for this slot and
// side.
KALLENDRA_INLINE void SupportCarrier(TMatchPlayer *p, TMatchPlayer *carrier, const TickView &tv)
{
    const float h = tv.h;
    if (!carrier || carrier == p || Side(carrier) != Side(p)) {
        p->decision = MatchDecision::Free;
        return;
    }
    const int32_t side = Side(carrier);
    const float fx = TEngine::tacticoffense[p->id][0][side];
    const float fy = TEngine::tacticoffense[p->id][1][side];
    if (side == 0 && carrier->y > 20.0f) {
        // An fx of 0.5 is level with the carrier and 1 is 20 metres to one side; an fy of 0 is 20
        // metres ahead of him, as side 0 attacks y = 0.
        p->x_dest = carrier->x - 20.0f + 40.0f * fx;
        p->y_dest = carrier->y - 20.0f + 20.0f * fy;
    } else if (side == 1 && carrier->y < h - 20.0f) {
        p->x_dest = carrier->x - 20.0f + 40.0f * fx;
        p->y_dest = carrier->y + 20.0f * fy;
    } else {
        // The carrier is within 20 metres of the goal line he attacks, which leaves no room for a
        // spot ahead.
        p->decision = MatchDecision::Free;
    }
}

KALLENDRA_INLINE void GoToBall(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier)
{
    if (carrier) {
        p->decision = MatchDecision::Free;
        return;
    }
    const TBall &b = *TEngine::ball;
    p->x_dest = b.x;
    p->y_dest = b.y;
    if (BallWithin(p, 2)) {
        if (state == GameState::Freekickrunto) {
            p->Immobilize(12);
            p->decision = MatchDecision::ReachedFreeKick;
        } else if (state == GameState::Ballonground) {
            p->decision = MatchDecision::Crumber;
        }
    }
}

// Within 2 m of the ball: the side's crumber slot, won by crumbing skill. A
// held slot is contested on every claim, the holder's own included: he then
// draws against himself and, beaten, stands off while he keeps the slot.
inline void ClaimCrumb(TMatchPlayer *p)
{
    TMatchPlayer *&holder = TMatchPlayer::crumber[Side(p)];
    if (!holder) {
        holder = p;
    } else if (Rand(0, holder->crumbing + p->crumbing) < p->crumbing) {
        holder->decision = MatchDecision::StandOff;
        holder->decisiontime = 2;
        holder = p;
    }
}

// Heads for where the ball is going, not where it is, and leaves the decision in place unless
// ClaimCrumb changes it.
KALLENDRA_INLINE void Crumb(TMatchPlayer *p)
{
    const TBall &b = *TEngine::ball;
    p->x_dest = b.x_dest;
    p->y_dest = b.y_dest;
    if (BallWithin(p, 2))
        ClaimCrumb(p);
}

// Runs to where a loose ball is heading. If an opponent gets it in open play he turns to tackling
// within 8 metres, and farther off keeps his old destination.
KALLENDRA_INLINE void GoToBallDest(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier)
{
    if (!carrier) {
        const TBall &b = *TEngine::ball;
        p->x_dest = b.x_dest;
        p->y_dest = b.y_dest;
        if (BallWithin(p, 2)) {
            if (state == GameState::Freekickrunto)
                p->decision = MatchDecision::ReachedFreeKick;
            else if (state == GameState::Ballonground)
                p->decision = MatchDecision::Crumber;
        }
    } else if (Side(carrier) == Side(p)) {
        p->decision = MatchDecision::Free;
    } else if (state == GameState::Freekickrunto) {
        p->decision = MatchDecision::Free;
    } else if (BallWithin(p, 8)) {
        p->decision = MatchDecision::Tackle;
    }
}

// Fifty metres back from where he stands, short of the goal line.
KALLENDRA_INLINE void WalkFifty(TMatchPlayer *p, const TickView &tv)
{
    const float h = tv.h;
    if (Side(p) == 0) {
        p->y_dest += 50.0f;
        if (p->y_dest > h - 3.0f) {
            p->y_dest = h - 3.0f;
            p->x_dest = tv.midX;
        }
    } else if (p->y_dest < 53.0f) {
        p->y_dest = 3.0f;
        p->x_dest = tv.midX;
    } else {
        p->y_dest -= 50.0f;
    }
    p->decision = MatchDecision::Free;
}

// Standing where he marked; three metres back as play resumes.
KALLENDRA_INLINE void HoldMark(TMatchPlayer *p)
{
    p->decisiontime -= TEngine::game->interval;
    // The shift happens once, on the tick when the count lands exactly on 30.
    if (p->decisiontime == 30)
        p->y_dest += Side(p) == 1 ? 3.0f : -3.0f;
    if (p->decisiontime <= 0)
        p->decision = MatchDecision::Free;
}

// Down where he was hurt, then off towards the trainers.
KALLENDRA_INLINE void LieInjured(TMatchPlayer *p, const TickView &tv)
{
    // Counts ticks, not the interval, and never frees him itself.
    if (p->decisiontime > 0) {
        p->decisiontime -= 1;
        p->x_dest = p->x;
        p->y_dest = p->y;
    } else {
        p->x_dest = tv.w - 5.0f;
        p->y_dest = tv.midY;
    }
}

// Stops at the first opponent found. RunIntoSpace asks this before it looks for a formation spot,
// and without opponents the player keeps his old destination.
inline bool OpponentOnField(const TMatchPlayer *p)
{
    const int32_t other = 1 - Side(p);
    for (int slot = 0; slot < TMatchPlayer::playersonpitch && slot < 22; ++slot)
        if (TMatchPlayer::playerbyid[slot][other])
            return true;
    return false;
}

KALLENDRA_INLINE void RunIntoSpace(TMatchPlayer *p, TMatchPlayer *carrier, const TickView &tv)
{
    if (carrier && Side(carrier) != Side(p))
        p->decision = MatchDecision::Free;
    else if (OpponentOnField(p))
        FormationSpotInBox(p, tv);
}

KALLENDRA_INLINE void GoToFormationSpot(TMatchPlayer *p, const TickView &tv)
{
    FormationSpotInBox(p, tv);
    // The spot is worked out afresh each tick, so arrival is tested against the new one, within 1
    // metre across and 2 along.
    if (std::abs(Whole(p->x) - Whole(p->x_dest)) <= 1 && std::abs(Whole(p->y) - Whole(p->y_dest)) <= 2)
        p->decision = MatchDecision::Free;
}

// To the interchange gate.
KALLENDRA_INLINE void LeaveForBench(TMatchPlayer *p, const TickView &tv)
{
    // The target lies beyond the boundary because the loop in decisions.cpp calls
    // InterchangePlayer only once his x is below 0 or his y is off the ground.
    p->x_dest = -3.0f;
    p->y_dest = tv.midY;
}

KALLENDRA_INLINE void StandOff(TMatchPlayer *p)
{
    // Tested below 0, so a count of 2 lasts three ticks; the destination is left alone.
    p->decisiontime -= 1;
    if (p->decisiontime < 0)
        p->decision = MatchDecision::Free;
}

KALLENDRA_INLINE void TakeKickIn(TMatchPlayer *p, int32_t state, const TickView &tv)
{
    if (state == GameState::Kickinrunto) {
        p->x_dest = tv.midX;
        // Two metres inside his own goal line: y = 158 for side 0 on a 160-metre ground.
        p->y_dest = Side(p) == 0 ? static_cast<float>(TEngine::game->stadiumh - 2) : 2.0f;
    } else {
        p->decision = MatchDecision::Free;
    }
}

// A field player's tick under his current decision (not Free).
KALLENDRA_INLINE void HandleDecision(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier, const TickView &tv)
{
    switch (p->decision) {
    case MatchDecision::Held: return StayHeld(p);
    case MatchDecision::Tackle: return ChaseToTackle(p, carrier);
    case MatchDecision::SupportCarrier: return SupportCarrier(p, carrier, tv);
    case MatchDecision::GoToBall: return GoToBall(p, state, carrier);
    case MatchDecision::Crumber: return Crumb(p);
    case MatchDecision::ReachedFreeKick: p->decision = MatchDecision::Free; return;
    case MatchDecision::GoToBallDest: return GoToBallDest(p, state, carrier);
    case MatchDecision::MarkOpponent: return MarkDirectOpponent(p, state, carrier, tv);
    case MatchDecision::WalkFifty: return WalkFifty(p, tv);
    case MatchDecision::MarkTaken: return HoldMark(p);
    case MatchDecision::InjuredDown: return LieInjured(p, tv);
    case MatchDecision::RunIntoSpace:
    case MatchDecision::HoldUpSpace: return RunIntoSpace(p, carrier, tv);
    case MatchDecision::ToFormationSpot: return GoToFormationSpot(p, tv);
    case MatchDecision::ToBench: return LeaveForBench(p, tv);
    case MatchDecision::StandOff: return StandOff(p);
    case MatchDecision::KickInTaker: return TakeKickIn(p, state, tv);
    default: return;
    }
}
}  // namespace decide
