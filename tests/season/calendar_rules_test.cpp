// Ladder, fixture tables and generation, finals seeding, the year end and
// the result rules of a fixture, on small hand-made worlds.
#include "season_world_support.h"

#include "common/frontend.h"
#include "common/table.h"
#include "season/calendar/advance.h"
#include "world/records/dates.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/news.h"
#include "world/records/coach.h"
#include "world/records/stadium.h"

#include <map>
#include <set>

namespace {

// Builds leagues by hand so that ranks, grounds and days can be worked out from a few numbers.
class CalendarRulesTest : public SeasonWorldTest {
protected:
    // Makes a league whose clubs and grounds share ids: club i of league 2 is 200 + i and plays at
    // ground 200 + i. Later checks rely on this, so 101 can mean both a club and its home ground.
    // Capacity grows with i, and more than 99 clubs would run into the next league's ids.
    TLeague *MakeLeague(int id, int clubs)
    {
        TLeague *l = TLeague::New();
        l->id = id;
        l->teams = clubs;
        for (int i = 1; i <= clubs; ++i) {
            TStadium *s = TStadium::New();
            s->id = id * 100 + i;
            s->capacity = 10000 * i;
            TTeam *t = TTeam::New();
            t->id = id * 100 + i;
            t->name = "Club " + std::to_string(t->id);
            t->SetLeague(l);
            t->SetStadium(s);
        }
        return l;
    }
    // Deleted fixtures can still be in the list, so they are left out here.
    static std::vector<TFixture *> Games(int league)
    {
        std::vector<TFixture *> out;
        for (TFixture *f : TFixture::list)
            if (f->league == league && f->isDeleted == 0)
                out.push_back(f);
        return out;
    }
};

TEST_F(CalendarRulesTest, PointsAndPercentageTypes)
{
    TLeague *l = MakeLeague(1, 2);
    TTeam *t = Club(101);
    t->wins = 10;
    t->draws = 2;
    t->goals = 1800;
    t->against = 1500;
    // Type 0 is scored over conceded, 1800 / 1500 = 120 percent; type 1 is the share of all points
    // scored, 1800 / 3300, about 54.5; type 2 is the plain difference, 300. Ladder points don't
    // depend on the type: 10 wins at 4 and 2 draws at 2 make 44.
    struct Case { int type; double pct; } cases[] = {{0, 120.0}, {1, 1800.0 / 3300 * 100}, {2, 300.0}};
    for (const auto &c : cases) {
        l->percentagetype = c.type;
        t->UpdatePoints();
        EXPECT_EQ(t->points, 44);
        EXPECT_DOUBLE_EQ(t->pctage, c.pct) << "type " << c.type;
    }
    t->against = 0;
    t->pctage = 0;
    l->percentagetype = 0;
    t->UpdatePoints();
    EXPECT_EQ(t->pctage, 0) << "nothing conceded leaves the season's 0";
}

TEST_F(CalendarRulesTest, RanksWithTiesAndWoodenSpoon)
{
    TLeague *l = MakeLeague(1, 4);
    MakeLeague(2, 2);
    const int pts[] = {8, 8, 8, 4};
    const double pct[] = {110, 110, 110, 90};
    const int goals[] = {500, 600, 500, 400};
    for (int i = 0; i < 4; ++i) {
        TTeam *t = Club(101 + i);
        t->points = pts[i];
        t->pctage = pct[i];
        t->goals = goals[i];
    }
    Club(201)->points = 100;  // another league never ranks among these
    l->RankTeams();
    EXPECT_EQ(Club(102)->rank, 1) << "level on points and percentage: more scored first";
    EXPECT_EQ(Club(101)->rank, 2) << "level on all three: registry order kept";
    EXPECT_EQ(Club(103)->rank, 3);
    EXPECT_EQ(Club(104)->rank, 4);
    Club(102)->finals = "Premiers";
    // The call also credits rank 1 with a minor premiership. The spoon text goes to the last rank,
    // so a finals text set before on another club, such as Premiers, stays.
    l->AssignWoodenSpoon();
    EXPECT_EQ(Club(104)->finals, "Wooden Spoon");
    EXPECT_EQ(Club(104)->woodenspoons, 1);
    EXPECT_EQ(Club(102)->minorpremiers, 1);
    EXPECT_EQ(Club(102)->finals, "Premiers");
    l->ClearFinalsText();
    EXPECT_EQ(Club(104)->finals, "");

    TTeam::sortby = 1;
    Club(201)->name = "AAA";
    TTeam::SortList();
    EXPECT_EQ(TTeam::list.Front()->leagueid, 1) << "league first, whatever the names";
}

TEST_F(CalendarRulesTest, FixtureTableIsReadWithComputedWeekdays)
{
    MakeLeague(1, 2);
    // The columns are separated by tabs in spite of the file's extension. A weekday of 0 is worked
    // out from the date, while the 3 in the second row is kept, though day 67 is a week after day
    // 60 and also a Saturday.
    Write("tiny/Fixtures_1_2020.csv",
          "day\tweekday\thome\taway\tground\tkind\tround\r\n60\t0\t101\t102\t101\t0\t1\r\n67\t3\t102\t101\t999\t0\t2\r\n");
    // The fallback ground must exist before the table is read, as ground 999 is resolved while
    // loading; the clubs are linked later, by AssignTeams.
    TStadium *generic = TStadium::New();
    generic->id = 50;
    generic->generic = 1;
    ASSERT_EQ(TFixture::LoadData("1", 2020), 1);
    EXPECT_EQ(TFixture::LoadData("1", 2021), 0) << "no table: the fixtures are generated";
    EXPECT_EQ(TFixture::LoadData("", 2020), 0);
    ASSERT_EQ(TFixture::list.Count(), 2u);
    TFixture *a = TFixture::list.At(0);
    TFixture *b = TFixture::list.At(1);
    EXPECT_EQ(a->dayofweek, 6) << "day 60 of 2020 is a Saturday";
    EXPECT_EQ(b->dayofweek, 3);
    EXPECT_EQ(b->stadiumfield, generic) << "an unknown ground gives the first generic one";
    TFixture::AssignTeams(nullptr);
    EXPECT_EQ(a->hometeam, Club(101));
    EXPECT_EQ(a->Round, "1");

    // In this row the 0 stands before the ground, the other way round from the table above. The 1
    // after the row puts the fixture a year ahead, in 2021. The last sixteen figures all differ,
    // so a column read into the wrong field can show.
    TFixture *full = TFixture::CreateFixture(
        "1\t70\t7\t101\t102\t0\t101\t3\t80\t70\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16", 1);
    EXPECT_EQ(full->year, 2021);
    EXPECT_EQ(full->homescore, 80);
    EXPECT_EQ(full->awaybehinds[3], 16);
    TFixture::Purge(1);
    EXPECT_TRUE(Games(1).empty());
}

TEST_F(CalendarRulesTest, RoundRobinOfEighteenClubs)
{
    MakeLeague(1, 18);
    TFixture::GenerateFixtureList(18, 1, 22, 99, 0, kHomeAndAwayGame);
    const auto games = Games(1);
    ASSERT_EQ(games.size(), 22u * 9);
    std::map<int, int> perClub;
    std::map<int, std::set<int>> weekdays;
    for (const TFixture *f : games) {
        ++perClub[f->home];
        ++perClub[f->away];
        weekdays[f->round_bye].insert(f->dayofweek);
    }
    for (const auto &[club, n] : perClub)
        EXPECT_EQ(n, 22) << club;
    // Weekdays run on past Sunday, 7, so the Monday that ends the round is 8 and not 1.
    EXPECT_EQ(weekdays[1], (std::set<int>{5, 6, 7, 8}));
    // Round 18 mirrors round 1.
    for (const TFixture *r18 : games) {
        if (r18->round_bye != 18)
            continue;
        // Eighteen clubs need 17 rounds to meet once each, so round 18 begins the second turn with
        // home and away swapped.
        bool mirrored = false;
        for (const TFixture *r1 : games)
            mirrored |= r1->round_bye == 1 && r1->home == r18->away && r1->away == r18->home;
        EXPECT_TRUE(mirrored);
    }
}

TEST_F(CalendarRulesTest, OddClubCountGivesAByeEachRound)
{
    MakeLeague(1, 5);
    TFixture::GenerateFixtureList(5, 1, 5, 10, 0, kHomeAndAwayGame);
    std::map<int, int> perRound;
    for (const TFixture *f : Games(1))
        ++perRound[f->round_bye];
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(perRound[r], 2) << "one club rests in round " << r;
}

TEST_F(CalendarRulesTest, MakeUpRoundCountsOnlyThisSeasonsGamesOfTheLeague)
{
    TLeague *l = MakeLeague(1, 5);
    MakeLeague(2, 2);
    // Old and foreign fixtures must not decide who is short of games.
    TFixture *old = TFixture::CreateFixture("1\t10\t5\t101\t102\t0\t101\t1", 0);
    // If this game counted, clubs 101 and 102 would seem to have one more than the others, and
    // make-up games could be added for the rest.
    old->isDeleted = 1;
    TFixture::CreateFixture("2\t10\t5\t201\t202\t0\t201\t1", 0);
    l->bye = {20, 0};
    l->byetype = {3, 0};
    TFixture::GenerateFixtureList(5, 1, 5, 10, 0, kHomeAndAwayGame);
    std::map<int, int> perClub;
    for (const TFixture *f : Games(1)) {
        ++perClub[f->home];
        ++perClub[f->away];
    }
    // Five rounds of five clubs: every club plays four; nobody is short.
    for (const auto &[club, n] : perClub)
        EXPECT_EQ(n, 4) << club;
    // Five rounds of two games make 10; an eleventh would be a make-up game nobody needed.
    EXPECT_EQ(Games(1).size(), 10u);
}

TEST_F(CalendarRulesTest, ByesFallInTheHomeAndAwaySeasonOfALeagueWithPreseason)
{
    TLeague *l = MakeLeague(1, 18);
    l->bye = {12, 0};
    l->byetype = {1, 0};
    TFixture::GenerateFixtureList(18, 1, 2, 40, 0, kPreseasonGame);
    TFixture::GenerateFixtureList(18, 1, 22, 40, 2, kHomeAndAwayGame);
    std::map<int, int> perRound;
    int preseason = 0;
    for (const TFixture *f : Games(1)) {
        if (f->playoff == kPreseasonGame)
            ++preseason;
        else
            ++perRound[f->round_bye];
    }
    EXPECT_EQ(preseason, 18);
    // Six games use 12 clubs and leave 6 resting, so rounds 12 to 14 together have room for all 18
    // clubs to rest once. A full round has 9 games, which also makes the 18 of the two preseason
    // rounds.
    EXPECT_EQ(perRound[12], 6);
    EXPECT_EQ(perRound[13], 6);
    EXPECT_EQ(perRound[14], 6);
    EXPECT_EQ(perRound[15], 9) << "round 15 holds what was round 14";
}

TEST_F(CalendarRulesTest, GroundClashesAreResolvedAndSecondaryGroundsUsed)
{
    TLeague *l = MakeLeague(1, 4);
    TStadium *second = TStadium::New();
    second->id = 150;
    second->capacity = 100000;
    Club(101)->SetSecondaryStadium(second);
    Club(101)->secondarygamesayear = 2;
    // Three games at one ground on one day.
    for (int i = 0; i < 3; ++i)
        TFixture::CreateFixture("1\t100\t7\t102\t103\t0\t102\t5", 0);
    TFixture::GenerateFixtureList(4, 1, 6, 10, 0, kHomeAndAwayGame);
    TFixture::AssignTeams(nullptr);
    // The secondary grounds are given out before the clash check, since each move changes which
    // games share a ground and a day.
    l->AssignSecondaryStadiums();
    l->StadiumClashCheck();
    std::set<std::pair<int, int>> used;
    int atSecond = 0;
    for (const TFixture *f : Games(1)) {
        // insert reports false for a pair already there, so a second game at the same ground on
        // the same day fails the test.
        EXPECT_TRUE(used.insert({f->stadium, f->week}).second) << "ground " << f->stadium << " day " << f->week;
        if (f->stadium == 150) {
            ++atSecond;
            EXPECT_EQ(f->home, 101);
            EXPECT_NE(f->round_bye, 1);
        }
    }
    EXPECT_EQ(atSecond, 2);
}

TEST_F(CalendarRulesTest, FinalsSeedingAndScheduling)
{
    TLeague *l = MakeLeague(1, 4);
    // The week of a final is a number of days after this day: the 14 below puts the first final on
    // day 264, and the 20 puts the grand final on day 270.
    l->playoffseedweek = 250;
    TPlayoff *qf = TPlayoff::New();
    qf->id = 1001;
    qf->league = 1;
    qf->week = 14;
    qf->winner = 1002;
    TPlayoff *gf = TPlayoff::New();
    gf->id = 1002;
    gf->league = 1;
    gf->winner = -100;
    gf->week = 20;
    // Rank 4 is entered first, so the home club can only come from comparing ranks, not from the
    // order of the rows.
    for (int rank : {4, 1}) {
        TPromotion *p = TPromotion::New();
        p->league = 1;
        p->rank = rank;
        p->playoffid = 1001;
    }
    for (int i = 0; i < 4; ++i)
        Club(101 + i)->rank = i + 1;
    l->SeedPlayoffs();
    EXPECT_EQ(qf->Team[0], 101) << "the better-ranked club is at home";
    EXPECT_EQ(qf->Team[1], 104);
    qf->AddTeams(104, 4);
    EXPECT_EQ(qf->Team[1], 104) << "a club fed twice is there once";

    TPlayoff::SchedulePlayoffs();
    ASSERT_EQ(qf->scheduled, 1);
    const TFixture *f = TFixture::list.Back();
    EXPECT_EQ(f->week, 264);
    // GetWeekday counts from 0 while dayofweek counts from 1.
    EXPECT_EQ(f->dayofweek, GetWeekday(2020, 264) + 1);
    EXPECT_EQ(f->stadium, 101) << "the home club's ground";
    EXPECT_EQ(gf->scheduled, 0) << "no clubs known yet";

    TPlayoff::UpdatePlayoffs(1001, 104, 4, 1);
    TPlayoff::UpdatePlayoffs(1001, 101, 1, -1);  // the loser is out (no game 0)
    EXPECT_EQ(gf->Team[0], 104);
    EXPECT_EQ(gf->Team[1], 0);
    l->CalculateGrandFinalDate();
    // The grand final is on 250 + 20 = 270, and the off-season starts two days later.
    EXPECT_EQ(l->offseasonstartdate, 272);
}

TEST_F(CalendarRulesTest, GrandFinalDateWrapsIntoTheYear)
{
    TLeague *l = MakeLeague(1, 2);
    TPlayoff *gf = TPlayoff::New();
    gf->league = 1;
    gf->week = 14;
    l->playoffseedweek = 350;
    l->contractresetfixeddate = 10;
    // The final falls on 350 + 14 = 364. Two days later is 366, less 365 gives 1; the contract
    // reset comes 10 days after the final, 374, less 365 gives 9.
    l->CalculateGrandFinalDate();
    EXPECT_EQ(l->offseasonstartdate, 1);
    EXPECT_EQ(l->contractresetdate, 9);
}

TEST_F(CalendarRulesTest, YearEndTakesAnyDayPastTheYear)
{
    EXPECT_FALSE(IsPastYearEnd(365, 2021));
    EXPECT_TRUE(IsPastYearEnd(366, 2021));
    EXPECT_FALSE(IsPastYearEnd(366, 2020));
    EXPECT_TRUE(IsPastYearEnd(367, 2020));
    EXPECT_TRUE(IsPastYearEnd(368, 2020)) << "a day a loaded game brought past the year still rolls over";
    // Setting 3 is due on the first of a month and setting 2 on a Monday; the day after each is
    // the counter-check.
    EXPECT_TRUE(AutosaveDueOnNewDay(3, 32, 2021)) << "1 February";
    EXPECT_FALSE(AutosaveDueOnNewDay(3, 33, 2021));
    EXPECT_TRUE(AutosaveDueOnNewDay(2, 4, 2021)) << "4 January 2021 is a Monday";
    EXPECT_FALSE(AutosaveDueOnNewDay(2, 5, 2021));

    currentYear = 2020;
    // This is the last day of a leap year: one step must give day 1 of 2021 and not day 367.
    currentDay = 366;
    AdvanceDay();
    EXPECT_EQ(currentYear, 2021);
    EXPECT_EQ(currentDay, 1);
}

// Records the achievements a match result sets.
class SteamFrontend : public Frontend {
public:
    bool SteamStarted() const override { return true; }
    void SetAchievement(const std::string &name) override { set.push_back(name); }
    std::vector<std::string> set;
};

TEST_F(CalendarRulesTest, ResultRulesForCoachesAndAchievements)
{
    TLeague *l = MakeLeague(1, 2);
    l->level = 1;
    TTeam *h = Club(101);
    TTeam *a = Club(102);
    TCoach *hc = TCoach::New();
    hc->id = 1;
    TCoach *ac = TCoach::New();
    ac->id = 2;
    h->SetHeadCoach(hc);
    a->SetHeadCoach(ac);
    hc->SetTeam(h);
    ac->SetTeam(a);
    h->rivalry = 102;
    a->rivalry = 101;
    SteamFrontend steam;
    SetFrontend(&steam);
    // Plays one game at club 101's ground. AssignTeams runs before ApplyResult so that the result
    // can reach the club objects and not just their ids.
    const auto play = [&](int home, int away) {
        TFixture *f = TFixture::CreateFixture("1\t50\t7\t101\t102\t0\t101\t1", 0);
        TFixture::AssignTeams(nullptr);
        f->homescore = home;
        f->awayscore = away;
        f->ApplyResult();
    };
    play(100, 50);  // computer clubs only
    EXPECT_TRUE(steam.set.empty()) << "a computer club's win earns nothing";
    EXPECT_EQ(hc->security, 2) << "a home win over a rival counts double";
    EXPECT_EQ(ac->security, -2) << "a home loss to a rival costs double";
    EXPECT_EQ(hc->wins, 1);
    EXPECT_EQ(h->form, "W");
    EXPECT_EQ(h->points, 4);

    a->usercontrolled = 1;
    play(100, 50);
    EXPECT_TRUE(steam.set.empty()) << "the user's club lost";
    play(50, 100);
    ASSERT_EQ(steam.set.size(), 1u);
    EXPECT_EQ(steam.set[0], "ACH_WON_GAME");
    // Two home wins brought 2 + 2 = 4, and this defeat takes off only 1, leaving 3.
    EXPECT_EQ(hc->security, 3) << "an away win has no rivalry adjustment";
    play(60, 60);
    // The newest result stands first: draw, loss, win, win.
    EXPECT_EQ(h->form, "DLWW");
    EXPECT_EQ(hc->ties, 1);
    // steam is local to this test, so the pointer must be cleared before it goes.
    SetFrontend(nullptr);
}

// Each match or rivalry item is filled with the objects its key is made
// for: a result with the fixture and both clubs, a mutual rivalry with the
// fixture alone, a one-way rivalry with the two clubs alone; none of them
// with a league.
TEST_F(CalendarRulesTest, MatchAndRivalryNewsFillOnlyTheirOwnObjects)
{
    // A placeholder whose object wasn't passed stays in the text as written, so each headline
    // shows which objects the item was filled with.
    TArticle::LoadTable(ParseTable("h\n"
                                   "NEWS_MATCH_BLOWOUT\tH\t%hometeam|%team1|%team2|%leagueabbr\n"
                                   "NEWS_MUTUAL_RIVALRY\tH\t%hometeam|%team1|%team2|%leagueabbr\n"
                                   "NEWS_ONEWAY_RIVALRY\tH\t%hometeam|%team1|%team2|%leagueabbr\n"));
    TLeague *l = MakeLeague(1, 2);
    // With an abbreviation set, a league filled by mistake would show up as KL in the headline.
    l->abbr = "KL";
    TTeam *h = TTeam::list.At(0);
    TTeam *a = TTeam::list.At(1);
    const auto headlines = [] {
        std::vector<std::string> out;
        for (const TNews *n : TNews::list)
            out.insert(out.begin(), n->news);  // oldest first
        return out;
    };
    struct Case {
        int homeRival, awayRival;
        std::vector<std::string> expected;
    };
    // A rivalry is a club id, with -1 for none. Both ways gives one item; from the home club only,
    // two, with team1 and team2 swapped; from the away club only, none.
    const Case cases[] = {
        {102, 101, {"Club 101|%team1|%team2|%leagueabbr"}},
        {102, -1, {"%hometeam|Club 101|Club 102|%leagueabbr", "%hometeam|Club 102|Club 101|%leagueabbr"}},
        {-1, 101, {}},
    };
    for (const Case &c : cases) {
        TNews::ClearItems();
        TFixture::ClearItems();
        h->rivalry = c.homeRival;
        a->rivalry = c.awayRival;
        TFixture *f = TFixture::CreateFixture("1\t50\t7\t101\t102\t0\t101\t1", 0);
        TFixture::AssignTeams(nullptr);
        currentDay = 49;  // the day before the game
        WalkFixtures();
        EXPECT_EQ(headlines(), c.expected) << "rivals " << c.homeRival << " " << c.awayRival;
        // The rivalry items go first, leaving the result's item alone: a win by 80 gives the same
        // headline whatever the rivalry.
        TNews::ClearItems();
        f->homescore = 100;
        f->awayscore = 20;
        f->ApplyResult();
        EXPECT_EQ(headlines(), (std::vector<std::string>{"Club 101|Club 101|Club 102|%leagueabbr"}));
    }
}

}  // namespace
