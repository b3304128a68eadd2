// The ruck contest at every ball-up and throw-in.
#include <cstdlib>

#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"

void TEngine::DoRuck(TMatchPlayer *home, TMatchPlayer *away)
{
    if (!home)
        home = homeruck;
    if (!away)
        away = awayruck;
    TMatchPlayer *winner = nullptr;
    if (home && away) {
        const int32_t homeReach = home->hitouts + home->height;
        const int32_t roll = CRand() % (std::abs(homeReach + away->hitouts + away->height) + 1);
        winner = roll <= homeReach ? home : away;
        home->Immobilize(30);
        away->Immobilize(30);
    } else {
        winner = home ? home : away;
    }

    // The ball is in the air whether or not anybody got a hand to it.
    gamestate = GameState::HitOutInFlight;
    std::vector<TMatchPlayer *> near;
    if (winner) {
        winner->AddHitout();
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(winner->lastname + " wins the ruck", Side(winner));
        for (TMatchPlayer *p : TMatchPlayer::list)
            if (Side(p) == Side(winner) && WholeDistanceToBall(p) <= 19)
                near.push_back(p);
    }
    const int32_t k = Rand(0, static_cast<int32_t>(near.size()) - 1);
    if (!near.empty()) {
        const TMatchPlayer *target = near[static_cast<size_t>(k)];
        const float dx = static_cast<float>(Rand(-2, 2));
        const float dy = static_cast<float>(Rand(-2, 2));
        ball->UpdatePosition(target->x + dx, target->y + dy);
    } else {
        ball->UpdatePositionRandom(4, 14);
    }
    // With no ruck on either side nobody wins and no hit-out is credited: the
    // ball takes the random bounce above and comes down as any hit-out does.
    playerwithball = nullptr;
}
