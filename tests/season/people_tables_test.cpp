/*
 * Feeds small hand-written tables to the loaders for injuries, weather, articles and finals, then
 * checks what the game draws or builds from them; the last test covers the long-term injury list.
 * Tables are parsed from strings whose first row is a header, so no data files are needed. Random
 * results are predicted by seeding, making the expected draws, seeding again and calling the code,
 * which ties the tests to the order of its draws. The records live in static lists, so the program
 * state is reset around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/frontend.h"
#include "common/random.h"
#include "common/table.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/contract.h"
#include "world/records/injury.h"
#include "world/records/news.h"
#include "world/records/weather.h"
#include "world/newgame/data_folder.h"
#include "career/clear_all.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
// Starts each test from an empty program state and a data root without files, so that a LoadData
// call ends in its fatal error.
class PeopleTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetToProgramStart();
        SeedRand(3);
        // The folder is not meant to exist: tests that expect a load failure depend on nothing
        // being found there.
        SetDataRoot(std::filesystem::temp_directory_path().string() + "/kallendra-no-such-folder");
    }
    void TearDown() override
    {
        SetDataRoot("");
        ResetToProgramStart();
    }
    // Runs a loader and hands back the text of its fatal error. A loader that does not throw
    // yields "(no message)", which matches no expected text, so a missing failure is reported too.
    template <class F>
    static std::string FatalText(F &&load)
    {
        try {
            load();
        } catch (const FatalLoadError &e) {
            return e.what();
        }
        return "(no message)";
    }
};
}  // namespace

TEST_F(PeopleTablesTest, InjuryDrawWeighsFrequencyAndDurability)
{
    // Both injuries hit body part 6. The last two columns are the frequencies for the two groups
    // ReturnInjury tells apart by its second argument, and their sums are 10 + 20 = 30 and 5 + 0 =
    // 5.
    TInjury::LoadTable(ParseTable("h\nsprain\ts\t7\t14\t1\t1\t6\t10\t5\nbreak\tb\t40\t60\t1\t3\t6\t20\t0\n"));
    EXPECT_EQ(TInjury::bodypartcount[6], 2);
    EXPECT_EQ(TInjury::allinjuries, (std::array<int, 2>{30, 5}));
    TPlayer *man = TPlayer::New();
    man->durability.fill(3);
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Seeding twice with the same value makes ReturnInjury repeat the draw predicted here,
        // provided it is the first one it makes.
        SeedRand(seed);
        const int m = Rand(1, 36);  // 2 types x durability 3, plus 30
        SeedRand(seed);
        const auto chosen = TInjury::ReturnInjury(man, 0, 1);
        // Each type weighs its frequency plus the durability of its body part: sprain 10 + 3 = 13,
        // break 20 + 3 = 23, together 36. Draws 1 to 13 therefore give the sprain and 14 to 36 the
        // break.
        EXPECT_EQ(chosen[0], m <= 13 ? "sprain" : "break") << m;
    }
    const auto sprain = TInjury::ReturnInjury(man, 1, 1);
    EXPECT_FALSE(sprain[0].empty());  // a woman can still break through the durability term
    EXPECT_EQ(TInjury::list.Front()->id, 1);
    EXPECT_EQ(TInjury::list.Back()->id, 2);

    TInjury::LoadTable(ParseTable("h\nsprain\ts\t7\t14\t1\t1\t6\t10\t5\n"));
    EXPECT_EQ(TInjury::allinjuries, (std::array<int, 2>{10, 5}));  // rebuilt, not added
    EXPECT_EQ(TInjury::bodypartcount[6], 1);
}

TEST_F(PeopleTablesTest, InjuryRowsWithOddBodyPartsOrNoRowsAreHarmless)
{
    // Body parts 99 and -4 lie outside the durability table, yet both rows must still load and
    // leave something to draw.
    TInjury::LoadTable(ParseTable("h\nodd\to\t1\t2\t1\t1\t99\t5\t5\nneg\tn\t1\t2\t1\t1\t-4\t5\t5\n"));
    TPlayer *p = TPlayer::New();
    p->durability.fill(10);
    for (uint32_t seed = 1; seed < 20; ++seed) {
        SeedRand(seed);
        EXPECT_FALSE(TInjury::ReturnInjury(p, 0, 1)[0].empty());
    }
    TInjury::ClearItems();
    // With no injuries loaded there is nothing to draw from, and the caller gets five empty
    // strings instead of an error.
    EXPECT_EQ(TInjury::ReturnInjury(p, 0, 1), (std::array<std::string, 5>{}));
    EXPECT_EQ(FatalText([] { TInjury::LoadData(); }), "Could not load Injuries");
}

TEST_F(PeopleTablesTest, ForecastOnTheFirstDayOfSpringUsesSeasonZero)
{
    // The first season has mean 20, spread 5 and 30 for rain; the others all carry 40, 9 and 90,
    // so any share of them in the result would break the expected values.
    TWeather::LoadTable(ParseTable("h\n1\tMild\t20\t5\t30\t40\t9\t90\t40\t9\t90\t40\t9\t90\n"));
    EXPECT_EQ(TWeather::count, 1);
    currentDay = 264;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRand(seed);
        // The temperature is drawn before the weather, within 20 - 5 and 20 + 5. Swapping the two
        // draws in GenerateWeather would break this prediction.
        const int t = Rand(15, 25);
        const int r = Rand(0, 100);
        SeedRand(seed);
        TForecast *f = TForecast::GenerateWeather(TWeather::list.Front(), 2);
        EXPECT_EQ(f->temperature, t);
        // Low draws mean worse weather. With a rain figure of 30, a draw of 55 gives 0, 54 gives
        // 1, 29 gives 2 and 14 gives 3.
        const int expected = r >= 55 ? 0 : r >= 30 ? 1 : r >= 15 ? 2 : 3;
        EXPECT_EQ(f->weather, expected) << r;
        EXPECT_EQ(f->daysuntil, 2);
        EXPECT_EQ(f->location, 1);
    }
}

TEST_F(PeopleTablesTest, ForecastBlendsSeasonsAndSnowsWhenCold)
{
    // Season 3 is freezing and always stormy; season 0 has no spread.
    TWeather::LoadTable(ParseTable("h\n1\tCold\t13\t0\t0\t0\t0\t0\t0\t0\t0\t-1\t0\t100\n"));
    struct Case {
        int day, temperature;
    };
    // Day 262/263: season 3 alone. The last week of season 3 (d 358): 1/13 season 3, 12/13 season 0.
    for (const Case &c : {Case{262, -1}, Case{263, -1}, Case{264, 13}, Case{256, 12}}) {
        // No season has a spread, so the temperature is exact without a seed. Day 256 blends to (1
        // x -1 + 12 x 13) / 13 = 155 / 13, about 11.9, and must be rounded to 12, not cut to 11.
        currentDay = c.day;
        TForecast *f = TForecast::GenerateWeather(TWeather::list.Front(), 0);
        EXPECT_EQ(f->temperature, c.temperature) << c.day;
    }
    currentDay = 263;
    SeedRand(1);
    EXPECT_EQ(TForecast::GenerateWeather(TWeather::list.Front(), 0)->weather, 4);  // stormy below zero
    currentDay = -50;  // a day outside any year still gives a forecast
    // No value is checked; the call just has to return for a day that matches no season directly.
    TForecast::GenerateWeather(TWeather::list.Front(), 0);
}

TEST_F(PeopleTablesTest, DailyUpdateKeepsFourForecastsPerClimate)
{
    TWeather::LoadTable(ParseTable("h\n1\tA\t20\t5\t30\t20\t5\t30\t20\t5\t30\t20\t5\t30\n"
                                   "2\tB\t10\t2\t60\t10\t2\t60\t10\t2\t60\t10\t2\t60\n"));
    currentDay = 10;
    TForecast::InitializeWeather();
    TForecast::list.Front()->pitchcondition = 7;
    // A day passes: the forecasts move one day closer and the gap at the far end is filled, so
    // each climate again has exactly one forecast for each of days 0 to 3.
    TForecast::UpdateWeather();
    for (int location : {1, 2}) {
        std::vector<int> days;
        for (TForecast *f : TForecast::list)
            if (f->location == location)
                days.push_back(f->daysuntil);
        // Sorted because the order of forecasts in the shared list is not part of the rule.
        std::sort(days.begin(), days.end());
        EXPECT_EQ(days, (std::vector<int>{0, 1, 2, 3})) << location;
    }
    // An empty folder name leaves its two slashes side by side in the reported path.
    EXPECT_EQ(FatalText([] { TWeather::LoadData(""); }), "Could not load GameMedia/Data//Weather.csv");
    TWeather::ClearItems();
    // Without climates the result is null, so a caller has to be ready for that.
    EXPECT_EQ(TWeather::ReturnRandomWeather(), nullptr);
}

TEST_F(PeopleTablesTest, ArticlesFillEveryPlaceholder)
{
    // The rows cover the parsing rules: the kind " h " is trimmed and read in either case, kind Q
    // is used for neither text, and the "//" row ends the table, so the body after it is not
    // drawn.
    TArticle::LoadTable(ParseTable(
        "h\n"
        "NEWS_MATCH\t h \t%team1 beat %team2\n"
        "NEWS_MATCH\tB\t%team1 by %margin<br>%year %winnerscore-%loserscore %3qtrwinnerscore/%3qtrloserscore "
        "at %stadium; %hometeam v %awayteam %homescore %awayscore %nicknameteam1 %nicknameteam2\n"
        "NEWS_X\tB\t%leaguename %leagueabbr %playersonteam %coachfirstname %coachlastname %coachpronoun "
        "%coachcontract<p>%player1firstname %player1lastname %player1name %player1pronoun %ctrSalary %ctrYears "
        "%ctrPluralYears %unknown\n"
        "NEWS_X\tQ\tnever\n"
        "//\n"
        "NEWS_MATCH\tB\tafter the end\n"));
    currentYear = 2021;
    TTeam *home = TTeam::New();
    home->name = "Northside";
    home->nickname = "Bears";
    TTeam *away = TTeam::New();
    away->name = "Southport";
    TStadium *ground = TStadium::New();
    ground->name = "Big Oval";
    TFixture *f = TFixture::New();
    f->hometeam = home;
    f->awayteam = away;
    f->stadiumfield = ground;
    f->homescore = 95;
    f->awayscore = 80;
    // Three-quarter scores count 6 for a goal and 1 for a behind: home 10 x 6 + 5 = 65, away 11 x
    // 6 + 2 = 68. The winner of the match trails here, which shows that the figures follow the
    // final result.
    f->homegoals[2] = 10;
    f->homebehinds[2] = 5;
    f->awaygoals[2] = 11;
    f->awaybehinds[2] = 2;
    const auto match = TArticle::GetArticle("NEWS_MATCH", f, home, away, nullptr, nullptr, nullptr);
    EXPECT_EQ(match[0], "Northside beat Southport");
    // The away club has no nickname, so its name stands in, and the break tag becomes one carriage
    // return.
    EXPECT_EQ(match[1], "Northside by 15\r2021 95-80 65/68 at Big Oval; Northside v Southport 95 80 Bears Southport");

    f->awayscore = 95;  // a draw: the away side counts as the winner
    EXPECT_EQ(TArticle::GetArticle("NEWS_MATCH", f, home, away, nullptr, nullptr, nullptr)[1],
              "Northside by 0\r2021 95-95 68/65 at Big Oval; Northside v Southport 95 95 Bears Southport");

    TLeague *l = TLeague::New();
    l->name = "Premier League";
    l->abbr = "PL";
    l->playersonteam = 44;
    TCoach *c = TCoach::New();
    c->firstname = "Jo";
    c->lastname = "King";
    c->gender = 2;
    c->contract = 3;
    TPlayer *p = TPlayer::New();
    p->firstname = "Sam";
    p->lastname = "Reed";
    p->gender = 1;
    p->contractoffer = TContract::New();
    // Salaries are held in thousands: 1500 is printed as $1,500,000.
    p->contractoffer->salary = 1500;
    p->contractoffer->years = 1;
    const auto x = TArticle::GetArticle("NEWS_X", nullptr, nullptr, nullptr, l, p, c);
    EXPECT_EQ(x[0], "");
    // The paragraph tag gives two carriage returns, a single year takes the singular word, and a
    // placeholder nobody knows is left as written.
    EXPECT_EQ(x[1], "Premier League PL 44 Jo King their 3\r\rSam Reed Sam Reed her $1,500,000 1 year %unknown");
    // Without objects the placeholders stay; without templates both texts are empty.
    EXPECT_EQ(TArticle::GetArticle("NEWS_X", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)[1],
              "%leaguename %leagueabbr %playersonteam %coachfirstname %coachlastname %coachpronoun "
              "%coachcontract\r\r%player1firstname %player1lastname %player1name %player1pronoun %ctrSalary "
              "%ctrYears %ctrPluralYears %unknown");
    EXPECT_EQ(TArticle::GetArticle("NEWS_NONE", f, home, away, l, p, c), (std::array<std::string, 2>{}));
}

TEST_F(PeopleTablesTest, ArticleValuesAreNeverTakenForPlaceholders)
{
    TArticle::LoadTable(ParseTable("h\nK\tH\t%team1 and %team2\n"));
    TTeam *a = TTeam::New();
    a->name = "%team2";
    TTeam *b = TTeam::New();
    b->name = "B";
    // Replacement is a single pass over the template. Were the result scanned again, the first
    // club's name would itself be replaced and the text would read "B and B".
    EXPECT_EQ(TArticle::GetArticle("K", nullptr, a, b, nullptr, nullptr, nullptr)[0], "%team2 and B");
}

TEST_F(PeopleTablesTest, HeadlineIsDrawnBeforeTheBody)
{
    TArticle::LoadTable(ParseTable("h\nK\tH\th1\nK\tH\th2\nK\tH\th3\nK\tB\tb1\nK\tB\tb2\n"));
    for (uint32_t seed = 1; seed < 50; ++seed) {
        SeedRand(seed);
        // Headline and body are drawn separately, in this order, from the three headlines and two
        // bodies of the key. Drawing the body first would shift both predictions.
        const int h = Rand(1, 3);
        const int b = Rand(1, 2);
        SeedRand(seed);
        const auto texts = TArticle::GetArticle("K", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(texts[0], "h" + std::to_string(h));
        EXPECT_EQ(texts[1], "b" + std::to_string(b));
    }
    EXPECT_EQ(FatalText([] { TArticle::LoadData(); }), "Could not load GameMedia/Data/Articles.csv");
}

TEST_F(PeopleTablesTest, FinalsGamesAreBuiltFromTheTemplates)
{
    // The rows are deliberately out of id order, and one belongs to finals type 2, which a league
    // of type 8 must not receive.
    TMasterPlayoff::LoadTable(ParseTable("h\n"
                                         "8\tEight\t5\t3\t1\t9\t7\t6\t2\tSemi\n"
                                         "8\tEight\t9\t10\t1\t9\t-100\t0\t4\tGrand Final\n"
                                         "8\tEight\t6\t4\t0\t0\t7\t0\t3\tPrelim\n"
                                         "2\tOther\t1\t5\t0\t0\t-100\t0\t1\tGF\n"));
    TMasterPromotion::LoadTable(ParseTable("h\n8\t1\t5\tgreen\n2\t1\t1\tred\n"));
    TLeague *l = TLeague::New();
    l->id = 3;
    l->finalstype = 8;
    TPlayoff *stale = TPlayoff::New();
    stale->league = 3;
    // The league's old games go first, then the games of its type are built in table order. Ids
    // become league x 1000 + template id, so game 5 of league 3 is 3005.
    l->UpdateFinalsType();
    EXPECT_FALSE(TPlayoff::list.Contains(stale));
    ASSERT_EQ(TPlayoff::list.Count(), 3u);
    const TPlayoff *semi = TPlayoff::list.At(0);
    EXPECT_EQ(semi->id, 3005);
    EXPECT_EQ(semi->winner, 3007);
    EXPECT_EQ(semi->loser, 3006);
    EXPECT_EQ(semi->neutral, 0);  // not carried over
    EXPECT_EQ(semi->stadium, 0);
    EXPECT_EQ(semi->name, "Semi");
    // A winner target of -100 marks no further game and is copied as it is, without the league
    // offset; the loser's 0 beside it also stays 0.
    EXPECT_EQ(TPlayoff::list.At(1)->winner, -100);
    EXPECT_EQ(TPlayoff::list.At(1)->loser, 0);
    EXPECT_EQ(TPlayoff::list.At(2)->loser, 3000);  // no game: the loser is out
    ASSERT_EQ(TPromotion::list.Count(), 1u);
    EXPECT_EQ(TPromotion::list.Front()->playoffid, 3005);
    EXPECT_EQ(TPromotion::list.Front()->color, "green");

    TPlayoff::list.At(0)->Team = {4, 5};
    TPlayoff::list.At(0)->scheduled = 1;
    // Clears the clubs and the scheduled mark of the games but keeps the games themselves.
    l->ResetPlayoffs();
    EXPECT_EQ(TPlayoff::list.At(0)->Team, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(TPlayoff::list.At(0)->scheduled, 0);

    TLeague *other = TLeague::New();
    other->id = 4;
    other->finalstype = 2;
    // Builds games just for a league that has none, so running it again on a league with games
    // does not double them.
    TPlayoff::AuditPlayoffs();
    EXPECT_EQ(TPlayoff::list.Count(), 4u);  // league 3 kept its games, league 4 got one
    EXPECT_EQ(TPlayoff::list.Back()->id, 4001);

    EXPECT_EQ(FatalText([] { TMasterPlayoff::LoadData(); }), "Could not load GameMedia/Data/FinalsSeries.csv");
    EXPECT_EQ(FatalText([] { TMasterPromotion::LoadData(); }),
              "Could not load GameMedia/Data/FinalsPromotions.csv");
    loaddirectory = "2020";
    EXPECT_EQ(FatalText([] { TPlayoff::LoadData(); }), "Could not load GameMedia/Data/2020/Playoffs.csv");
    EXPECT_EQ(FatalText([] { TPromotion::LoadData(); }), "Could not load GameMedia/Data/2020/Promotions.csv");
}

TEST_F(PeopleTablesTest, ScenarioFinalsRowsAreReadAsTheyStand)
{
    // Unlike the templates, these rows already hold full ids, so no league offset is added, and
    // the neutral and stadium columns are kept.
    TPlayoff::LoadTable(ParseTable("h\n1005\t1\t3\t1\t9\t1007\t1006\t2\tSemi Final\n"));
    const TPlayoff *p = TPlayoff::list.Front();
    EXPECT_EQ(p->id, 1005);
    EXPECT_EQ(p->neutral, 1);
    EXPECT_EQ(p->stadium, 9);
    EXPECT_EQ(p->Round, 2);
    EXPECT_EQ(p->name, "Semi Final");
}

TEST_F(PeopleTablesTest, LongTermInjuryListCountsDownAndReleases)
{
    TTeam *computer = TTeam::New();
    TTeam *human = TTeam::New();
    human->usercontrolled = 1;
    TPlayer *p = TPlayer::New();
    p->SetTeam(computer);
    // 56 days on the list: 55 calls bring the count to 1, and the next one ends the stay.
    p->injurylist = 56;
    p->injury = 80;
    for (int day = 0; day < 55; ++day)
        EXPECT_FALSE(p->CheckInjuryList());
    EXPECT_EQ(p->injurylist, 1);
    p->CheckInjuryList();
    EXPECT_EQ(p->injurylist, -1);  // still injured: stays eligible
    p->injury = 0;
    // A computer club takes its man off by itself once he is eligible at -1 and his injury is
    // over.
    p->CheckInjuryList();
    EXPECT_EQ(p->injurylist, 0);

    TPlayer *q = TPlayer::New();
    q->firstname = "Sam";
    q->lastname = "Reed";
    q->SetTeam(human);
    q->injurylist = 1;
    // For a human club the call returns true on the day the stay ends, and not again after that.
    // He then waits at -1, since taking him off is left to the user.
    EXPECT_TRUE(q->CheckInjuryList());
    EXPECT_EQ(q->injurylist, -1);
    EXPECT_FALSE(q->CheckInjuryList());
    EXPECT_EQ(q->injurylist, -1);
    EXPECT_EQ(q->InjuryListNews()[0], "Reed eligible to come off long-term injury list");

    TPlayer *free = TPlayer::New();
    // Without a club a running stay is not counted down, but a man already eligible is released to
    // 0.
    free->injurylist = 5;
    free->CheckInjuryList();
    EXPECT_EQ(free->injurylist, 5);
    free->injurylist = -1;
    free->CheckInjuryList();
    EXPECT_EQ(free->injurylist, 0);
}
