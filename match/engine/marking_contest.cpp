// The marking contest when a kick comes down inside the boundary.
#include "common/random.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "match/logs/movement_log.h"
#include "world/records/team.h"

namespace {
// Settles who gets the ball when a kick comes down. TakeMark gathers the players close to the
// ball, draws one winner by weight and, by the winner's side, rolls the outcome in
// KickersSideOutcome or OpponentOutcome. It then credits the kicker, clears lastkicked and sets up
// the ball, the winner and the next game state. lastkicked must still hold the kicker on entry;
// without one, everybody near the ball counts as an opponent.
enum class MarkOutcome { Mark, BroughtToGround, Dropped, InterceptMark, Spoil, KnockedDown };

int32_t Tempo(const TMatchPlayer *p) { return p->team ? p->team->tacticvalues[4] : 3; }

MarkOutcome KickersSideOutcome(const TMatchPlayer *r)
{
    // A marking of 72 drops the ball on rolls 1 to 30 of 3,000, one time in a hundred; from 102
    // upwards it never happens.
    if (Rand(1, 3000) <= 102 - r->marking)
        return MarkOutcome::Dropped;
    const int32_t a = Rand(0, 100);
    int32_t b = Rand(0, 33);
    const float y = TEngine::ball->y;
    if ((Side(r) == 0 && y > 50.0f) || (Side(r) == 1 && y < static_cast<float>(GroundH() - 50)))
        b = 1;  // outside his forward 50 a clean mark is all but certain
    // A tie goes to ground. With b drawn from 0 to 33 about five marks in six are held; with b at
    // 1 only an a of 0 or 1 fails.
    return b < a ? MarkOutcome::Mark : MarkOutcome::BroughtToGround;
}

MarkOutcome OpponentOutcome(const TMatchPlayer *r, bool contested, bool opponentsOnly)
{
    // One roll serves both tests, so the bands follow each other. In a contest with interceptmarks
    // 50 and spoiling 60, 1 to 149 is an intercept, 150 to 1,679 a spoil and the rest a
    // knock-down.
    const int32_t t = Rand(1, 3000);
    if (t < r->interceptmarks * 3 || opponentsOnly)
        return MarkOutcome::InterceptMark;
    if (t < r->spoiling * 28 && contested)
        return MarkOutcome::Spoil;
    return MarkOutcome::KnockedDown;
}
}

