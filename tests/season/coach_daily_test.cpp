/*
 * Checks the daily coach round, which ages coaches, dismisses those under too much pressure and
 * sends scouts to coming games, and then the daily step of a player's injury list. The tests set
 * the shared current year and day themselves, run the round and read the result from the coaches,
 * from each fixture's scouting list or from the news. Moving the date is the test's job, so
 * repeated calls without it are repeated rounds on the same day.
 */
#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/coach.h"
#include "world/records/news.h"
#include "season_world.h"
#include "world/records/game_state.h"

#include <algorithm>
#include <vector>

namespace {
class CoachDailyTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(2);
        club = Club(20, league, "Gannets");
        rival = Club(21, league, "Herons");
        // A coach is at risk once his security drops below minus twice this, here -16.
        club->patience = 8;
        currentYear = 2021;
        currentDay = 10;
    }

    // A clubless coach whose birthday and age are all the round can change.
    TCoach *Unattached(int birthdate)
    {
        TCoach *c = Coach(nullptr, 0);
        c->birthdate = birthdate;
        c->age = 40;
        c->human = 1;  // a human coach only ages: no draws
        return c;
    }

    // A scout needs both the post and a league to cover; with only one of them he is sent nowhere.
    TCoach *ScoutOf(TTeam *t)
    {
        TCoach *s = Coach(t, 8);
        s->SetScoutLeague(league);
        return s;
    }

    static TFixture *Game(int leagueId, int year, int day, int deleted = 0)
    {
        TFixture *f = TFixture::New();
        f->league = leagueId;
        // The week field holds a day of the year, which is what the round measures the current day
        // against.
        f->year = year;
        f->week = day;
        f->isDeleted = deleted;
        return f;
    }

    // The search doesn't stop at the end of the year, so a caller starting in the last days must
    // check the result.
    static int FirstTuesdayFrom(int year, int day)
    {
        while (GetWeekday(year, day) != Tuesday)
            ++day;
        return day;
    }

    static bool Attends(const TFixture *f, const TCoach *c)
    {
        return std::find(f->scouting.begin(), f->scouting.end(), c) != f->scouting.end();
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
    TTeam *rival = nullptr;
};

TEST_F(CoachDailyTest, EveryCoachAgesOnceAYearOnHisCalendarDate)
{
    // 59 and 60 lie on either side of the leap day, and 365 is reached in a leap year only on day
    // 366.
    const std::vector<int> birthdates = {1, 59, 60, 61, 100, 365};
    for (int year : {2020, 2021}) {
        // The list is made anew for each year: the coaches from 2020 stay in the world and age
        // again in 2021, but only the new ones are checked.
        std::vector<TCoach *> coaches;
        for (int b : birthdates)
            coaches.push_back(Unattached(b));
        currentYear = year;
        for (currentDay = 1; currentDay <= DaysInYear(year); ++currentDay)
            TCoach::PerformDailyUpdates();
        for (TCoach *c : coaches)
            EXPECT_EQ(c->age, 41) << "born on day " << c->birthdate << " in " << year;
    }
}

TEST_F(CoachDailyTest, LeapYearMovesBirthdaysAfterFebruaryByOneDay)
{
    struct Case {
        int year, day, birthdate;
        bool ages;
    };
    // Birthdates count days of a 365-day year. In 2020 those up to 59 keep their day and later
    // ones move on by one, so 60 is met on day 61 and 100 on day 101; day 60 itself is 29 February
    // and nobody's birthday.
    const std::vector<Case> cases = {
        {2021, 100, 100, true}, {2020, 100, 100, false}, {2020, 101, 100, true},
        {2020, 59, 59, true},   {2020, 60, 60, false},   {2020, 61, 60, true},
        {2020, 366, 365, true}, {2100, 100, 100, true},  // no shift in a century year
    };
    for (const Case &k : cases) {
        TCoach *c = Unattached(k.birthdate);
        currentYear = k.year;
        currentDay = k.day;
        TCoach::PerformDailyUpdates();
        EXPECT_EQ(c->age, k.ages ? 41 : 40) << k.year << " day " << k.day << " born " << k.birthdate;
        c->Destroy();
    }
}

