// The staff's daily round: birthdays, the axe for a coach under pressure, and
// on Tuesdays the scouts pick the games of the coming week they will watch.
#include "common/random.h"
#include "world/records/codes.h"
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <algorithm>

namespace {
using CoachRole::kScout;
enum { kFiredByClub = 1 };

// Birthdates count a 365-day year; in a leap year the days after 29 February
// are moved back one so every birthday keeps its calendar date. The leap day
// itself is nobody's birthday: otherwise a coach born on 1 March would age
// twice in one year.
bool IsBirthday(const TCoach &c, int year, int day)
{
    const bool leap = year % 4 == 0 && year % 100 != 0;
    if (leap && day == 60)
        return false;
    if (leap && day > 60)
        --day;
    return day == c.birthdate;
}

// Days from today to the fixture, counting a fixture dated next year across
// the year end.
int DaysAhead(const TFixture &f)
{
    if (f.year == currentYear)
        return f.week - currentDay;
    if (f.year == currentYear + 1)
        return DaysInYear(currentYear) - currentDay + f.week;
    return f.year < currentYear ? -1 : 1000;
}

bool ClubAlreadyThere(const TFixture &f, const TCoach &scout)
{
    return std::any_of(f.scouting.begin(), f.scouting.end(),
                       [&](const TCoach *s) { return s == &scout || (s->team && s->team == scout.team); });
}

void SendScout(TCoach &scout)
{
    const int leagueId = scout.scoutleague->id;
    unsigned joinedDays = 0;  // bit n: a game n days ahead taken
    for (TFixture *f : TFixture::list) {
        if (f->isDeleted == 1 || f->league != leagueId)
            continue;
        const int ahead = DaysAhead(*f);
        if (ahead < 1 || ahead > 6 || (joinedDays >> ahead & 1u) != 0)
            continue;
        if (ClubAlreadyThere(*f, scout))
            continue;
        f->scouting.push_back(&scout);
        joinedDays |= 1u << ahead;  // one game a day
    }
}
}  // namespace

void TCoach::PerformDailyUpdates()
{
    const bool tuesday = GetWeekday(currentYear, currentDay) == Tuesday;
    for (TCoach *c : TCoach::list) {
        if (IsBirthday(*c, currentYear, currentDay))
            c->UpdateAge();
        if (c->team && c->security < -2 * c->team->patience && Rand(1, 5) == 1)
            c->Fire(kFiredByClub);
        if (tuesday && c->employedas == kScout && c->scoutleague)
            SendScout(*c);
    }
}
