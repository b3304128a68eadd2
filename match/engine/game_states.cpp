// The game states: what one tick does in each, when the clock runs, and the
// stall counter that ends a set-up taking too long.
#include <cstdlib>

#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"

namespace {

void ClockRuns(TEngine &g) { g.quartertime -= 1; }
void ClockStopped(TEngine &g) { g.addontime += 1; }
void Flags(int32_t setup, int32_t live)
{
    matchLoop.setup = setup;
    matchLoop.live = live;
}

bool BallArrived(float within)
{
    const TBall &b = *TEngine::ball;
    return WholeDistance(b.x, b.y, b.x_dest, b.y_dest) < within;
}

// The game box that follows a carrier: the shift counts negative for a home
// carrier and positive for an away one.
void BoxWithCarrier(TEngine &g, int32_t shift, int32_t mode)
{
    if (TMatchPlayer *c = TEngine::playerwithball)
        g.UpdateGameBox(40, Side(c) == 0 ? -shift : shift, 0, mode);
}

// A free kick or kick-in whose taker has gone (no full back on the ground, or
// a free kick whose taker vanished): the ball is loose where it lies.
void NoTaker(TEngine &g)
{
    TEngine::playerwithball = nullptr;
    g.gamestate = 7;
    matchLoop.stall = 0;
}

void BallInFlight()
{
    TEngine::playerwithball = nullptr;
    TEngine::ball->Move();
    TMatchPlayer::UpdateClosestPlayer();
}

void LooseBall(TEngine &g)
{
    TEngine::ballongroundtimer += 1;
    if (g.CheckBallInBounds() == 0) {
        g.quartertime -= 1;
        g.gamestate = 17;
    }
    TEngine::playerwithball = nullptr;
    TMatchPlayer::UpdateClosestPlayer();

    TMatchPlayer *c0 = TMatchPlayer::crumber[0];
    TMatchPlayer *c1 = TMatchPlayer::crumber[1];
    TMatchPlayer *chosen = c0 ? c0 : c1;
    if (c0 && c1) {
        if (Rand(0, c0->crumbing + c1->crumbing) < c0->crumbing) {
            chosen = c0;
            c1->Immobilize(6);
        } else {
            c0->Immobilize(6);
            chosen = c1;
        }
    }
    if (chosen) {
        g.crumb_counter3[Side(chosen)] += 1;
        chosen->AttemptCrumb();
    }
    const int32_t timer = TEngine::ballongroundtimer;
    if (timer > 10) {
        // The circle of players drawn to a loose ball grows a metre a tick.
        const bool squares = timer <= kMaxSquaredReach;
        for (TMatchPlayer *p : TMatchPlayer::list) {
            const bool inCircle = squares ? BallCloserThan(p, timer) : WholeDistanceToBall(p) < timer;
            if (inCircle && p->decision != 9 && p->decision != 18)
                p->decision = 8;
        }
    }
    ClockRuns(g);
    TEngine::ball->Move();
}

void Possession(TEngine &g)
{
    ClockRuns(g);
    TMatchPlayer *c = TEngine::playerwithball;
    if (!c) {
        g.gamestate = 7;
        g.UpdateGameBox(40, 0, 0, 0);
        return;
    }
    TEngine::timewithball += 1;
    if (c->speed > 0) {
        const int32_t every = static_cast<int32_t>(15.0f / c->speed);
        if (every > 0 && TEngine::timewithball % every == 0) {
            c->acceleration = 0.4f;
            if (TCommentary::Wanted())
                TCommentary::AddCommentary(c->lastname + " bounces the ball", Side(c));
        }
    }
    const int32_t side = Side(c);
    g.stats_possession[side] += 1;
    const float half = static_cast<float>(g.stadiumh / 2);
    if (side == 0 ? c->y < half : c->y > half)
        g.stats_forwardhalf[side] += 1;
    if (TMatchPlayer *t = TMatchPlayer::tackler; t && Side(t) != side) {
        TMatchPlayer::tackler = nullptr;
        if (t->AttemptTackle(c, TEngine::timewithball < 4 ? 1 : 0) != 0) {
            BoxWithCarrier(g, -35, 0);
            return;
        }
    }
    TMatchPlayer::UpdateClosestPlayer();
    if (TMatchPlayer *carrier = TEngine::playerwithball) {
        carrier->GetInstructions();
        TEngine::ball->UpdatePosition(carrier->x, carrier->y);
        if (carrier->decisiontime < 1)
            carrier->MakeDisposalDecision();
        else
            carrier->decisiontime -= 1;
    }
    // In open play the box trails the carrier (the sign is the set-ups' reversed).
    if (TEngine::playerwithball)
        BoxWithCarrier(g, -35, 0);
    else
        g.UpdateGameBox(40, 0, 0, 0);
}

void FreeKick(TEngine &g)
{
    ClockRuns(g);
    TMatchPlayer *c = TEngine::playerwithball;
    if (!c)
        return NoTaker(g);
    if (c->decisiontime > 0) {
        c->decisiontime -= 1;
        return;
    }
    c->start_meters = Whole(TEngine::ball->y);
    TMovementLog::Open(c, -1);
    c->MakeDisposalDecision();
}

void Mark(TEngine &g)
{
    TMatchPlayer *c = TEngine::playerwithball;
    if (!c) {
        g.gamestate = 9;
        matchLoop.stall = 0;
    } else {
        bool shot = false;
        if (c->decision != 3 && c->decision != 14) {
            const int32_t goalY = AttackedGoalY(Side(c));
            const int32_t d = Whole(WholeDistance(c->x, c->y, static_cast<float>(g.stadiumw / 2),
                                                  static_cast<float>(goalY)));
            if (d < c->kickdistance && c->MakeKickDecision(d, 0) == 1) {
                c->KickAtGoal(d, 1);
                shot = true;
            } else {
                g.gamestate = 8;
            }
        }
        matchLoop.stall += 1;
        // A shot already taken keeps the flight it set; only a marker still
        // holding the ball is turned to a free kick by the counter.
        TMatchPlayer *now = TEngine::playerwithball;
        if (!shot && (!now || (matchLoop.stall > 20 && now->decision != 3))) {
            g.gamestate = 9;
            matchLoop.stall = 0;
        }
    }
    ClockRuns(g);
}

void ScoreCredits(TMatchPlayer *k)
{
    k->AddEffectiveDisposal();
    k->AddInside50(TEngine::ball->Get50mStatistic(Side(k)));
    k->AddMetersGained();
    TMovementLog::Close(TEngine::ball->x, TEngine::ball->y);
}

bool ScoreArrives(const TEngine &g)
{
    if (g.showgame != 1)
        return true;
    const float y = TEngine::ball->y;
    return y < 0 || y > static_cast<float>(g.stadiumh);
}

void Goal(TEngine &g)
{
    TEngine::playerwithball = nullptr;
    ClockRuns(g);
    TEngine::ball->Move();
    if (!ScoreArrives(g))
        return;
    if (TMatchPlayer *k = TMatchPlayer::lastkicked) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(k->lastname + " kicks the goal!", Side(k));
        g.AddGoal(Side(k));
        g.AIAdjustTactics();
        ScoreCredits(k);
    }
    g.gamestate = 5;
}

