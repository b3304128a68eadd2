// Where a match player stands: the free kick's step, the per-side roles of
// the closest player, and the tests of whether everybody has reached his
// spot. His formation spot and rest factor are per-tick steps
// (match/players/player_step.h).
#include <algorithm>

#include "common/random.h"
#include "match/engine/match_loop.h"

namespace {
// The two metres of slack are added before the conversion to whole metres, on each axis by itself.
// With x_dest at 50, an x of 52 still counts as arrived and 53 does not.
bool OffTheSpot(const TMatchPlayer *p)
{
    return Whole(p->x) > Whole(p->x_dest + 2.0f) || Whole(p->x) < Whole(p->x_dest - 2.0f) ||
           Whole(p->y) > Whole(p->y_dest + 2.0f) || Whole(p->y) < Whole(p->y_dest - 2.0f);
}
}

void TMatchPlayer::PlayOffFreeKick(int32_t towardsFarEnd)
{
    // The step can leave the ground, so it is pulled back one metre inside the line. With h at
    // 160, 155 + 10 gives 165 and ends at 159, while 5 - 10 gives -5 and ends at 1.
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
        // The man with the ball has nothing to chase, so a leftover run to the landing point is
        // dropped and his other decisions stand.
        if (c == carrier) {
            if (c->decision == MatchDecision::GoToBallDest)
                c->decision = MatchDecision::Free;
            continue;
        }
        if (state == GameState::Ballonground) {
            c->decision = MatchDecision::GoToBall;
            // Within two metres he also claims the crumb for his side. RunPlayers takes the claim
            // away once he loses touch with the ball.
            if (DistanceToBall(c) <= 2.0f) {
                crumber[side] = c;
                c->decision = MatchDecision::Crumber;
            }
        } else if (state == GameState::Ballinflight || state == GameState::KickInFlight) {
            c->decision = MatchDecision::GoToBallDest;
        } else if (!carrier || c->decision == MatchDecision::Free) {
            c->decision = MatchDecision::GoToBall;
        } else if (Side(carrier) == side) {
            c->decision = MatchDecision::Free;
        } else if (c->decision != MatchDecision::Held && c->decision != MatchDecision::StandOff) {
            c->decision = MatchDecision::Tackle;
        }
    }
}

// Returns 1 while anybody on the list is still off his spot. Players heading for the bench are
// ignored, so they cannot hold up play.
int32_t TMatchPlayer::CheckForStateChange()
{
    for (TMatchPlayer *p : list)
        if (p->decision != MatchDecision::ToBench && OffTheSpot(p))
            return 1;
    return 0;
}

int32_t TMatchPlayer::CheckForRuckStateChange()
{
    for (TMatchPlayer *p : list)
        if (p->id == 15 && p->decision != MatchDecision::ToBench && OffTheSpot(p))
            return 1;
    return 0;
}

TMatchPlayer *TEngine::DetermineCrumber(TMatchPlayer *a, TMatchPlayer *b)
{
    if (!a)
        return b;
    if (!b)
        return a;
    // The roll is weighted by crumbing: with a at 60 and b at 40, a wins on rolls below 60 and b
    // from 60 up. The loser is immobilized, which does not happen when only one of them contests.
    if (Rand(0, b->crumbing + a->crumbing) >= a->crumbing) {
        a->Immobilize(6);
        return b;
    }
    b->Immobilize(6);
    return a;
}
