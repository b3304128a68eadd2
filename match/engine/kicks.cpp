// Kicks and handballs to a team-mate, and kicks to the goal square.
#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"

// Sends the ball on its way by foot or hand. Both methods credit the kicker, if there is one, take
// the ball from its holder, give it a new position and set an in-flight state. Disposal aims at a
// given player and sends him to the ball; KickToHotSpot aims at a spot in front of goal.
// lastkicked then tells TakeMark whose kick came down.
void TMatchPlayer::Disposal(TMatchPlayer *target, TMatchPlayer *kicker, int32_t type)
{
    if (!target)
        return;
    if (kicker) {
        const bool kick = type == 1;
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(kicker->lastname + (kick ? " kicks the ball" : " with the handball"), Side(kicker));
        TMovementLog::Close(kicker->x, kicker->y);
        TMovementLog::Open(kicker, kick ? 1 : 2);
        if (kick)
            kicker->AddKick();
        else
            kicker->AddHandball();
    }
    lastkicked = kicker;
    TBall &ball = *TEngine::ball;
    ball.Set50mStatistic();
    TEngine::playerwithball = nullptr;
    ball.UpdatePosition(target->x, target->y);
    TEngine::game->gamestate = type == 2 ? GameState::Handballinflight : GameState::KickInFlight;
    if (target->interchangewith != -1)
        target->CancelInterchange();
    target->decision = MatchDecision::GoToBallDest;
}

void TMatchPlayer::KickToHotSpot(TMatchPlayer *kicker, int32_t side, int32_t)
{
    int32_t a = 0, b = 0;
    TBall &ball = *TEngine::ball;
    if (kicker) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(kicker->lastname + " kicks to the goal square", Side(kicker));
        kicker->AddKick();
        TMovementLog::Close(kicker->x, kicker->y);
        TMovementLog::Open(kicker, 1);
        ball.Set50mStatistic();
        // An accuracy of 61 draws from 0 to 40, and the division by nine leaves an error of 0 to 4
        // metres. Without a kicker both errors stay 0 and the ball goes exactly ten metres out.
        a = Rand(0, 101 - kicker->kickaccuracy) / 9;
        b = Rand(0, 101 - kicker->kickaccuracy) / 9;
    }
    const TEngine &g = *TEngine::game;
    ball.UpdatePosition(static_cast<float>(g.stadiumw / 2 + a),
                        static_cast<float>(side == 0 ? b + 10 : g.stadiumh - 10 - b));
    TEngine::playerwithball = nullptr;
    TEngine::game->gamestate = GameState::KickInFlight;
    // With no kicker the earlier lastkicked stands, whereas Disposal overwrites it with null.
    if (kicker)
        lastkicked = kicker;
}
