// The game states with the ball in play: the ruck contest, a loose ball, a
// carrier running, and the taker of a kick-in, free kick or mark.
#include "common/random.h"
#include "match/engine/state_steps.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"

void StateBallup(TEngine &g)
{
    ClockRuns(g);
    g.DoRuck(TMatchPlayer::activeRuck[0], TMatchPlayer::activeRuck[1]);
}

void StateKickin(TEngine &g)
{
    ClockRuns(g);
    if (TMatchPlayer *carrier = TEngine::playerwithball)
        carrier->MakeDisposalDecision();
    else
        NoTaker(g);
}

void StateBallonground(TEngine &g)
{
    TEngine::ballongroundtimer += 1;
    if (g.CheckBallInBounds() == 0) {
        g.quartertime -= 1;
        g.gamestate = GameState::OutOfBounds;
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
            if (inCircle && p->decision != MatchDecision::Crumber && p->decision != MatchDecision::ToBench)
                p->decision = MatchDecision::GoToBall;
        }
    }
    ClockRuns(g);
    TEngine::ball->Move();
    g.UpdateGameBox(40, 0, 0, 0);
}

// In open play the box trails the carrier (the sign is the set-ups' reversed);
// with the ball free of hands (a tackle that ends in a ball-up or spills it,
// a disposal) it sits on the ball.
namespace {
void PossessionBox(TEngine &g)
{
    if (TEngine::playerwithball)
        BoxWithCarrier(g, -35, 0);
    else
        g.UpdateGameBox(40, 0, 0, 0);
}
}

void StateBallpossessed(TEngine &g)
{
    ClockRuns(g);
    TMatchPlayer *c = TEngine::playerwithball;
    if (!c) {
        g.gamestate = GameState::Ballonground;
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
            PossessionBox(g);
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
    PossessionBox(g);
}

void StateFreekick(TEngine &g)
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

void StateFreekickmark(TEngine &g)
{
    TMatchPlayer *c = TEngine::playerwithball;
    if (!c) {
        EndSetUp(g, GameState::Freekick);
    } else {
        bool shot = false;
        if (c->decision != MatchDecision::Held && c->decision != MatchDecision::MarkTaken) {
            const int32_t goalY = AttackedGoalY(Side(c));
            const int32_t d = Whole(WholeDistance(c->x, c->y, static_cast<float>(g.stadiumw / 2),
                                                  static_cast<float>(goalY)));
            if (d < c->kickdistance && c->MakeKickDecision(d, 0) == 1) {
                c->KickAtGoal(d, 1);
                shot = true;
            } else {
                g.gamestate = GameState::Ballpossessed;
            }
        }
        matchLoop.stall += 1;
        // A shot already taken keeps the flight it set; only a marker still
        // holding the ball is turned to a free kick by the counter.
        TMatchPlayer *now = TEngine::playerwithball;
        if (!shot && (!now || (matchLoop.stall > 20 && now->decision != MatchDecision::Held)))
            EndSetUp(g, GameState::Freekick);
    }
    ClockRuns(g);
    BoxWithCarrier(g, 30, 1);
}

void StateBallPossessedMark(TEngine &g)
{
    ClockRuns(g);
    TMatchPlayer *carrier = TEngine::playerwithball;
    if (!carrier)
        g.gamestate = GameState::Ballonground;
    else if (carrier->decisiontime < 1)
        g.gamestate = GameState::Ballpossessed;
    else
        carrier->decisiontime -= 1;
    BoxWithCarrier(g, 30, 1);
}

// Named, but no play leads to it: such a tick does nothing.
void StateTackle(TEngine &) {}
