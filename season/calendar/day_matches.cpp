/*
 * Splits a day's simulated matches into playing and applying. Eligible fixtures are copied into a
 * shared list with their seeds, the ones with picked sides run on worker threads, and the results
 * stay parked there. The walk then collects them one by one, which removes them from the list.
 * Whatever is left over must be forgotten before the next day, so that clubs regain their tactics.
 */
#include "season/calendar/day_matches.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "common/parallel_jobs.h"
#include "common/random.h"
#include "match/engine/running_match.h"
#include "season/calendar/season_calls.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

int matchThreads = 0;

namespace {
struct MatchAhead {
    const TFixture *fixture = nullptr;
    MatchFixture args;
    MatchSeeds seeds;
    std::unique_ptr<RunningMatch> played;  // none: plays when applied
    // A match that has started has changed its clubs' tactics as it went;
    // they are put back after the final siren, so one dropped before it is
    // applied puts back those it started from.
    bool started = false;
    std::array<int, 10> tactics[2] = {};
};
// Kept in fixture order. The job list holds pointers into this vector, so it must not grow or
// shrink while matches are being played.
std::vector<MatchAhead> ahead;

// Has to run before the match does, since playing changes these values and DropMatchesAhead can
// put back only what was noted here.
void NoteTactics(MatchAhead &m)
{
    m.tactics[0] = m.args.home->tacticvalues;
    m.tactics[1] = m.args.away->tacticvalues;
    m.started = true;
}

void DropMatchesAhead()
{
    for (MatchAhead &m : ahead) {
        if (!m.started)
            continue;
        m.args.home->tacticvalues = m.tactics[0];
        m.args.away->tacticvalues = m.tactics[1];
    }
    ahead.clear();
}

// A side that would be picked again at the bounce (too few selected) changes
// its club's list, which only the main thread may do.
bool SidePicked(const TTeam *club)
{
    // Empty selection slots are null and do not count. With 20 players the match is left until the
    // walk reaches it; with 21 it may run on a worker thread.
    const auto n = std::count_if(club->selection.begin(), club->selection.end(), [](auto *p) { return p; });
    return n >= 21;
}

// The number and order of these draws are part of the day's result: one draw more or less shifts
// everything later taken from the game's generators.
MatchSeeds DrawSeeds()
{
    MatchSeeds s;
    s.rand = static_cast<uint32_t>(Rand(1, 2147483646));
    const auto hi = static_cast<uint32_t>(CRand()), mid = static_cast<uint32_t>(CRand()),
               lo = static_cast<uint32_t>(CRand());
    s.crand = (hi << 17) ^ (mid << 2) ^ lo;
    return s;
}

int ThreadsFor(size_t jobs)
{
    const int cores = UsableCores();
    const int wanted = matchThreads > 0 ? matchThreads : cores;
    // No more threads than matches: a setting of 8 with 3 jobs gives 3.
    return static_cast<int>(std::min<size_t>(static_cast<size_t>(wanted), jobs));
}

void PlayAll(const std::vector<MatchAhead *> &jobs)
{
    const int threads = ThreadsFor(jobs.size());
    ScaleFormationsToField();
    // Each job writes only its own entry's played pointer, so the list needs no lock.
    RunJobs(jobs.size(), threads,
            [&](size_t i) { jobs[i]->played = PlayParkedMatch(jobs[i]->args, jobs[i]->seeds); });
}
}  // namespace

void PlayTodaysMatchesAhead()
{
    ForgetMatchesPlayedAhead();
    // The diagnostic disposal log is collected across the matches of one thread.
    if (debugMode == 1)
        return;
    for (const TFixture *f : TFixture::list) {
        if (f->year != currentYear || f->isDeleted != 0 || f->week != currentDay)
            continue;
        if (f->finished != 0 || !f->hometeam || !f->awayteam)
            continue;
        // Later fixtures get no entry at all, so ApplyMatchPlayedAhead returns false for them.
        if (f->hometeam->usercontrolled == 1 || f->awayteam->usercontrolled == 1)
            break;
        MatchAhead m;
        m.fixture = f;
        m.args = {f->hometeam, f->awayteam, f->playoff, f->stadium, f->playoff > 0 ? 1 : 0,
                  f->week,     f->weather,  f->temperature, f->Round};
        m.seeds = DrawSeeds();
        ahead.push_back(std::move(m));
    }
    std::vector<MatchAhead *> jobs;
    // The pointers are taken in a second pass because push_back above may move the entries.
    for (MatchAhead &m : ahead)
        if (SidePicked(m.fixture->hometeam) && SidePicked(m.fixture->awayteam)) {
            NoteTactics(m);
            jobs.push_back(&m);
        }
    const auto started = std::chrono::steady_clock::now();
    try {
        PlayAll(jobs);
    } catch (...) {
        ForgetMatchesPlayedAhead();
        throw;
    }
    CountMatchTime(0, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

bool ApplyMatchPlayedAhead(const TFixture &fixture, std::array<int, 18> &result)
{
    auto it = std::find_if(ahead.begin(), ahead.end(), [&](const MatchAhead &m) { return m.fixture == &fixture; });
    if (it == ahead.end())
        return false;
    const auto started = std::chrono::steady_clock::now();
    std::unique_ptr<RunningMatch> played = std::move(it->played);
    if (!played) {
        // The tactics are noted before playing, so if the match throws, the entry is still listed
        // and can be restored.
        NoteTactics(*it);
        played = PlayParkedMatch(it->args, it->seeds);
    }
    const auto r = ApplyParkedMatch(std::move(played));
    // Erased once applied: a later clean-up must not undo the tactics of a finished match.
    ahead.erase(it);
    std::copy(r.begin(), r.end(), result.begin());
    CountMatchTime(1, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return true;
}

void ForgetMatchesPlayedAhead() { DropMatchesAhead(); }
