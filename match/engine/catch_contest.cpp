// Receiving a handball or a ruck's hit-out.
#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"

namespace {
// The last disposer's metres and inside-50 count once the ball is received.
void CreditDisposer(TMatchPlayer *k)
{
    // Compares the ball's present position with the start of the disposal, so this must run before
    // Set50mStatistic moves that start.
    k->AddInside50(TEngine::ball->Get50mStatistic(Side(k)));
    k->AddMetersGained();
}
}

// Picks one receiver within 2 metres of the ball by a weighted draw, in which the last kicker's
// side counts handball and the other side spoiling. A teammate then catches or drops it, while an
// opponent intercepts it or knocks it down. The other candidates then stand off.
void TEngine::TakeCatch(int32_t mode)
{
    TMatchPlayer *k = TMatchPlayer::lastkicked;
    std::vector<TMatchPlayer *> cands;
    auto weight = [&](const TMatchPlayer *p) { return Side(p) == Side(k) ? p->handball : p->spoiling; };
    int32_t total = 0;
    for (TMatchPlayer *p : TMatchPlayer::list) {
        p->disttoball = DistanceToBall(p);
        if (p->disttoball < 2.0f) {
            cands.push_back(p);
            // The weight depends on Side(k), so with no last kicker the total stays 0 and the
            // return below comes before any further use of k.
            if (k)
                total += weight(p);
        } else if (p->disttoball < 7.0f) {
            if (p->interchangewith != -1)
                p->CancelInterchange();
            if (mode == 0) {
                p->decision = MatchDecision::StandOff;
                p->decisiontime = 7;
            }
        }
    }
    if (total <= 0) {
        ball->bounces = 0;
        ball->UpdatePositionRandom(0, 0);
        gamestate = GameState::Ballonground;
        return;
    }

    // The roll can equal the total. With weights 30 and 50, rolls 0 to 29 pick the first, 30 to 79
    // the second and 80 nobody; the ball and game state then stay as they are.
    const int32_t roll = CRand() % (total + 1);
    TMatchPlayer *winner = nullptr;
    int32_t running = 0;
    for (TMatchPlayer *p : cands) {
        running += weight(p);
        if (running > roll) {
            winner = p;
            break;
        }
    }
    if (winner && Side(winner) == Side(k)) {
        const int32_t wet = weather >= 2 ? weather : 0;
        // Weather 3 and handball 60 drop the ball on a draw of 0 to 3; below weather 2 only a 0
        // drops it.
        if (wet >= Rand(0, winner->handball)) {
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(winner->lastname + " can't catch the ball in these conditions", Side(winner));
            timewithball = 0;
            CreditDisposer(k);
            ball->Set50mStatistic();
            playerwithball = nullptr;
            gamestate = GameState::Ballonground;
            ball->UpdatePositionRandom(0, 0);
        } else {
            playerwithball = winner;
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(winner->lastname + " catches the ball", Side(winner));
            timewithball = 0;
            CreditDisposer(k);
            TMovementLog::Close(ball->x, ball->y);
            ball->Set50mStatistic();
            TMovementLog::Open(winner, -1);
            winner->start_meters = Whole(ball->y);
            if (mode == 1) {
                k->AddEffectiveDisposal();
                winner->decisiontime = Rand(0, 5) + 1;
            }
            TMatchPlayer::disposaltime = quartertime;
            gamestate = GameState::Ballpossessed;
        }
    } else if (winner) {
        const bool intercept = CRand() % 100 < 33 || winner->handball == 0;
        if (intercept) {
            // The previous carrier has to be immobilised before playerwithball is overwritten by
            // the winner.
            if (playerwithball)
                playerwithball->Immobilize(3);
            winner->Immobilize(4);
            playerwithball = winner;
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(winner->lastname + " intercepts the ball", Side(winner));
            timewithball = 0;
            k->AddMetersGained();
            k->AddInside50(ball->Get50mStatistic(Side(k)));
            TMovementLog::Close(ball->x, ball->y);
            TMovementLog::Open(winner, -1);
            winner->start_meters = Whole(ball->y);
            ball->Set50mStatistic();
            gamestate = GameState::Ballpossessed;
        } else {
            if (playerwithball)
                playerwithball->Immobilize(7);
            winner->Immobilize(7);
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(winner->lastname + " knocks the ball to the ground", Side(winner));
            k->AddMetersGained();
            k->AddInside50(ball->Get50mStatistic(Side(k)));
            TMovementLog::Close(ball->x, ball->y);
            playerwithball = nullptr;
            ball->bounces = 0;
            ball->UpdatePositionRandom(0, 0);
            // The first call leaves x and y alone, so this one replaces its destination with a
            // spot up to 6 metres away on each axis and brings the bounce count to 2.
            ball->UpdatePositionRandom(0, 0);
            gamestate = GameState::Ballonground;
        }
    }
    for (TMatchPlayer *p : cands) {
        if (p == winner)
            continue;
        if (Side(p) == Side(k) && p->interchangewith != -1)
            p->CancelInterchange();
        // StandOff ends when the count falls below 0, so 14 lasts 15 ticks unless the game state
        // frees him sooner.
        p->decision = MatchDecision::StandOff;
        p->decisiontime = 14;
    }
}
