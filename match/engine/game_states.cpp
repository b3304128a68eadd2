// One tick of the running match's state: each state's step, and the flags
// it leaves for the next tick's players.
#include <iterator>

#include "match/engine/state_steps.h"

namespace {
// What a state's tick leaves for the next tick's Decide calls: the set-up
// flag and the live flag (everybody tires); -1 keeps the value there is.
struct StateRule {
    void (*step)(TEngine &);
    int8_t setup;
    int8_t live;
};

constexpr StateRule kInPlay(void (*step)(TEngine &)) { return {step, 0, 1}; }
constexpr StateRule kSetUp(void (*step)(TEngine &)) { return {step, 1, 0}; }

// Indexed by game state; GameState::None has no step.
constexpr StateRule kStateRules[] = {
    {nullptr, -1, -1},
    kInPlay(StateBallup),
    {StateBalluprunto, 0, 0},  // the rucks take their places, nobody tires
    kInPlay(StateKickin),
    kSetUp(StateKickinrunto),
    kSetUp(StateCentersquareunto),
    kInPlay(StateBallinflight),
    kInPlay(StateBallonground),
    kInPlay(StateBallpossessed),
    kInPlay(StateFreekick),
    kInPlay(StateFreekickrunto),
    kInPlay(StateBallgoalinflight),
    kInPlay(StateBallbehindinflight),
    kInPlay(StateFiftymeterrunto),
    kInPlay(StateFreekickmark),
    kInPlay(StateHandballOrHitOutInFlight),
    kInPlay(StateKickInFlight),
    kSetUp(StateOutOfBounds),
    kSetUp(StateOutOfBoundsThrow),
    kInPlay(StateHandballOrHitOutInFlight),
    kInPlay(StateBallPossessedMark),
    {StateTackle, 0, -1},
    kInPlay(StateKickInFlight),
    kSetUp(StateOutOfBoundsFree),
};
static_assert(std::size(kStateRules) == game_state::kLastGameState + 1);
}

void HandleGameState(TEngine &g)
{
    const int32_t state = g.gamestate;
    if (state != GameState::Ballonground)
        TEngine::ballongroundtimer = 0;
    if (state < 0 || state > game_state::kLastGameState || !kStateRules[state].step) {
        // No state of the game: start again from a centre bounce.
        g.gamestate = GameState::Centersquareunto;
        return;
    }
    const StateRule &rule = kStateRules[state];
    rule.step(g);
    if (rule.setup >= 0)
        matchLoop.setup = rule.setup;
    if (rule.live >= 0)
        matchLoop.live = rule.live;
}

void SetKickInSide(int32_t side) { matchLoop.behindSide = side == 0 ? 0 : 1; }