int32_t MissedSide(const TEngine &g, const TMatchPlayer &k)
{
    const bool home = Side(&k) == 0;
    const int32_t d = static_cast<int32_t>(k.x - static_cast<float>(g.stadiumw / 2));
    auto random = [] { return Rand(0, 1) == 1 ? 2 : 0; };
    auto fixed = [&] {
        if (d < 0)
            return home ? 0 : 2;
        return home ? 2 : 0;  // right of centre, or dead in front
    };
    if (d == 0)
        return Rand(0, 50) > 1 ? random() : fixed();
    if (std::abs(d) > 50)
        return fixed();
    return Rand(0, 50) > std::abs(d) ? random() : fixed();
}

void Behind(TEngine &g)
{
    TEngine::playerwithball = nullptr;
    ClockRuns(g);
    TEngine::ball->Move();
    if (!ScoreArrives(g))
        return;
    if (TMatchPlayer *k = TMatchPlayer::lastkicked) {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(k->lastname + " kicks a behind", Side(k));
        const int32_t missed = MissedSide(g, *k);
        matchLoop.behindSide = Side(k);
        g.AddBehind(Side(k), missed);
        ScoreCredits(k);
    }
    g.gamestate = 4;
    g.AIAdjustTactics();
    matchLoop.stall = 0;
}