void TEngine::TakeMark()
{
    TMatchPlayer *kicker = TMatchPlayer::lastkicked;
    const int32_t kickSide = kicker ? Side(kicker) : -1;
    std::vector<TMatchPlayer *> cands;
    int32_t c = 0, o = 0;
    for (TMatchPlayer *p : TMatchPlayer::list) {
        p->disttoball = DistanceToBall(p);
        // The distance is between whole-metre points: one metre off on both axes (1.41) still
        // counts, two metres on one axis does not.
        if (p->disttoball < 2.0f) {
            cands.push_back(p);
            (Side(p) == kickSide ? c : o) += 1;
        }
    }
    const bool contested = c > 0 && o > 0;
    const bool opponentsOnly = c == 0 && o > 0;
    // The kicker's side shares one man's weight among its number, while each opponent's weight
    // grows with theirs. One against one with attribute sums of 300 gives 300 against 2,700, so
    // the kicker's man wins about one time in ten. c cannot be 0 in the division, as the man being
    // weighed was counted in it.
    auto weight = [&](const TMatchPlayer *p) {
        return Side(p) == kickSide ? (p->marking + p->height + p->jumping) / c
                                   : (p->height + p->spoiling + p->jumping) * o * 9;
    };
    int32_t sum = 0;
    for (const TMatchPlayer *p : cands)
        sum += weight(p);
    if (sum <= 0) {
        ball->UpdatePositionRandom(0, 0);
        gamestate = GameState::Ballonground;
        return;
    }

    // The roll can equal sum, which no running total exceeds. With weights 300 and 2,700 in that
    // order, 0 to 299 picks the first man, 300 to 2,999 the second and 3,000 nobody.
    const int32_t roll = CRand() % (sum + 1);
    TMatchPlayer *winner = nullptr;
    int32_t running = 0;
    for (TMatchPlayer *p : cands) {
        // Still true for the winner himself, so opponents are held up as far as the winner's place
        // in the list and those after him are not.
        const bool reached = winner == nullptr;
        running += weight(p);
        if (!winner && running > roll)
            winner = p;
        if (Side(p) == kickSide) {
            if (p != winner)
                p->Immobilize(30);
        } else if (reached) {
            p->Immobilize(25);
        }
    }
    if (!winner)
        return;  // the ball stays where it landed; the kicker stays the last to kick

    const bool ownSide = Side(winner) == kickSide;
    const MarkOutcome outcome = ownSide ? KickersSideOutcome(winner) : OpponentOutcome(winner, contested, opponentsOnly);
    const int32_t side = Side(winner);
    const std::string &name = winner->lastname;
    const bool clean = outcome == MarkOutcome::Mark;
    if (kicker) {
        if (outcome != MarkOutcome::Spoil && outcome != MarkOutcome::KnockedDown)
            kicker->AddMetersGained();
        if (clean)
            kicker->AddEffectiveDisposal();
        // Has to read the statistic before Set50mStatistic is called again below.
        kicker->AddInside50(ball->Get50mStatistic(kickSide));
    }
    TMovementLog::Close(ball->x, ball->y);
    ball->Set50mStatistic();
    TMatchPlayer::lastkicked = nullptr;

    switch (outcome) {
    case MarkOutcome::Mark: {
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(name + " takes the mark!", side);
        playerwithball = winner;
        timewithball = 0;
        winner->AddMark();
        TMovementLog::Open(winner, -1);
        winner->start_meters = Whole(winner->y);
        const int32_t slow = (5 - Tempo(winner)) * 8;
        if (contested) {
            winner->Immobilize(Rand(30, 100) + slow);
            winner->AddContestedMark();
            gamestate = GameState::Freekickmark;
        } else {
            winner->Immobilize(3);
            gamestate = GameState::BallPossessedMark;
            const float h = static_cast<float>(stadiumh);
            // Between the 50-metre lines, tempo 3 gives 13, above the top roll of 11, so he plays
            // on. Nearer either goal the same tempo gives 3, which nine of the eleven rolls reach,
            // and he mostly goes back.
            const int32_t n = Tempo(winner) + (winner->y > 50.0f && winner->y < h - 50.0f ? 10 : 0);
            if (n <= Rand(1, 11)) {
                // He goes back for his kick.
                gamestate = GameState::Freekickmark;
                winner->Immobilize(Rand(36, 86) + slow);
            }
        }
        break;
    }
    case MarkOutcome::BroughtToGround:
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(name + " brings it to the ground", side);
        timewithball = 0;
        winner->AddMark();
        ball->UpdatePositionRandom(0, 0);
        gamestate = GameState::Ballonground;
        break;
    case MarkOutcome::Dropped:
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(name + " can't take the mark!", side);
        if (winner->interchangewith != -1)
            winner->CancelInterchange();
        winner->decision = MatchDecision::Free;
        winner->Immobilize(6);
        ball->UpdatePositionRandom(4, 0);
        gamestate = GameState::Ballonground;
        break;
    case MarkOutcome::InterceptMark:
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(name + " takes an intercept mark!", side);
        playerwithball = winner;
        if (winner->interchangewith != -1)
            winner->CancelInterchange();
        winner->decision = MatchDecision::Free;
        winner->AddInterceptMark();
        winner->Immobilize(Rand(40, 100));
        winner->AddImmobility();
        winner->start_meters = Whole(winner->y);
        TMovementLog::Open(winner, -1);
        gamestate = GameState::Freekickmark;
        ball->Set50mStatistic();
        break;
    case MarkOutcome::Spoil:
        if (TCommentary::Wanted())
            TCommentary::AddCommentary(name + " spoils the mark", side);
        winner->AddSpoil();
        winner->Immobilize(24);
        // Runs after Immobilize, so that on an injury its decision and decisiontime are the last
        // ones written here.
        winner->CheckForInjury();
        ball->UpdatePositionRandom(0, 0);
        gamestate = GameState::Ballonground;
        break;
    case MarkOutcome::KnockedDown:
        if (TCommentary::Wanted())
            TCommentary::AddCommentary("The ball is knocked down", -1);
        winner->Immobilize(24);
        ball->UpdatePositionRandom(0, 0);
        ball->UpdatePositionRandom(0, 0);
        gamestate = GameState::Ballonground;
        break;
    }
}
