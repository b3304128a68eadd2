// A player's day: training limits, healing, birthdays, family and the
// computer's training choices, with fixed draws.
#include "season_world.h"

#include "common/random.h"
#include "world/records/child.h"
#include "world/records/fixture.h"
#include "world/records/stadium.h"
#include "world/records/game_state.h"
#include "world/records/news.h"
#include "world/records/player_log.h"

namespace {
// Gives each test a club with one healthy player aged 24, three years before his peak, in
// mid-season on day 100 of 2021. Tests change just the values they are about.
class PlayerDayTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(1);
        league->seasonstatus = 2;
        club = Club(10, league, "Ravens");
        player = Player(club, 3, 60);
        player->age = 24;
        player->peak = 27;
        player->workethic = 10;
        player->durability.fill(5);
        currentYear = 2021;
        currentDay = 100;
    }
    void TearDown() override
    {
        // A test may leave scripted draws unused; they would otherwise be served to the next test.
        ClearRandScripts();
        SeasonWorld::TearDown();
    }
    TLeague *league = nullptr;
    TTeam *club = nullptr;
    TPlayer *player = nullptr;
};

TEST_F(PlayerDayTest, FitnessWorkoutStopsAtOneHundred)
{
    player->fitness = 100;
    player->naturalskill = 99;
    // The fitness draw passes, the skill draw fails.
    ScriptRand({1, 1000});
    player->IndividualTrainingFitness(200);
    EXPECT_EQ(player->fitness, 100);
    // One point below the limit the same passing draw may add just that point, whatever the
    // workout would give.
    player->fitness = 99;
    ScriptRand({1, 1000});
    player->IndividualTrainingFitness(200);
    EXPECT_EQ(player->fitness, 100);
}

TEST_F(PlayerDayTest, ComputerTrainingChoiceForAYoungColt)
{
    player->age = 19;
    player->role = 9;
    player->fitness = 95;
    player->skill = 40;
    player->naturalskill = 60;
    player->fatigue = 90;
    player->UpdateTraining();
    EXPECT_EQ(player->trainingfocus, 7);
    EXPECT_EQ(player->trainingintensity, 3);
    // A higher fatigue value means a fresher player: 90 allowed intensity 3, while 84 drops him to
    // 1.
    player->fatigue = 84;
    player->UpdateTraining();
    EXPECT_EQ(player->trainingintensity, 1);
    club->usercontrolled = 1;
    // A focus the computer would not pick here, so any interference with the user's choice would
    // show.
    player->trainingfocus = 6;
    player->UpdateTraining();
    EXPECT_EQ(player->trainingfocus, 6) << "a human club trains its own players";
}

TEST_F(PlayerDayTest, InjuryCountsDownAndRecoversOnTheDurabilityDraw)
{
    player->injury = 3;
    player->injurytype = "Hamstring";
    player->HealInjury();
    EXPECT_EQ(player->injury, 2);
    // The count goes down daily only until 1. From there each day needs a lucky draw, and the
    // injury stays at 1 until one comes.
    player->injury = 1;
    ScriptRand({200});  // 200 + 40 of durability: not yet
    player->HealInjury();
    EXPECT_EQ(player->injury, 1);
    ScriptRand({159});  // 159 + 40 = 199: recovered
    player->HealInjury();
    EXPECT_EQ(player->injury, 0);
    EXPECT_EQ(player->injurytype, "");
    EXPECT_EQ(TPlayerLog::list.Back()->news, "Returns from injury.");
    player->injury = 3;
    // Suspensions share the injury fields, and the type text alone keeps them from healing here.
    player->injurytype = "Suspension";
    for (int i = 0; i < 5; ++i)
        player->HealInjury();
    EXPECT_EQ(player->injury, 3) << "a suspension is not healed";
}

TEST_F(PlayerDayTest, LongInjuriesHealOverTheDailyPass)
{
    player->injury = 30;
    player->injurytype = "Knee";
    // 29 days bring the count from 30 to 1; the rest of the 60 leaves about a month for the
    // recovery draw to succeed.
    for (int d = 0; d < 60 && player->injury > 0; ++d) {
        TPlayer::PerformDailyUpdates();
        currentDay++;
    }
    EXPECT_EQ(player->injury, 0);
}

TEST_F(PlayerDayTest, OneBirthdayAYearAlsoInALeapYear)
{
    struct Case {
        int year, birthdate, ageingDay;
    };
    // Birthdates count days of an ordinary year, where 60 is 1 March. In a leap year days from
    // there on come one later, so 60 is kept on day 61 and 100 on day 101, while 59, 28 February,
    // does not move.
    for (const Case &c : {Case{2020, 100, 101}, Case{2020, 60, 61}, Case{2021, 60, 60}, Case{2020, 59, 59}}) {
        player->birthdate = c.birthdate;
        player->age = 24;
        currentYear = c.year;
        int birthdays = 0;
        // The loop moves the global day itself and covers the whole year, so a birthday missed or
        // kept twice is caught as well as one on the wrong day.
        for (currentDay = 1; currentDay <= (c.year % 4 == 0 ? 366 : 365); ++currentDay) {
            const int before = player->age;
            TPlayer::PerformDailyUpdates();
            if (player->age != before) {
                ++birthdays;
                EXPECT_EQ(currentDay, c.ageingDay) << c.year << " " << c.birthdate;
            }
        }
        EXPECT_EQ(birthdays, 1) << c.year << " " << c.birthdate;
    }
}