TMatchPlayer *KickInTaker(const TEngine &g, int32_t side)
{
    bool afterFullBack = false;
    for (TMatchPlayer *p : TMatchPlayer::list) {
        if (Side(p) != side)
            continue;
        const bool onGround = p->x > 0 && p->x < static_cast<float>(g.stadiumw);
        if (afterFullBack && onGround)
            return p;
        if (!afterFullBack && p->id == 1) {
            if (onGround)
                return p;
            afterFullBack = true;
        }
    }
    return nullptr;
}

void KickIn(TEngine &g)
{
    ClockStopped(g);
    if (!TEngine::playerwithball) {
        if (TMatchPlayer *t = KickInTaker(g, 1 - matchLoop.behindSide)) {
            TEngine::playerwithball = t;
            if (t->decision == 18)
                t->CancelInterchange();
            t->decision = 20;
            t->x_dest = static_cast<float>(g.stadiumw / 2);
            t->y_dest = Side(t) == 0 ? static_cast<float>(g.stadiumh - 2) : 2.0f;
        }
    }
    TEngine::ball->UpdatePosition(static_cast<float>(g.stadiumw / 2),
                                  matchLoop.behindSide == 1 ? static_cast<float>(g.stadiumh) : 0.0f);
    if (TMatchPlayer::CheckForStateChange() == 1 && matchLoop.stall <= 600) {
        TEngine::ball->Move();
        matchLoop.stall += 1;
    } else {
        g.gamestate = 3;
        matchLoop.stall = 0;
    }
}

void CentreBounce(TEngine &g)
{
    ClockStopped(g);
    g.ResetGameBox();
    TBall &b = *TEngine::ball;
    const float cx = static_cast<float>(g.stadiumw / 2);
    const float cy = static_cast<float>(g.stadiumh / 2);
    if (TMatchPlayer::CheckForStateChange() == 0 || matchLoop.stall > 600) {
        b.x = cx;
        b.y = cy;
        g.gamestate = 1;
        for (TMatchPlayer *p : TMatchPlayer::list)
            if (WholeDistanceToBall(p) < 25 && p->decision != 18)
                p->decision = 8;
        matchLoop.stall = 0;
    } else {
        b.UpdatePosition(cx, cy);
        b.Move();
        matchLoop.stall += 1;
    }
}

void ThrowIn(TEngine &g)
{
    ClockStopped(g);
    TBall &b = *TEngine::ball;
    if (matchLoop.stall == 0) {
        const float xd = b.x >= static_cast<float>(g.stadiumw / 2) ? b.x_dest - 20.0f : b.x_dest + 20.0f;
        const float yd = b.y <= static_cast<float>(g.stadiumh / 2) ? b.y_dest + 14.0f : b.y_dest - 14.0f;
        b.UpdatePosition(xd, yd);
        g.UpdateGameBox(40, 0, 0, 1);
        matchLoop.stall += 1;
        return;
    }
    if ((TMatchPlayer::CheckForStateChange() == 0 && matchLoop.stall > 100) || matchLoop.stall > 600) {
        g.gamestate = 18;
        matchLoop.stall = 0;
    } else {
        matchLoop.stall += 1;
    }
}

}

