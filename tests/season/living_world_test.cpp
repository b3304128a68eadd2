// The tiny world over several seasons stays alive and in balance: full
// sides, senior coaches, injuries that heal, one birthday a year, no list
// that grows without bound, and every player's club, league and status in
// step with the club lists.
#include "season_world_support.h"

#include <algorithm>
#include <map>
#include <set>

#include "career/world_figures.h"
#include "season/calendar/headless_run.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/player.h"

namespace {
constexpr int kRetired = 3;
constexpr int kSeasons = 4;

class LivingWorldTest : public SeasonWorldTest {};

int Fielded(const TTeam &club)
{
    return static_cast<int>(std::count_if(club.selection.begin(), club.selection.end(),
                                          [](const TPlayer *p) { return p != nullptr; }));
}


TEST_F(LivingWorldTest, SeveralSeasonsKeepTheWorldInBalance)
{
    StartNewGame(0);
    HeadlessRun run;
    std::map<int, int> ageAtStart;
    for (const TPlayer *p : TPlayer::list)
        ageAtStart[p->id] = p->age;
    const int startYear = currentYear;
    int initialLargest = 0;
    for (const TTeam *t : TTeam::list)
        initialLargest = std::max(initialLargest, t->players);

    std::vector<int> injuredAtYearEnd;
    long long clubDays = 0, clubDaysWithCoach = 0;
    int shortSides = 0, sidesNamed = 0;
    for (int day = 0; currentYear < startYear + kSeasons; ++day) {
        const int day0 = currentDay, year0 = currentYear;
        ASSERT_TRUE(run.AdvanceOneDay());
        std::set<int> playedToday;
        for (const TFixture *f : TFixture::list)
            if (f->year == year0 && f->week == day0 && f->finished) {
                playedToday.insert(f->home);
                playedToday.insert(f->away);
            }
        for (const TTeam *t : TTeam::list) {
            if (!t->league)
                continue;
            ++clubDays;
            clubDaysWithCoach += t->headcoach != nullptr;
            // A side named for a game is full but for at most one slot (the
            // tiny world's lists of 24 cannot always cover two injuries; the
            // match plays a side of 21 as it is).
            // The feeder league's lists are raided by the senior drafts and
            // thinned at its contract reset, as the draft rules have it; its
            // sides may run short. The senior league's must not.
            // Between games a side keeps the holes its departed players left
            // until the club names it again: look at it on match days.
            if (t->league->level == 1 && playedToday.count(t->id) && Fielded(*t) > 0) {
                ++sidesNamed;
                if (Fielded(*t) < t->league->playersonfield + 3) {
                    ++shortSides;
                    ADD_FAILURE() << t->name << " names " << Fielded(*t) << " on day " << currentDay << " of "
                                  << currentYear << " with " << t->players << " players";
                }
            }
        }
        if (currentDay == 1) {
            const WorldFigures f = MeasureWorld();
            EXPECT_EQ(f.linkFaults, 0) << "year " << currentYear;
            EXPECT_LE(f.oldestActive, 40) << "year " << currentYear;
            for (const TTeam *t : TTeam::list) {
                const TLeague *L = t->league;
                if (!L || L->level != 1)
                    continue;
                EXPECT_GE(t->players, 22) << t->name << ", year " << currentYear;
                // A full list still drafts with its first two national picks;
                // the excess goes at the next contract reset.
                EXPECT_LE(t->players, std::max(initialLargest, L->playersonteam + L->maxrookies) + 6)
                    << t->name << ", year " << currentYear;
            }
            injuredAtYearEnd.push_back(f.injuredAtClubs);
        }
    }
    EXPECT_GT(sidesNamed, 0);
    EXPECT_EQ(shortSides, 0);
    // A senior coach most of the year.
    EXPECT_GT(clubDaysWithCoach * 100, clubDays * 90);
    // Injuries heal: the injured never pile up season on season.
    ASSERT_EQ(injuredAtYearEnd.size(), static_cast<size_t>(kSeasons));
    for (int injured : injuredAtYearEnd)
        EXPECT_LE(injured, injuredAtYearEnd.front() + 10);
    // One birthday a year: everyone present at the start is kSeasons older.
    for (const TPlayer *p : TPlayer::list) {
        const auto it = ageAtStart.find(p->id);
        if (it != ageAtStart.end() && p->birthdate >= 1 && p->birthdate <= 365) {
            EXPECT_EQ(p->age, it->second + kSeasons) << p->firstname << " " << p->lastname;
        }
    }
    // Retired players have left every list and selection.
    for (const TTeam *t : TTeam::list)
        for (const TPlayer *p : t->selection) {
            if (p) {
                EXPECT_NE(p->status, kRetired);
            }
        }
}
}  // namespace
