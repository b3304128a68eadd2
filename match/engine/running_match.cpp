/*
 * Exchanges the thread's running match with a parked one, and holds back the world changes a
 * detached match makes. PlayParkedMatch swaps the thread's own match out, plays with the detached
 * flag set, then swaps the played match out together with its queue. ApplyParkedMatch swaps that
 * match in, clears the flag and runs the queue before FinishMatch.
 */
#include "match/engine/running_match.h"

#include <utility>

// Defined beside the other values of the running match (engine.cpp).
extern thread_local std::unique_ptr<TEngine> currentGame;
extern thread_local std::unique_ptr<TBall> currentBall;

thread_local MatchRunMode matchRun;

void ChangeWorld(std::function<void()> change)
{
    // A deferred change runs long after this call returns, so whatever it captures must still be
    // valid when the match is applied.
    if (matchRun.detached)
        matchRun.deferred.push_back(std::move(change));
    else
        change();
}

void ApplyDeferredWorldChanges()
{
    // The queue is emptied before the first change runs, so a change that queues another cannot
    // grow the vector being walked.
    auto changes = std::move(matchRun.deferred);
    matchRun.deferred.clear();
    for (auto &change : changes)
        change();
}

// Calling this twice with the same object puts everything back. A new class-wide value of the
// match needs a line here and a field in RunningMatch, or it leaks from one match into the next.
// The generator states are not exchanged; the callers save and seed them.
void SwapRunningMatch(RunningMatch &m)
{
    using std::swap;
    // Only ownership changes hands and the objects stay where they are, so the raw pointers
    // swapped below remain good.
    currentGame.swap(m.game);
    currentBall.swap(m.ball);
    swap(TEngine::game, m.gamePtr);
    swap(TEngine::ball, m.ballPtr);
    swap(TEngine::playerwithball, m.playerwithball);
    swap(TEngine::ballongroundtimer, m.ballongroundtimer);
    swap(TEngine::timewithball, m.timewithball);
    swap(TEngine::wind, m.wind);
    // The position in this array is the only link between a grid and its slot in m.grids.
    TacticGrid *grids[9] = {&TEngine::tacticoffensebase, &TEngine::tacticoffense,     &TEngine::kickinoffensebase,
                            &TEngine::kickinoffense,     &TEngine::kickindefensebase, &TEngine::kickindefense,
                            &TEngine::tacticoffensedefend, &TEngine::tacticdefensebase, &TEngine::tacticdefense};
    for (int i = 0; i < 9; ++i)
        swap(*grids[i], m.grids[i]);
    swap(TEngine::localTactics, m.localTactics);
    swap(interchangeSelection, m.interchangeSelection);
    swap(userMatchSide, m.userMatchSide);

    TMatchPlayer::list.Swap(m.players);
    TMatchPlayer::stats.swap(m.stats);
    TMatchPlayer::hometeambench.swap(m.homeBench);
    TMatchPlayer::awayteambench.swap(m.awayBench);
    swap(TMatchPlayer::stats_sort, m.stats_sort);
    swap(TMatchPlayer::playersonpitch, m.playersonpitch);
    swap(TMatchPlayer::updateBenches, m.updateBenches);
    swap(TMatchPlayer::disposaltime, m.disposaltime);
    swap(TMatchPlayer::game, m.playersGame);
    swap(TMatchPlayer::lastkicked, m.lastkicked);
    swap(TMatchPlayer::tackler, m.tackler);
    swap(TMatchPlayer::clearer, m.clearer);
    swap(TMatchPlayer::inside50er, m.inside50er);
    swap(TMatchPlayer::lasthandballer, m.lasthandballer);
    swap(TMatchPlayer::playerbyid, m.playerbyid);
    swap(TMatchPlayer::activeRuck, m.activeRuck);
    swap(TMatchPlayer::closestplayer, m.closestplayer);
    swap(TMatchPlayer::crumber, m.crumber);
    swap(TMatchPlayer::activeRuckId, m.activeRuckId);
    int32_t *aggregates[8] = {&TMatchPlayer::homeskill, &TMatchPlayer::awayskill, &TMatchPlayer::homekick,
                              &TMatchPlayer::awaykick,  &TMatchPlayer::homehand,  &TMatchPlayer::awayhand,
                              &TMatchPlayer::homespeed, &TMatchPlayer::awayspeed};
    for (int i = 0; i < 8; ++i)
        swap(*aggregates[i], m.sideAggregates[i]);

    TCommentary::list.Swap(m.commentary);
    TCommentary::running_commentary.swap(m.runningCommentary);
    for (int i = 0; i < 5; ++i)
        TCommentary::labels[i].swap(m.labels[i]);
    swap(TCommentary::quiet, m.quiet);
    TMovementLog::list.Swap(m.moves);
    swap(TMovementLog::active, m.activeMove);
    TScoreLog::list.Swap(m.scores);
    TDisposalLog::list.Swap(m.disposals);

    swap(matchLoop, m.loop);
    matchRoster.swap(m.roster);
    // The flag travels with the match: swapping the thread's own match back restores its old mode,
    // and a parked match arrives still detached.
    swap(matchRun.detached, m.mode.detached);
    matchRun.deferred.swap(m.mode.deferred);
}
