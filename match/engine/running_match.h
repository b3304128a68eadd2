#pragma once
// A match's whole engine state while it is not the running one. Each thread
// runs one match at a time in the class-wide values of TEngine, TMatchPlayer,
// the logs and the loop; the matches of one day play side by side on several
// threads, and a match played ahead is parked here until it is applied to the
// world, one at a time, in fixture order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/registry.h"
#include "match/engine/ball.h"
#include "match/engine/engine.h"
#include "match/engine/match_loop.h"
#include "match/logs/commentary.h"
#include "match/logs/disposal_log.h"
#include "match/logs/movement_log.h"
#include "match/logs/score_log.h"
#include "match/players/match_player.h"

// How the running match plays. A detached match draws no frame, touches no
// screen and keeps every change it makes to the shared world (news, logs,
// tribunal charges) until it is applied.
struct MatchRunMode {
    bool detached = false;
    std::vector<std::function<void()>> deferred;
};
extern thread_local MatchRunMode matchRun;

// Makes a change to the shared world now, or, while a detached match plays,
// when that match is applied.
void ChangeWorld(std::function<void()> change);
// Runs the changes kept by the running match, in the order made.
void ApplyDeferredWorldChanges();

struct RunningMatch {
    std::unique_ptr<TEngine> game;
    std::unique_ptr<TBall> ball;
    TEngine *gamePtr = nullptr;
    TBall *ballPtr = nullptr;
    TMatchPlayer *playerwithball = nullptr;
    int32_t ballongroundtimer = 0, timewithball = 0, wind = 0;
    TacticGrid grids[9] = {};
    int32_t localTactics[10][2] = {};
    int interchangeSelection = -1, userMatchSide = -1;

    Registry<TMatchPlayer> players;
    std::vector<TMatchPlayer *> stats, homeBench, awayBench;
    int32_t stats_sort = 0, playersonpitch = 18, updateBenches = 0, disposaltime = 0;
    TEngine *playersGame = nullptr;
    TMatchPlayer *lastkicked = nullptr, *tackler = nullptr;
    TMatchPlayer *clearer = nullptr, *inside50er = nullptr, *lasthandballer = nullptr;
    TMatchPlayer *playerbyid[23][2] = {};
    TMatchPlayer *activeRuck[2] = {}, *closestplayer[2] = {}, *crumber[2] = {};
    int32_t activeRuckId[2] = {15, 15};
    int32_t sideAggregates[8] = {};

    Registry<TCommentary> commentary;
    std::string runningCommentary;
    std::string labels[5];
    bool quiet = false;
    Registry<TMovementLog> moves;
    TMovementLog *activeMove = nullptr;
    Registry<TScoreLog> scores;
    Registry<TDisposalLog> disposals;

    MatchLoopState loop;
    std::vector<TMatchPlayer *> roster;
    MatchRunMode mode;
    uint32_t randState = 1, crandState = 1;  // the match's own generators
};

// Exchanges the thread's running match with a parked one.
void SwapRunningMatch(RunningMatch &m);

// What TEngine::PlayGame is given about a fixture, but the watch flag.
struct MatchFixture {
    TTeam *home = nullptr;
    TTeam *away = nullptr;
    int32_t playoff = 0, stadiumId = 0, extratime = 0, week = 0, weather = 0, temperature = 27;
    std::string round;
};
// A match's own generators.
struct MatchSeeds {
    uint32_t rand = 1, crand = 1;
};

// Plays a simulated match to the final siren on the calling thread, with its
// own generators, apart from the screens and the shared world, and parks it.
// The thread's running match and generators are as before afterwards. Any
// thread may play one while others play theirs, as long as no two of them
// share a club and nothing else changes the world meanwhile.
std::unique_ptr<RunningMatch> PlayParkedMatch(const MatchFixture &fixture, MatchSeeds seeds);
// Brings every formation's field fractions up to date; the matches played
// ahead call it on the main thread first, so that their threads only read them.
void ScaleFormationsToField();
// Applies a parked match to the world (the main thread, one match at a time):
// the changes it kept, then all that follows the final siren, under its own
// generators. It becomes the running (last) match. The 18 values as
// TEngine::PlayGame returns them.
std::array<int32_t, 18> ApplyParkedMatch(std::unique_ptr<RunningMatch> parked);