void HandleGameState(TEngine &g)
{
    const int32_t state = g.gamestate;
    if (state != 7)
        TEngine::ballongroundtimer = 0;
    TMatchPlayer *carrier = TEngine::playerwithball;
    TBall &ball = *TEngine::ball;
    switch (state) {
    case 1:
        ClockRuns(g);
        g.DoRuck(TMatchPlayer::activeRuck[0], TMatchPlayer::activeRuck[1]);
        Flags(0, 1);
        break;
    case 2:
        ClockRuns(g);
        if (matchLoop.stall > 120 && (TMatchPlayer::CheckForRuckStateChange() == 0 || matchLoop.stall > 600)) {
            g.gamestate = 1;
            TEngine::playerwithball = nullptr;
            matchLoop.stall = 0;
        } else {
            matchLoop.stall += 1;
        }
        g.UpdateGameBox(40, 0, 0, 1);
        Flags(0, 0);
        break;
    case 3:
        ClockRuns(g);
        if (carrier)
            carrier->MakeDisposalDecision();
        else
            NoTaker(g);
        Flags(0, 1);
        break;
    case 4:
        KickIn(g);
        Flags(1, 0);
        break;
    case 5:
        CentreBounce(g);
        Flags(1, 0);
        break;
    case 6:
        ClockRuns(g);
        BallInFlight();
        if (BallArrived(2)) {
            TEngine::ballongroundtimer = 0;
            g.gamestate = 7;
            if (g.CheckBallInBounds() == 1)
                g.TakeCatch(0);
        }
        g.UpdateGameBox(40, 0, 0, 1);
        Flags(0, 1);
        break;
    case 7:
        LooseBall(g);
        g.UpdateGameBox(40, 0, 0, 0);
        Flags(0, 1);
        break;
    case 8:
        Possession(g);
        Flags(0, 1);
        break;
    case 9:
        FreeKick(g);
        Flags(0, 1);
        break;
    case 10:
        ClockRuns(g);
        matchLoop.stall += 1;
        if (matchLoop.stall > 30) {
            matchLoop.stall = 0;
            if (!carrier || carrier->decision != 3)
                g.gamestate = 9;
        }
        BoxWithCarrier(g, 30, 0);
        Flags(0, 1);
        break;
    case 11:
        Goal(g);
        g.UpdateGameBox(40, 0, 0, 0);
        Flags(0, 1);
        break;
    case 12:
        Behind(g);
        g.UpdateGameBox(40, 0, 0, 0);
        Flags(0, 1);
        break;
    case 13:
        ClockRuns(g);
        matchLoop.stall += 1;
        if (matchLoop.stall > 30) {
            g.gamestate = 9;
            matchLoop.stall = 0;
        }
        BoxWithCarrier(g, 30, 1);
        Flags(0, 1);
        break;
    case 14:
        Mark(g);
        BoxWithCarrier(g, 30, 1);
        Flags(0, 1);
        break;
    case 15:  // a handball
    case 19:  // a hit-out, caught from a little farther
        ClockRuns(g);
        BallInFlight();
        if (BallArrived(g.gamestate == 19 ? 2 : 1)) {
            g.gamestate = 7;
            g.TakeCatch(1);
        }
        g.UpdateGameBox(40, 0, 0, 1);
        Flags(0, 1);
        break;
    case 16:
    case 22:
        ClockRuns(g);
        BallInFlight();
        if (BallArrived(1)) {
            if (TMatchPlayer *k = TMatchPlayer::lastkicked)
                k->AddMetersGained();
            TMovementLog::Close(ball.x, ball.y);
            g.gamestate = 7;
            if (g.CheckBallInBounds() == 1)
                g.TakeMark();
        }
        g.UpdateGameBox(40, 0, 0, 1);
        Flags(0, 1);
        break;
    case 17:
        ThrowIn(g);
        Flags(1, 0);
        break;
    case 18:
        ClockStopped(g);
        ball.Move();
        if (BallArrived(1))
            g.DoRuck(TMatchPlayer::activeRuck[0], TMatchPlayer::activeRuck[1]);
        Flags(1, 0);
        break;
    case 20:
        ClockRuns(g);
        if (!carrier)
            g.gamestate = 7;
        else if (carrier->decisiontime < 1)
            g.gamestate = 8;
        else
            carrier->decisiontime -= 1;
        BoxWithCarrier(g, 30, 1);
        Flags(0, 1);
        break;
    case 21:
        matchLoop.setup = 0;
        break;
    case 23:
        ClockStopped(g);
        g.UpdateGameBox(40, 0, 0, 1);
        if (ball.y < 0)
            ball.y = 0;
        if (ball.y > static_cast<float>(g.stadiumh / 2))
            ball.y = static_cast<float>(g.stadiumh / 2);
        if ((TMatchPlayer::CheckForStateChange() == 0 && matchLoop.stall > 100) || matchLoop.stall > 600) {
            g.gamestate = 9;
            matchLoop.stall = 0;
        } else {
            matchLoop.stall += 1;
        }
        Flags(1, 0);
        break;
    default:
        // No state of the game: start again from a centre bounce.
        g.gamestate = 5;
        break;
    }
}

void SetKickInSide(int32_t side) { matchLoop.behindSide = side == 0 ? 0 : 1; }