TEST_F(CoachDailyTest, CoachBelowTwiceThePatienceIsFiredSoonerOrLater)
{
    TCoach *safe = Coach(club, 1);
    safe->security = -16;  // exactly at the limit
    TCoach *doomed = Coach(rival, 3);
    rival->patience = 8;
    doomed->security = -17;
    // The dismissal depends on a draw, so the round is repeated until he goes, sixty times at
    // most. The coach at the limit sits through the same rounds and must survive them all.
    for (int day = 0; day < 60 && doomed->team; ++day)
        TCoach::PerformDailyUpdates();
    EXPECT_EQ(doomed->team, nullptr);
    EXPECT_EQ(doomed->employedas, 0);
    EXPECT_EQ(doomed->avoidteam, rival->id);
    EXPECT_EQ(doomed->reputation, -2);  // fired, not let go
    EXPECT_EQ(safe->team, club);
    EXPECT_EQ(club->headcoach, safe);
}

TEST_F(CoachDailyTest, CoachesNotUnderPressureDrawNothing)
{
    Coach(club, 1)->security = 5;
    Coach(nullptr, 0)->security = -100;  // no club, no patience to run out
    // Seeding comes after the coaches are made, so only the round can move the stream. A single
    // draw inside it would leave the next number different from the first one after a fresh seed.
    SeedRand(77);
    TCoach::PerformDailyUpdates();
    const int next = Rand(1, 1000000);
    SeedRand(77);
    EXPECT_EQ(next, Rand(1, 1000000));
}

TEST_F(CoachDailyTest, TuesdayScoutsTakeOneGameADayOfTheComingWeek)
{
    currentYear = 2021;
    currentDay = FirstTuesdayFrom(2021, 100);
    const int d = currentDay;
    TCoach *scout = ScoutOf(club);
    TCoach *mate = ScoutOf(club);
    mate->SetScoutLeague(nullptr);  // placed by hand below, not by the round
    TCoach *other = ScoutOf(rival);

    // From Tuesday d the scouts look at d + 1 to d + 6, so a game today or on d + 7 is out of
    // reach. The others vary one thing each: deleted, another league, or the right day number in
    // the wrong year.
    TFixture *today = Game(2, 2021, d);
    TFixture *firstOfDay1 = Game(2, 2021, d + 1);
    TFixture *secondOfDay1 = Game(2, 2021, d + 1);
    TFixture *deleted = Game(2, 2021, d + 2, 1);
    TFixture *otherLeague = Game(3, 2021, d + 2);
    // Two games fall on this day. The scout's club mate is already at the first, so he passes to
    // the second, while the rival's scout still takes the first.
    TFixture *covered = Game(2, 2021, d + 3);
    covered->scouting.push_back(mate);
    TFixture *freeOfDay3 = Game(2, 2021, d + 3);
    TFixture *lastDay = Game(2, 2021, d + 6);
    TFixture *tooLate = Game(2, 2021, d + 7);
    TFixture *lastYear = Game(2, 2020, d + 2);

    TCoach::PerformDailyUpdates();

    EXPECT_TRUE(Attends(firstOfDay1, scout));
    EXPECT_FALSE(Attends(secondOfDay1, scout));  // one game a day
    EXPECT_FALSE(Attends(covered, scout));       // his club is already there
    EXPECT_TRUE(Attends(freeOfDay3, scout));
    EXPECT_TRUE(Attends(lastDay, scout));
    for (TFixture *f : {today, deleted, otherLeague, tooLate, lastYear})
        EXPECT_FALSE(Attends(f, scout));
    EXPECT_TRUE(Attends(firstOfDay1, other));  // another club's scout may join
    EXPECT_TRUE(Attends(covered, other));
    EXPECT_EQ(covered->scouting.size(), 2u);
    EXPECT_EQ(firstOfDay1->scouting.size(), 2u);

    // A second round the same day adds nobody twice.
    TCoach::PerformDailyUpdates();
    EXPECT_EQ(firstOfDay1->scouting.size(), 2u);
    EXPECT_EQ(lastDay->scouting.size(), 2u);
}

