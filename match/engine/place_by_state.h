#pragma once
// A free field player's place in each game state, and the roles it hands
// out on the way (the closest player, markers). Internal to
// match/engine/decisions.cpp.
#include <cmath>

#include "match/engine/tick_view.h"
#include "world/records/team.h"

namespace decide {
// The defenders (slots 0 to 5) pick up their direct opponents.
constexpr bool IsDefender(const TMatchPlayer *p) { return p->id <= 5; }

KALLENDRA_INLINE void PlaceForBallUp(TMatchPlayer *p, const TickView &tv) { FormationSpotInBox(p, tv); }

// Only the side's ruck for the stoppage heads for the ball.
KALLENDRA_INLINE void PlaceForBallUpRunTo(TMatchPlayer *p)
{
    if (p->id == TMatchPlayer::activeRuckId[Side(p)]) {
        const TBall &b = *TEngine::ball;
        p->x_dest = b.x;
        p->y_dest = b.y;
    }
}

KALLENDRA_INLINE void PlaceForKickIn(TMatchPlayer *p, TMatchPlayer *carrier, const TickView &tv)
{
    if (carrier) {
        FormationSpotOnGround(p, Side(carrier) == Side(p) ? TEngine::kickinoffense : TEngine::kickindefense, tv);
        if (p->x_dest <= -1.0f || p->y_dest <= -1.0f || p->y_dest > tv.h)
            FormationSpotInBox(p, tv);
    }
}

KALLENDRA_INLINE void PlaceForCentreBounce(TMatchPlayer *p, const TickView &tv)
{
    const float cx = tv.midX;
    const float cy = tv.midY;
    const float lift = static_cast<float>(10 * (1 - Side(p)));
    FormationSpotOnGround(p, TEngine::tacticoffense, tv);
    if (p->id == 15) {
        p->x_dest = cx;
        p->y_dest = cy;
    } else if (p->id == 16 || p->id == 17) {
        p->x_dest = cx + (p->id == 16 ? -8.0f : 8.0f);
        p->y_dest = cy + 4.0f + lift;
    } else if (p->id == 7) {
        p->x_dest = cx;
        p->y_dest = cy - 4.0f - lift;
    } else if (IsDefender(p)) {
        p->decision = MatchDecision::MarkOpponent;
    }
}

// A kick in the air: whoever is nearest its landing point goes for it.
KALLENDRA_INLINE void PlaceUnderKick(TMatchPlayer *p, const TickView &tv)
{
    const TBall &b = *TEngine::ball;
    const float h = tv.h;
    const int32_t side = Side(p);
    TMatchPlayer *&closest = TMatchPlayer::closestplayer[side];
    // The tests on whole metres go by the square, ahead of the root.
    const float squared = SquaredWholeDistance(p->x, p->y, b.x_dest, b.y_dest);
    p->disttoball = std::sqrt(squared);
    const bool away = (b.y_dest < b.y && b.y < p->y) || (b.y_dest > b.y && b.y > p->y);
    if (squared > 400.0f && away)
        p->UpdateRest();
    if (squared <= 256.0f && (b.y_dest < 16.0f || b.y_dest > h - 16.0f))
        p->decision = MatchDecision::GoToBallDest;
    p->PlaceByPosition(tv.frame);
    if (p->decision != MatchDecision::ToBench) {
        if (IsDefender(p)) {
            p->decision = MatchDecision::MarkOpponent;
        } else if (p->id >= 15 && p->id <= 17) {
            const bool nearOwnEnd = side == 0 ? b.y > h - 50.0f : b.y < 50.0f;
            p->decision = nearOwnEnd ? MatchDecision::MarkOpponent : MatchDecision::Free;
        }
    }
    if (!closest || p->disttoball < closest->disttoball) {
        if (closest && closest != p && closest->decision != MatchDecision::Tackle)
            closest->decision = MatchDecision::Free;
        closest = p;
    }
}

KALLENDRA_INLINE void PlaceAtLooseBall(TMatchPlayer *p, const TickView &tv)
{
    TMatchPlayer *&closest = TMatchPlayer::closestplayer[Side(p)];
    p->disttoball = DistanceToBall(p);
    if (p->disttoball > 20.0f)
        p->UpdateRest();
    if (IsDefender(p))
        p->decision = MatchDecision::MarkOpponent;
    if (!closest) {
        if (p->id < 6 || (p->decision != MatchDecision::Held && p->decision != MatchDecision::StandOff))
            closest = p;
    } else if (closest->disttoball > p->disttoball || closest->decision == MatchDecision::Held) {
        closest = p;
    }
    p->PlaceByPosition(tv.frame);
}

// An opponent runs with the ball: the nearest (those behind him count
// three times as far) chase him.
KALLENDRA_INLINE void PlaceAgainstCarrier(TMatchPlayer *p, TMatchPlayer *carrier, const TickView &tv)
{
    TMatchPlayer *&closest = TMatchPlayer::closestplayer[Side(p)];
    p->disttoball = DistanceTo(p, carrier->x, carrier->y);
    if (SquaredWholeDistance(p->x, p->y, p->x_dest, p->y_dest) < 400.0f && p->disttoball > 20.0f)
        p->UpdateRest();
    if (p->decision == MatchDecision::RunIntoSpace)
        p->decision = MatchDecision::Free;
    if (IsDefender(p))
        p->decision = MatchDecision::MarkOpponent;
    const bool behind = Side(carrier) == 0 ? p->y > carrier->y : p->y < carrier->y;
    if (behind)
        p->disttoball *= 3.0f;
    bool chase = false;
    if (((p->id >= 6 && p->id <= 11) || p->id == 15 || p->id == 16) && p->disttoball <= 10.0f)
        chase = true;
    if (p->id == 12 && p->disttoball <= 3.0f)
        chase = true;
    if (chase)
        p->decision = MatchDecision::GoToBallDest;
    if (!closest) {
        if (p->decision != MatchDecision::Held || chase)
            closest = p;
    } else if (p->decision != MatchDecision::StandOff &&
               (p->disttoball < closest->disttoball || closest->decision == MatchDecision::Held ||
                closest->decision == MatchDecision::StandOff)) {
        closest = p;
    }
    p->PlaceByPosition(tv.frame);
}

KALLENDRA_INLINE void PlaceInPossession(TMatchPlayer *p, TMatchPlayer *carrier, const TickView &tv)
{
    if (carrier && carrier != p && Side(carrier) != Side(p))
        return PlaceAgainstCarrier(p, carrier, tv);
    if (carrier && carrier != p)
        p->decision = MatchDecision::Free;
    p->PlaceByPosition(tv.frame);
    if (carrier == p) {
        p->x_dest = tv.midX;
        p->y_dest = static_cast<float>(AttackedGoalY(Side(p)));
    }
}

// A free kick or mark about to be taken, or the players running to it.
KALLENDRA_INLINE void PlaceForFreeKick(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier, const TickView &tv)
{
    const int32_t side = Side(p);
    // Facing the side with the ball, a player who does not mark takes his
    // spot in the box below whatever his position gives: skip the latter.
    const bool boxSpot = carrier && Side(carrier) != side && !(p->team && p->team->tacticvalues[3] == 1);
    if (!boxSpot)
        p->PlaceByPosition(tv.frame);
    if (p->decision != MatchDecision::ToBench && p->decision != MatchDecision::Held)
        p->decision = MatchDecision::Free;
    if (state == GameState::Freekickrunto && p == carrier)
        p->decision = MatchDecision::Held;
    if (IsDefender(p))
        p->decision = MatchDecision::MarkOpponent;
    if (carrier) {
        if (Side(carrier) == side) {
            if (p->x != p->x_dest || p->y != p->y_dest)
                FormationSpotInBox(p, tv);
        } else if (p->team && p->team->tacticvalues[3] == 1) {
            p->decision = MatchDecision::MarkOpponent;
        } else {
            FormationSpotInBox(p, tv);
        }
    }
}

KALLENDRA_INLINE void PlaceUnderHandball(TMatchPlayer *p, const TickView &tv)
{
    const TBall &b = *TEngine::ball;
    TMatchPlayer *&closest = TMatchPlayer::closestplayer[Side(p)];
    p->disttoball = GetDistance(Whole(p->x), Whole(b.x_dest), Whole(p->y), Whole(b.y_dest));
    if (p->disttoball > 20.0f)
        p->UpdateRest();
    FormationSpotInBox(p, tv);
    if (IsDefender(p))
        p->decision = MatchDecision::MarkOpponent;
    if (!closest || p->disttoball < closest->disttoball)
        closest = p;
}

// Out of bounds: the side's ruck for the throw-in goes to its spot.
KALLENDRA_INLINE void PlaceForThrowIn(TMatchPlayer *p, const TickView &tv)
{
    if (p->id == TMatchPlayer::activeRuckId[Side(p)]) {
        const TBall &b = *TEngine::ball;
        p->x_dest = b.x_dest;
        p->y_dest = b.y_dest;
    } else {
        FormationSpotInBox(p, tv);
    }
    p->decision = MatchDecision::Free;
}

// A free field player's place by game state; in the other states he stays
// where he is headed.
KALLENDRA_INLINE void PositionByState(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier, const TickView &tv)
{
    switch (state) {
    case GameState::Ballup: return PlaceForBallUp(p, tv);
    case GameState::Balluprunto: return PlaceForBallUpRunTo(p);
    case GameState::Kickin:
    case GameState::Kickinrunto: return PlaceForKickIn(p, carrier, tv);
    case GameState::Centersquareunto: return PlaceForCentreBounce(p, tv);
    case GameState::Ballinflight:
    case GameState::KickInFlight:
    case GameState::Deliberate_OB: return PlaceUnderKick(p, tv);
    case GameState::Ballonground: return PlaceAtLooseBall(p, tv);
    case GameState::Ballpossessed: return PlaceInPossession(p, carrier, tv);
    case GameState::Freekick:
    case GameState::Freekickrunto:
    case GameState::Fiftymeterrunto:
    case GameState::Freekickmark: return PlaceForFreeKick(p, state, carrier, tv);
    case GameState::Handballinflight: return PlaceUnderHandball(p, tv);
    case GameState::OutOfBounds:
    case GameState::OutOfBoundsFree: return PlaceForThrowIn(p, tv);
    default: return;
    }
}
}  // namespace decide
