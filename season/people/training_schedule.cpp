// A club's training week, rebuilt every Sunday: skill work, with the day
// before each game eased off, the game day a rest and a travel day before an
// interstate game.
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
enum { kRestOrGame = 0, kDayBefore = 2, kTravelDay = 3, kSkillDay = 4 };

// Days from today to the fixture, across the year end; -1 for a past year.
int DaysToFixture(const TFixture &f)
{
    if (f.year == currentYear)
        return f.week - currentDay;
    if (f.year == currentYear + 1)
        return DaysInYear(currentYear) - currentDay + f.week;
    return -1;
}

size_t DayIndex(int d) { return static_cast<size_t>(((d % 7) + 7) % 7); }
}  // namespace

void TTeam::SetTrainingSchedule()
{
    if (usercontrolled != 0 && aitraining != 1)
        trainingschedule = usertrainingschedule;
    else
        trainingschedule.fill(kSkillDay);
    for (const TFixture *f : TFixture::list) {
        if (f->isDeleted != 0 || (f->hometeam != this && f->awayteam != this))
            continue;
        const int ahead = DaysToFixture(*f);
        if (ahead < 0 || ahead > 6)
            continue;
        // The weekday the game is really played on.
        const int d = GetWeekday(f->year, f->week);
        trainingschedule[DayIndex(d - 1)] = kDayBefore;
        trainingschedule[DayIndex(d)] = kRestOrGame;
        const TStadium *ground = f->stadiumfield;
        if (ground && ground->generic == 0 && ground->state != state)
            trainingschedule[DayIndex(d - 2)] = kTravelDay;
    }
}
