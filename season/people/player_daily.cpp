// The daily pass over every player: birthdays, projections, contract
// decisions, family, training, the weekly reset and the healing of injuries.
#include <algorithm>
#include <utility>
#include <vector>

#include "common/random.h"
#include "world/records/dates.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/player_order.h"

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

// Asks for the memory the day's step reads first of a player (each field
// named here sits in another part of the record).
void Prefetch(const TPlayer *p)
{
    __builtin_prefetch(&p->birthdate);
    __builtin_prefetch(&p->contractdecision);
    __builtin_prefetch(&p->team);
    __builtin_prefetch(&p->fatigue);
    __builtin_prefetch(&p->canbepregnant);
}
}  // namespace

void TPlayer::UpdateAge()
{
    ++age;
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
    const int weekday = GetWeekday(currentYear, currentDay);
    const int birthday = BirthdayOfToday();
    const bool projections = currentDay % 30 == 0;
    // In a large world most of the pass is spent waiting for each player's
    // memory (the registry's order jumps all over it). The pass follows the
    // registry's links as ever, but asks for the memory of the players some
    // places ahead in the order as remembered (only reads: a remembered order
    // gone stale, or a player taken out meanwhile, costs a wasted request).
    // Without one, the order met is remembered for the next day.
    constexpr size_t kAhead = 12;
    const PlayerOrderStamp start = PlayerOrderNow();
    const std::vector<TPlayer *> *known = KnownPlayerOrder();
    std::vector<TPlayer *> seen;
    if (!known)
        seen.reserve(list.Count());
    size_t i = 0;
    for (TPlayer *p : list) {
        if (known) {
            if (i + kAhead < known->size()) {
                const TPlayer *next = (*known)[i + kAhead];
                PrefetchPlayerLink(next);
                Prefetch(next);
            }
            ++i;
        } else {
            seen.push_back(p);
        }
        if (p->birthdate == birthday) {
            p->UpdateAge();
            p->UpdateWorkEthic();
        }
        if (projections)
            p->GetFutureSkillEstimate();
        p->ContractDecisionStep();
        p->UpdatePregnancy();
        p->DoTraining(weekday);
        p->CheckForContractOffers();
        p->CheckForContractRenewal();
        if (weekday == Monday) {
            p->ResetWeeklyTrainingIndicator();
            p->UpdateTraining();
        } else if (weekday == Tuesday) {
            p->UpdateSkill();
        }
        p->HealInjury();
        if (p->injurylist > 0 || p->injurylist == -1)
            p->DailyInjuryListStep();
    }
    if (!known && PlayerOrderNow() == start)
        LearnPlayerOrder(std::move(seen), start);
}
