// The daily pass over every player: birthdays, projections, contract
// decisions, family, training, the weekly reset and the healing of injuries.
#include <algorithm>
#include <utility>
#include <vector>

#include "common/parallel_jobs.h"
#include "common/random.h"
#include "season/people/idle_training.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/player_order.h"
#include "world/newgame/value_bounds.h"

namespace {
constexpr int kOldestParent = 40;
constexpr int kOldestMother = 38;

bool Suspended(const TPlayer &p) { return p.injurytype == "Suspension"; }

// Birthdays are days of a 365-day year: in a leap year the days after
// 29 February move back one. 29 February itself is nobody's birthday, or a
// player born on 1 March would age on both days.
int BirthdayOfToday()
{
    const bool leap = IsLeapYear(currentYear);
    if (leap && currentDay == 60)
        return -1;
    return leap && currentDay > 60 ? currentDay - 1 : currentDay;
}

struct Today {
    int weekday = 0;
    int birthday = 0;
    bool projections = false;
};

// One player's day, step by step.
void DayOf(TPlayer *p, const Today &t)
{
    if (p->birthdate == t.birthday) {
        p->UpdateAge();
        p->UpdateWorkEthic();
    }
    if (t.projections)
        p->GetFutureSkillEstimate();
    p->ContractDecisionStep();
    p->UpdatePregnancy();
    p->DoTraining(t.weekday);
    p->CheckForContractOffers();
    p->CheckForContractRenewal();
    if (t.weekday == Monday) {
        p->ResetWeeklyTrainingIndicator();
        p->UpdateTraining();
    } else if (t.weekday == Tuesday) {
        p->UpdateSkill();
    }
    p->HealInjury();
    if (p->injurylist > 0 || p->injurylist == -1)
        p->DailyInjuryListStep();
}

// A day on which every step but his idle training does nothing for him: no
// club, no birthday, no decision due, no pregnancy begun or under way, no
// injury, not on the injury list, no clubs' interest to answer.
bool IdleToday(const TPlayer &p, const Today &t)
{
    return !p.team && p.birthdate != t.birthday && p.contractdecision <= 0 && p.pregnant < 1 &&
           !(p.canbepregnant > 0 && p.desiredchildren > 0 && p.pregnant == 0) && p.injury <= 0 &&
           !(p.injurylist > 0 || p.injurylist == -1) && (p.interestedteams.empty() || p.contractoffers != 0);
}

// An idle player's day after its draw: the same steps as DayOf in the same
// order, without those that do nothing for him; it draws nothing.
void IdleDayOf(TPlayer *p, const Today &t, int weakened)
{
    if (t.projections)
        p->GetFutureSkillEstimate();
    IdleTraining(*p, weakened);
    if (t.weekday == Monday) {
        p->ResetWeeklyTrainingIndicator();
        p->UpdateTraining();
    } else if (t.weekday == Tuesday) {
        p->UpdateSkill();
    }
}

// The players' day with the order known. In a large world most players are
// idle and the day's walk would be spent waiting for their memory, one player
// at a time. So the pass goes in three steps: which players are idle today
// and what their draw needs, read side by side on several threads; the walk
// in order, which draws for the idle from those few numbers and runs every
// other player's day in full; then the rest of the idle players' days, side
// by side again. No one's day reads or writes another idle player's record,
// so the world comes out as from the one walk. Should a day change the
// registry (a player made or taken out), the rest of the walk follows its
// links as ever.
void DayWithKnownOrder(const std::vector<TPlayer *> &order, const Today &t)
{
    struct Idle {
        IdleDecline decline;
        bool idle = false;
    };
    constexpr size_t kChunk = 2048;
    constexpr size_t kThreadsFrom = 4 * kChunk;  // smaller worlds stay on this thread
    const size_t n = order.size();
    const size_t chunks = (n + kChunk - 1) / kChunk;
    const size_t cores = static_cast<size_t>(UsableCores());
    const int threads = n < kThreadsFrom ? 1 : static_cast<int>(std::min(cores, chunks));
    const auto eachInChunk = [n](size_t chunk, auto f) {
        for (size_t i = chunk * kChunk; i < std::min(n, (chunk + 1) * kChunk); ++i)
            f(i);
    };

    std::vector<Idle> idle(n);
    RunJobs(chunks, threads, [&](size_t chunk) {
        eachInChunk(chunk, [&](size_t i) {
            if (IdleToday(*order[i], t))
                idle[i] = {IdleDeclineOf(*order[i]), true};
        });
    });

    std::vector<int> weakened(n, 0);
    const PlayerOrderStamp start = PlayerOrderNow();
    size_t walked = n;
    for (size_t i = 0; i < n; ++i) {
        if (idle[i].idle) {
            weakened[i] = DrawIdleDecline(idle[i].decline);
            continue;
        }
        DayOf(order[i], t);
        if (PlayerOrderNow() != start) {
            for (auto it = TPlayer::list.After(order[i]); it != TPlayer::list.end(); ++it)
                DayOf(*it, t);
            walked = i + 1;
            break;
        }
    }

    RunJobs(chunks, threads, [&](size_t chunk) {
        eachInChunk(chunk, [&](size_t i) {
            if (i < walked && idle[i].idle)
                IdleDayOf(order[i], t, weakened[i]);
        });
    });
}
}  // namespace

void TPlayer::UpdateAge()
{
    RaiseWithin(age, kSavedAge);
    if (canbepregnant == 0 && desiredchildren >= 1) {
        if (Rand(0, 100) < age - gender - 18)
            canbepregnant = 1;
        if (age > kOldestParent || (gender == 1 && age > kOldestMother))
            canbepregnant = 0;
    }
}

void TPlayer::UpdateWorkEthic() { workethic = std::clamp(workethic + Rand(-1, 1), 1, 15); }

void TPlayer::HealInjury()
{
    if (injury <= 0 || Suspended(*this))
        return;
    if (injury > 1) {
        --injury;
        return;
    }
    int total = Rand(0, 200);
    for (int d : durability)
        total += d;
    if (total > 199)
        return;  // not yet: he tries again tomorrow
    injury = 0;
    injurytype.clear();
    TPlayerLog::CreateLog(this, "Returns from injury.", GetDateString(currentYear, currentDay));
}

void TPlayer::PerformDailyUpdates()
{
    const Today today{GetWeekday(currentYear, currentDay), BirthdayOfToday(), currentDay % 30 == 0};
    if (const std::vector<TPlayer *> *known = KnownPlayerOrder()) {
        // A copy: a day may remember another order meanwhile.
        DayWithKnownOrder(std::vector<TPlayer *>(*known), today);
        return;
    }
    // Without it the walk follows the links, and the order met is
    // remembered for the next day.
    const PlayerOrderStamp start = PlayerOrderNow();
    std::vector<TPlayer *> seen;
    seen.reserve(list.Count());
    for (TPlayer *p : list) {
        seen.push_back(p);
        DayOf(p, today);
    }
    if (PlayerOrderNow() == start)
        LearnPlayerOrder(std::move(seen), start);
}
