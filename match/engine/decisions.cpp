// Every match player's decision of one tick: minutes, interchange planning,
// the bench, his place by game state when free, and his current decision.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "match/engine/decision_steps.h"
#include "match/engine/place_by_state.h"
#include "world/records/player.h"

using namespace decide;

namespace {
// The game states in which players plan their interchanges.
constexpr bool PlansInterchanges(int32_t state)
{
    return state == GameState::Balluprunto || state == GameState::Kickinrunto ||
           state == GameState::Centersquareunto || state == GameState::Freekickrunto;
}

// A playing position's bit in a set of positions; an odd value stands for
// every position, so it never rules a bench player out.
constexpr uint32_t PositionBit(int32_t position) { return position >= 0 && position < 32 ? 1u << position : ~0u; }

// The positions a side's bench players rested past 900 ticks can play: a fit
// player finds nobody else there. Time off the ground counts down one a tick,
// so whoever is above -900 at the tick's start stays at -900 or above all
// tick. Every position while the benches are refilled as the roster goes by.
uint32_t RestedBenchPositions(int32_t side)
{
    if (TMatchPlayer::updateBenches == 1)
        return ~0u;
    uint32_t positions = 0;
    for (const TMatchPlayer *b : TMatchPlayer::Bench(side)) {
        if (b->stats_timeonpitch > -900)
            continue;
        const TPlayer *bp = b->player;
        positions |= PositionBit(bp ? bp->position : 0) | PositionBit(bp ? bp->position2 : 0);
    }
    return positions;
}

// The states in which only a held ball, a marking job and a walk to the bench
// last from one tick to the next.
constexpr bool KeepsOnlyHeldMarkingAndBench(int32_t state)
{
    return state == GameState::Centersquareunto || state == GameState::Freekick ||
           state == GameState::Freekickrunto || state == GameState::Fiftymeterrunto ||
           state == GameState::Freekickmark;
}

// The template argument of the loops that read the state at run time.
constexpr int kStateAtRunTime = -1;

TickView ReadTick(const TEngine &g, bool planning)
{
    return {static_cast<float>(g.stadiumw),
            static_cast<float>(g.stadiumh),
            static_cast<float>(g.stadiumw / 2),
            static_cast<float>(g.stadiumh / 2),
            g.stadiumh / 2,
            static_cast<float>(g.box_xmin),
            static_cast<float>(g.box_ymin),
            static_cast<float>(g.box_xmax - g.box_xmin),
            static_cast<float>(g.box_ymax - g.box_ymin),
            {planning ? RestedBenchPositions(0) : ~0u, planning ? RestedBenchPositions(1) : ~0u},
            FrameOfGame(g)};
}

KALLENDRA_INLINE void InterchangePlanning(TMatchPlayer *p, int32_t state, TMatchPlayer *carrier,
                                         const TickView &tv)
{
    if (!PlansInterchanges(state))
        return;
    // Only the field slots plan a change (InterchangeCompare refuses the rest
    // without touching anything), and only when hurt or spent.
    if (p->id < 0 || p->id > 17 || p->interchangewith != -1 || p == carrier ||
        (state == GameState::Kickinrunto && p->id == 1))
        return;
    const bool hurt = p->injury > 0;
    const bool spent = p->fatigue_start - p->fatigue > 48000 && p->stats_timeonpitch >= 2501;
    if (!(hurt || spent))
        return;
    const int32_t side = Side(p);
    if (state == GameState::Freekickrunto) {
        const TBall &b = *TEngine::ball;
        const float h = tv.h;
        const bool farFromOwnGoal = side == 0 ? b.y <= h - 75.0f : b.y >= 75.0f;
        if (!farFromOwnGoal)
            return;
    }
    if (side == userMatchSide && manualInterchanges)
        return;
    const int32_t want = SlotPosition(p->id);
    const uint32_t wanted = PositionBit(want) | (p->id == 17 ? PositionBit(7) : 0);
    if (!hurt && (tv.restedBench[side] & wanted) == 0)
        return;
    for (TMatchPlayer *bench : TMatchPlayer::Bench(side)) {
        // Cheap tests first, the same InterchangeCompare makes: a bench player
        // not rested long enough is never taken for a fit player, nor one who
        // does not play the position. Most ticks end here.
        if (!hurt && bench->stats_timeonpitch >= -900)
            continue;
        const TPlayer *bp = bench->player;
        const int32_t pos1 = bp ? bp->position : 0, pos2 = bp ? bp->position2 : 0;
        if (pos1 != want && pos2 != want && !(p->id == 17 && (pos1 == 7 || pos2 == 7)))
            continue;
        if (p->InterchangeCompare(bench) == 1)
            break;
    }
}
}

