// Gathering a loose ball, and tackling the player who has it.
#include <algorithm>

#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/engine/running_match.h"
#include "match/engine/season_calls.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"

// Counts every attempt, then lets a player within 2 metres draw his crumbing skill against the
// weather. Success makes him the carrier; failure asks the ball for another bounce.
void TMatchPlayer::AttemptCrumb()
{
    TEngine &g = *TEngine::game;
    const int32_t side = Side(this);
    disttoball = DistanceToBall(this);
    g.crumb_counter[side] += 1;
    if (disttoball < 2.0f) {
        // With weather 0 and crumbing 10 a draw from 0 to 12 must beat 2; crumbing no higher than
        // the weather can never succeed.
        if (g.weather + 2 < Rand(0, crumbing + 2)) {
            g.crumb_counter2[side] += 1;
            TEngine::playerwithball = this;
            TEngine::timewithball = 0;
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(lastname + " picks up the ball", side);
            start_meters = Whole(y);
            TMovementLog::Open(this, -1);
            acceleration = 0.1f;
            decisiontime = Rand(0, 8) + 8;
            disposaltime = g.quartertime;
            g.gamestate = GameState::Ballpossessed;
            g.stats_crumbs[side] += 1;
        } else {
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(lastname + " can't pick up the ball", side);
            // Each failure uses up one of the ball's seven bounces, so repeated failures leave it
            // at rest.
            TEngine::ball->UpdatePositionRandom(0, 0);
        }
    }
    // Both sides' slots are emptied even when he was out of reach, so players must claim them
    // again through ClaimCrumb.
    crumber[0] = crumber[1] = nullptr;
}

// Returns 1 when the tackle stops the carrier and 0 when there is no carrier, the tackle fails or
// it is avoided. A tackle that sticks goes through the free-kick draw first; mode matters only
// when that draw gives no free kick.
int32_t TMatchPlayer::AttemptTackle(TMatchPlayer *c, int32_t mode)
{
    TEngine &g = *TEngine::game;
    TBall &ball = *TEngine::ball;
    if (!c)
        return 0;
    // Tackling 60 gives 28.2, so 29 of the 101 possible draws, 0 to 28, go on.
    if (!(static_cast<float>(CRand() % 101) < static_cast<float>(tackling) * 0.47f))
        return 0;
    if (static_cast<float>(CRand() % 101) < static_cast<float>(c->tackling_avoidance) * 0.1f) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(lastname + " misses the tackle!", Side(this));
        Immobilize(CRand() % 6 + 11);
        decision = MatchDecision::Free;  // he keeps the time but is not held
        TEngine::timewithball = std::max(0, TEngine::timewithball - 5);
        return 0;
    }

    if (TCommentary::Wanted())
        TCommentary::AddCommentary(lastname + " tackles " + c->lastname, Side(this));
    c->AddMetersGained();
    TMovementLog::Close(c->x, c->y);
    // The draws give the tackler 31 to 36 and the carrier 35 to 52.
    Immobilize(Rand(-2, 3) + 33);
    c->Immobilize(Rand(-6, 11) + 41);
    c->CheckForInjury();
    CheckForInjury();

    const int32_t freeChance = 21 - static_cast<int32_t>(static_cast<float>(c->freekick_drawing) * 0.1f) +
                               static_cast<int32_t>(static_cast<float>(freekick_avoidance) * 0.1f);
    if (Rand(0, 100) < freeChance) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary("That'll be a free kick against " + lastname, Side(this));
        AddFreeKickAgainst();
        c->AddFreeKickFor();
        if (Rand(1, 10) == 1) {
            if (TCommentary::Wanted())
                TCommentary::AddCommentary("A fifty-meter penalty!", -1);
            g.gamestate = GameState::Fiftymeterrunto;
            PlayOffFreeKick(Side(c));
            Immobilize(Rand(40, 95));
            c->decision = MatchDecision::WalkFifty;
        } else {
            g.gamestate = GameState::Freekickrunto;
            PlayOffFreeKick(Side(c));
            c->Immobilize(Rand(40, 95));
            Immobilize(Rand(40, 95));
        }
        TEngine::playerwithball = c;
        c->start_meters = Whole(ball.y);
        TMovementLog::Open(c, -1);
        // Discipline 60 reports him on draws 0 to 41, and 102 or more never does. The lambda
        // copies the player pointer, so it does not need this object when it runs.
        if (Rand(0, 10000) < 102 - discipline)
            ChangeWorld([reported = player] { ReportToTribunal(reported); });
        return 1;
    }

    // Reached only without a free kick, so a tackle that gives one away is not counted here.
    AddTackle();
    if (mode == 1) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(lastname + " tackles " + c->lastname + " - that'll be a ball up", Side(this));
        GetClosestRucks();
        g.gamestate = GameState::Balluprunto;
        x_dest = x;
        y_dest = y;
        c->x_dest = c->x;
        c->y_dest = c->y;
        TEngine::playerwithball = nullptr;
        // A destination equal to the position makes Move return at once, so the ball stays put for
        // the ball-up.
        ball.UpdatePosition(ball.x, ball.y);
    } else if (Rand(0, 10) == 10) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(lastname + " with a crunching tackle on " + c->lastname, Side(this));
        TEngine::playerwithball = nullptr;
        g.gamestate = GameState::Ballonground;
        ball.bounces = 0;
        ball.UpdatePositionRandom(0, 0);
    } else {
        // Holding the ball: the tackler gets the free kick, without fuss.
        g.gamestate = GameState::Freekickrunto;
        Immobilize(Rand(40, 100));
        x_dest = x;
        y_dest = y;
        c->PlayOffFreeKick(Side(this));
        TEngine::playerwithball = this;
    }
    return 1;
}