TEST_F(PlayerDayTest, PregnancyGivesLeaveToAMotherAndAChildToBothParents)
{
    for (int gender : {1, 0}) {
        // The player is used for both passes, so children and news of the first must go before the
        // second is counted.
        TChild::ClearItems();
        TNews::ClearItems();
        player->gender = gender;
        player->injury = 0;
        player->injurytype.clear();
        player->canbepregnant = 1;
        player->desiredchildren = 1;
        ScriptRand({1, 250});  // the pregnancy starts, 250 days long
        player->UpdatePregnancy();
        // The call that starts the pregnancy also counts its first day, leaving 249 of 250. The
        // wish for a child is used up now, not at the birth.
        EXPECT_EQ(player->pregnant, 249);
        EXPECT_EQ(player->desiredchildren, 0);
        int leaveDay = -1;
        for (int day = 1; player->pregnant > 0; ++day) {
            player->UpdatePregnancy();
            // Keeps the first day on which leave shows; -1 at the end means there was none.
            if (player->injurytype == "Pregnancy" && leaveDay < 0)
                leaveDay = day;
        }
        EXPECT_EQ(TChild::list.Count(), 1u);
        EXPECT_EQ(TChild::list.Front()->parent, player);
        EXPECT_EQ(TChild::list.Front()->age, 0);
        if (gender == 1) {
            // Leave starts when 210 days remain, which is 249 - 210 = 39 updates after the first.
            EXPECT_EQ(leaveDay, 249 - 210);
            EXPECT_EQ(player->injury, 224);
            EXPECT_EQ(TNews::list.Front()->news, player->lastname + " announces pregnancy");
        } else {
            EXPECT_EQ(leaveDay, -1);
            EXPECT_EQ(TNews::list.Count(), 0u);
        }
        // No wish is left, so a further update must not start another pregnancy.
        player->UpdatePregnancy();
        EXPECT_EQ(TChild::list.Count(), 1u) << "one child for one wished";
    }
}

TEST_F(PlayerDayTest, SundayGameShapesTheTrainingWeek)
{
    TStadium *ground = TStadium::New();
    // The club plays away, on a ground outside its own state.
    ground->state = "WA";
    ground->generic = 0;
    club->state = "VIC";
    TTeam *opponent = Club(11, league, "Hawks");
    TFixture *f = TFixture::New();
    f->year = 2021;
    // Day 94 of 2021 is a Sunday: the week planned that day has its game.
    currentDay = 94;
    // The fixture's week holds a day number, here the same day as currentDay, and that is how the
    // planner finds the game.
    f->week = 94;
    f->hometeam = opponent;
    f->awayteam = club;
    f->stadiumfield = ground;
    club->SetTrainingSchedule();
    // The first entry is Sunday, the game day, and gets 0; the days after it return to the
    // ordinary 4, with 3 and 2 closing the week.
    EXPECT_EQ(club->trainingschedule, (std::array<int, 7>{0, 4, 4, 4, 4, 3, 2}));
    // A deleted fixture stays in the list but no longer counts, so the plan falls back to a week
    // without a game.
    f->isDeleted = 1;
    club->SetTrainingSchedule();
    EXPECT_EQ(club->trainingschedule, (std::array<int, 7>{4, 4, 4, 4, 4, 4, 4}));
}
}  // namespace

namespace {
// The attributes idleness wears down, summed.
long long Attributes(TPlayer &p)
{
    long long sum = 0;
    // Attribute numbers start at 1, and Attribute returns a pointer to the value itself, which the
    // last test also uses to set it.
    for (int i = 1; i <= 17; ++i)
        sum += *p.Attribute(i);
    return sum;
}

// Days of training without a club, the points he loses.
long long IdleLoss(TPlayer &p, int days)
{
    const long long before = Attributes(p);
    // The argument runs through the days of the week, 0 to 6, again and again.
    for (int d = 0; d < days; ++d)
        p.DoTraining(d % 7);
    return before - Attributes(p);
}

TEST_F(PlayerDayTest, AYoungsterWithoutAClubWearsNoFasterThanAtHisPeak)
{
    struct Case {
        int age, peak;
        long long most;
    };
    // 1,000 idle days at work ethic 5: about one day in twenty at the peak
    // or before it, fewer past it; a youngster never lost a point daily.
    for (const Case c : {Case{17, 30, 120}, Case{27, 27, 120}, Case{33, 27, 60}}) {
        // Null as the club makes him a free player, the case in which idleness wears him down.
        TPlayer *idle = Player(nullptr, 3, 60);
        idle->age = c.age;
        idle->peak = c.peak;
        idle->workethic = 5;
        // All 17 attributes start equal, 1,020 points in total, so the loss depends on age and not
        // on the mix of skills.
        for (int i = 1; i <= 17; ++i)
            *idle->Attribute(i) = 60;
        // The same seed for each case, so the cases differ in age and peak, not in luck.
        SeedRand(11);
        const long long lost = IdleLoss(*idle, 1000);
        EXPECT_GT(lost, 0) << "age " << c.age;
        // One day in twenty is about 50 of 1,000, so a limit of 120 leaves room for chance, while
        // losing a point every day would cost about 1,000 and fail clearly.
        EXPECT_LE(lost, c.most) << "age " << c.age;
    }
}
}  // namespace