// A bench player's tick: time off the ground, and his seat by the boundary.
static KALLENDRA_INLINE void BenchTick(TMatchPlayer &me, int32_t state, TMatchPlayer *carrier, int32_t setup,
                                       const TickView &tv)
{
    if (setup == 0)
        me.AddSeconds(0);
    me.old_x_dest = me.x_dest;
    me.old_y_dest = me.y_dest;
    InterchangePlanning(&me, state, carrier, tv);  // slots below 18 sit here when fewer play
    if (me.interchangewith < 0 && me.decision == MatchDecision::ToBench)
        me.decision = MatchDecision::Free;
    const int32_t offset = 5 * (me.id - 17);
    const int32_t towardsHome = 1 - 2 * Side(&me);  // +1 home, -1 away
    me.x_dest = -3.0f;
    me.y_dest = static_cast<float>(tv.halfH + towardsHome * offset);
    if (TMatchPlayer::updateBenches == 1)
        TMatchPlayer::Bench(me.teamid).push_back(&me);
}

// One player's decision of one tick; S is the game state when the caller
// knows it at compile time, else kStateAtRunTime and the state is rtState.
template <int S>
static KALLENDRA_INLINE void DecideIn(TMatchPlayer *self, int32_t rtState, TMatchPlayer *carrier, int32_t setup,
                                      const TickView &tv)
{
    const int32_t state = S != kStateAtRunTime ? S : rtState;
    TMatchPlayer &me = *self;
    // The roster mixes field and bench players: one test sends each his way
    // (his slot does not change before he moves).
    if (me.OnBench()) {
        BenchTick(me, state, carrier, setup, tv);
        return;
    }
    if (setup == 0)
        me.AddSeconds(1);
    const float oldX = me.x_dest, oldY = me.y_dest;
    me.old_x_dest = oldX;
    me.old_y_dest = oldY;
    InterchangePlanning(self, state, carrier, tv);
    if (me.interchangewith >= 0 && me.decision != MatchDecision::ToBench)
        me.CancelInterchange();  // a stale plan: both sides forget it
    else if (me.interchangewith < 0 && me.decision == MatchDecision::ToBench)
        me.decision = MatchDecision::Free;

    if (KeepsOnlyHeldMarkingAndBench(state)) {
        // One jump picks among those and the free player.
        switch (me.decision) {
        case MatchDecision::Free:
            me.rest = 1.0f;
            PositionByState(self, state, carrier, tv);
            break;
        case MatchDecision::MarkOpponent:
            MarkDirectOpponent(self, state, carrier, tv);
            break;
        case MatchDecision::Held:
        case MatchDecision::ToBench:
            HandleDecision(self, state, carrier, tv);
            break;
        default:
            me.decision = MatchDecision::Free;
            break;
        }
    } else if (me.decision == MatchDecision::Free) {
        me.rest = 1.0f;
        PositionByState(self, state, carrier, tv);
    } else {
        HandleDecision(self, state, carrier, tv);
    }

    if (me.decision != MatchDecision::MarkOpponent && me.decision != MatchDecision::Tackle &&
        (me.x_dest != oldX || me.y_dest != oldY))
        me.acceleration = 0.02f;
}

void TMatchPlayer::Decide(int32_t state, TMatchPlayer *carrier, int32_t setup)
{
    DecideIn<kStateAtRunTime>(this, state, carrier, setup, ReadTick(*TEngine::game, false));
}

namespace {
// The rest of the tick for every player in turn, as the match loop runs it.
template <int S>
void RunPlayersIn(const std::vector<TMatchPlayer *> &roster, int32_t rtState, TMatchPlayer *carrier, int32_t setup,
                  bool live, const TickView &tv)
{
    for (TMatchPlayer *p : roster) {
        DecideIn<S>(p, rtState, carrier, setup, tv);
        p->Move();
        if (live)
            p->FatiguePlayer(1, 0);
        if (p->decision == MatchDecision::ToBench && (p->x < 0 || p->y < 0 || p->y > tv.h))
            p->InterchangePlayer();
    }
}

// The hot game states, each with a loop of its own; the rest share one.
template <int... S>
void RunPlayersInState(const std::vector<TMatchPlayer *> &roster, int32_t state, TMatchPlayer *carrier,
                       int32_t setup, bool live, const TickView &tv)
{
    const bool own = ((state == S && (RunPlayersIn<S>(roster, state, carrier, setup, live, tv), true)) || ...);
    if (!own)
        RunPlayersIn<kStateAtRunTime>(roster, state, carrier, setup, live, tv);
}
}

void DecideAndMoveEveryone(const std::vector<TMatchPlayer *> &roster, int32_t state, int32_t setup, bool live)
{
    const TickView tv = ReadTick(*TEngine::game, PlansInterchanges(state));
    using enum GameState;
    RunPlayersInState<Balluprunto, Kickinrunto, Centersquareunto, Ballonground, Ballpossessed, Freekickrunto,
                      Freekickmark, Handballinflight, KickInFlight, OutOfBounds>(roster, state, TEngine::playerwithball,
                                                                                 setup, live, tv);
}