TEST_F(CoachDailyTest, ScoutsStayHomeOnOtherDaysAndWithoutALeague)
{
    currentDay = FirstTuesdayFrom(2021, 100);
    TCoach *idle = Coach(club, 8);  // no league to cover
    TCoach *coach = Coach(club, 3);
    coach->SetScoutLeague(league);  // not a scout
    TFixture *f = Game(2, 2021, currentDay + 1);
    TCoach *scout = ScoutOf(rival);
    ++currentDay;  // Wednesday
    TCoach::PerformDailyUpdates();
    EXPECT_TRUE(f->scouting.empty());
    --currentDay;
    TCoach::PerformDailyUpdates();
    // Comparing the whole list also rules out the coach who has a league but not the scout's post.
    EXPECT_EQ(f->scouting, std::vector<TCoach *>{scout});
    EXPECT_FALSE(Attends(f, idle));
}

TEST_F(CoachDailyTest, TheWeekAheadRunsOverTheYearEnd)
{
    currentYear = 2020;
    currentDay = FirstTuesdayFrom(2020, 362);
    ASSERT_LE(currentDay, 366);
    TCoach *scout = ScoutOf(club);
    // The assertion above keeps Tuesday between 362 and 366, so 2 January is 6 to 2 days ahead and
    // inside the window.
    const int aheadToNewYearDay2 = DaysInYear(2020) - currentDay + 2;
    TFixture *early = Game(2, 2021, 2);
    TCoach::PerformDailyUpdates();
    EXPECT_EQ(Attends(early, scout), aheadToNewYearDay2 <= 6);
    // Its day number is just one above today's, but the game is 366 days away, so comparing day
    // numbers without the year would wrongly send him.
    TFixture *sameWeekNumber = Game(2, 2021, currentDay + 1);  // a year away
    TCoach::PerformDailyUpdates();
    EXPECT_FALSE(Attends(sameWeekNumber, scout));
}

// Steps one player directly, without the coach round, and follows the message through the news
// list and the globals that stop the advance.
class InjuryListNewsTest : public SeasonWorld {};

TEST_F(InjuryListNewsTest, HumanCoachGetsThePopUpWhenHisPlayerMayComeOff)
{
    TLeague *l = League(2);
    TTeam *human = Club(20, l, "Gannets");
    human->usercontrolled = 1;
    TCoach *boss = Coach(human, 1);
    TPlayer *p = Player(human, 1, 50);
    p->firstname = "Sam";
    p->lastname = "Reed";
    // Two steps remain: the first passes in silence and the second brings the news, leaving -1 to
    // mark that the user has been told.
    p->injurylist = 2;
    currentYear = 2021;
    currentDay = 50;
    // Set well past day 50, so that the pop-up pulling it back to today can be seen.
    simtodate = 90;

    p->DailyInjuryListStep();
    EXPECT_EQ(TNews::list.Count(), 0u);
    EXPECT_EQ(simtodate, 90);

    p->DailyInjuryListStep();
    ASSERT_EQ(TNews::list.Count(), 1u);
    const TNews *n = TNews::list.Front();
    EXPECT_EQ(n->news, "Reed eligible to come off long-term injury list");
    EXPECT_EQ(n->body, "Sam Reed is now eligible to come off the long-term injury list. If his is  still injured, "
                       "you can leave them listed until they are ready to return.");
    EXPECT_EQ(n->league, -1);
    EXPECT_EQ(n->team, -1);
    EXPECT_EQ(n->team2, -1);
    EXPECT_EQ(n->usermsg, boss->id);
    EXPECT_EQ(n->day, 50);
    EXPECT_EQ(activeUserTeam, human);  // popped up: the advance stops after today
    EXPECT_EQ(simtodate, 50);
    EXPECT_EQ(p->injurylist, -1);

    p->DailyInjuryListStep();  // stays listed until the user acts; told once
    EXPECT_EQ(TNews::list.Count(), 1u);
    EXPECT_EQ(p->injurylist, -1);
}

TEST_F(InjuryListNewsTest, ComputerClubsAreNeverTold)
{
    TLeague *l = League(2);
    TTeam *computer = Club(20, l);
    // The club has a head coach who could receive a message, so the silence comes from its not
    // being user controlled.
    Coach(computer, 1);
    TPlayer *p = Player(computer, 1, 50);
    p->injurylist = 1;
    p->injury = 0;
    p->DailyInjuryListStep();
    EXPECT_EQ(TNews::list.Count(), 0u);
    // With the injury healed the countdown ends at 0, not at the -1 that waits for a user.
    EXPECT_EQ(p->injurylist, 0);
}
}  // namespace
