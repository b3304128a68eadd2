// The orderings of the game, season and career records by sort code.
#include "stats_fixture.h"

namespace {

class OrderTest : public StatsTest {
protected:
    // Copies the registry's present order as pointers, so cases can compare identity and not just
    // equal figures.
    template <class T>
    static std::vector<T *> Order()
    {
        return T::list.Snapshot();
    }
};

// The average is cut to a whole number before comparing: 201 / 10 and 209 / 10 both become 20.
// That ties a with b, and the tie keeps them in the order they were made, although b has more
// disposals. The record without games goes last.
TEST_F(OrderTest, SeasonDisposalAverageIsWholeNumbers)
{
    TSeasonStats *a = TSeasonStats::New();  // 20.1 a game
    a->games = 10;
    a->kicks = 150;
    a->handballs = 51;
    TSeasonStats *b = TSeasonStats::New();  // 20.9 a game
    b->games = 10;
    b->kicks = 150;
    b->handballs = 59;
    TSeasonStats *c = TSeasonStats::New();  // none
    TSeasonStats *d = TSeasonStats::New();  // 25 a game
    d->games = 2;
    d->kicks = 50;
    TSeasonStats::SortByDisposalAverage();
    EXPECT_EQ(TSeasonStats::sorttype, 7);
    EXPECT_FLOAT_EQ(a->avgsort, 20.0f);
    EXPECT_FLOAT_EQ(b->avgsort, 20.0f);
    EXPECT_EQ(Order<TSeasonStats>(), (std::vector<TSeasonStats *>{d, a, b, c}));
}

// The averages are 200 / 2 = 100 and 500 / 10 = 50, so high beats low in spite of the smaller
// total. The 5000 of the record without games must not count as an average, or it would lead.
TEST_F(OrderTest, SeasonGameScoreAverageSendsRecordsWithoutGamesLast)
{
    TSeasonStats *none = TSeasonStats::New();
    none->gamescore = 5000;
    TSeasonStats *low = TSeasonStats::New();
    low->games = 10;
    low->gamescore = 500;
    TSeasonStats *high = TSeasonStats::New();
    high->games = 2;
    high->gamescore = 200;
    TSeasonStats::sorttype = 8;
    TSeasonStats::SortList();
    EXPECT_EQ(Order<TSeasonStats>(), (std::vector<TSeasonStats *>{high, low, none}));
}

TEST_F(OrderTest, SeasonCodesOfClubsAndNames)
{
    // Grouping has to go by the club itself. Compared by id, home and this club would be equal and
    // their records could mix.
    TTeam *twin = Club(10, "Harbour Reserves", "HRS");  // same id as home, another club
    TPlayer *x = Member(home, "X", "Adams");
    TPlayer *y = Member(home, "Y", "Brown");
    auto rec = [](TPlayer *p, TTeam *club, int season) {
        TSeasonStats *s = TSeasonStats::New();
        s->player = p;
        s->team = club;
        s->season = season;
        return s;
    };
    // The two clubs alternate in the order of making, so neighbours in the result come from the
    // sort and not from the starting order.
    TSeasonStats *r1 = rec(x, home, 2020);
    TSeasonStats *r2 = rec(y, twin, 2020);
    TSeasonStats *r3 = rec(y, home, 2020);
    TSeasonStats *r4 = rec(x, twin, 2020);
    TSeasonStats *r5 = rec(x, nullptr, 2021);
    TSeasonStats::sorttype = 17;
    TSeasonStats::SortList();
    std::vector<TSeasonStats *> got = Order<TSeasonStats>();
    // The one record of 2021, which also has no club, leads the four of 2020 and must sort without
    // its null club being read.
    EXPECT_EQ(got[0], r5);
    // One club's records stay together although the two clubs share an id.
    auto pos = [&](TSeasonStats *r) { return std::find(got.begin(), got.end(), r) - got.begin(); };
    // Checks that a club's two records are neighbours, in either order, and leaves open which club
    // comes first.
    EXPECT_EQ(std::abs(pos(r1) - pos(r3)), 1);
    EXPECT_EQ(std::abs(pos(r2) - pos(r4)), 1);

    // Code 21 adds last names, descending, within a club.
    TSeasonStats::sorttype = 21;
    TSeasonStats::SortList();
    got = Order<TSeasonStats>();
    EXPECT_EQ(pos(r3) + 1, pos(r1));  // Brown before Adams
    EXPECT_EQ(pos(r2) + 1, pos(r4));

    // Here the player decides across clubs and seasons: the three records of Adams start the list
    // and the two of Brown end it, the reverse of the name order of code 21. Just the two ends are
    // checked.
    TSeasonStats::sorttype = 18;
    TSeasonStats::SortList();
    got = Order<TSeasonStats>();
    EXPECT_EQ(got.front()->player, x);
    EXPECT_EQ(got.back()->player, y);
}

// By game score alone the order would be none, a, h (135, 130, 100). The 20 wins of home lift h to
// 140 and put it first. A club without wins adds nothing to a, and a record without a club stays
// at its own 135, between the two.
TEST_F(OrderTest, TeamOfTheYearOrderWeighsTheClubsWins)
{
    home->wins = 20;
    away->wins = 0;
    TSeasonStats *a = TSeasonStats::New();
    a->team = away;
    a->gamescore = 130;
    TSeasonStats *h = TSeasonStats::New();
    h->team = home;
    h->gamescore = 100;  // 140 with the wins
    TSeasonStats *none = TSeasonStats::New();
    none->gamescore = 135;
    TSeasonStats::sorttype = 22;
    TSeasonStats::SortList();
    EXPECT_EQ(Order<TSeasonStats>(), (std::vector<TSeasonStats *>{h, none, a}));
}

struct GameCase {
    int code;
    std::vector<int> expected;  // indexes into the three records
};

class GameOrderTest : public OrderTest, public ::testing::WithParamInterface<GameCase> {};

TEST_P(GameOrderTest, GameRecordCodes)
{
    TPlayer *p1 = Member(home, "A", "Zed");
    TPlayer *p2 = Member(away, "B", "Abe");
    // One number n fills all the counters, so descending order by any of them is {1, 2, 0}. Dates,
    // seasons, clubs and players differ separately from n, which lets the other codes give other
    // orders.
    auto rec = [](TPlayer *p, int year, int week, int season, int team, int n) {
        TGameStats *g = TGameStats::New();
        g->player = p;
        g->year = year;
        g->week = week;
        g->season = season;
        g->team = team;
        g->goals = g->marks = g->kicks = g->handballs = g->gamescore = g->behinds = g->tackles = g->hitouts =
            g->minutes = g->freekicksfor = g->freekicksagainst = g->talvenor = n;
        return g;
    };
    TGameStats *r[3] = {rec(p1, 2021, 10, 2021, 10, 1), rec(p2, 2020, 50, 2020, 20, 3),
                        rec(p2, 2020, 40, 2021, 20, 2)};
    const GameCase c = GetParam();
    TGameStats::sorttype = c.code;
    TGameStats::SortList();
    // Turns the expected indexes into pointers, to be compared with the registry's order.
    std::vector<TGameStats *> want;
    for (int i : c.expected)
        want.push_back(r[i]);
    EXPECT_EQ(Order<TGameStats>(), want);
}

// The dates are 2021 week 10, 2020 week 50 and 2020 week 40, so code 0 gives oldest first, {2, 1,
// 0}, and code 1 newest first. Code 99 expects {0, 1, 2}, the order in which the records were
// made, which here is also newest first.
INSTANTIATE_TEST_SUITE_P(
    Codes, GameOrderTest,
    ::testing::Values(GameCase{0, {2, 1, 0}}, GameCase{1, {0, 1, 2}}, GameCase{2, {1, 2, 0}},
                      GameCase{5, {1, 2, 0}}, GameCase{9, {1, 2, 0}}, GameCase{12, {0, 2, 1}},
                      GameCase{14, {2, 0, 1}}, GameCase{16, {1, 2, 0}}, GameCase{17, {2, 0, 1}},
                      GameCase{18, {1, 2, 0}}, GameCase{20, {1, 2, 0}}, GameCase{99, {0, 1, 2}}));

// One side of the comparison has no player, so the pair must count as equal and keep the order
// made. The clubs 1 and 5 differ, yet must not be used to break the tie.
TEST_F(OrderTest, GameRecordsWithoutAPlayerCompareEqualUnderPlayerCodes)
{
    TGameStats *a = TGameStats::New();
    a->team = 1;
    TGameStats *b = TGameStats::New();
    b->player = Member(home, "A", "B");
    b->team = 5;
    TGameStats::sorttype = 15;
    TGameStats::SortList();
    EXPECT_EQ(Order<TGameStats>(), (std::vector<TGameStats *>{a, b}));
}

// Three records whose games, averages and totals rank them differently, so each sort has its own
// result. The 5000 kicks of the record without games win by kicks but come last by average, where
// 300 / 10 = 30 beats 3000 / 200 = 15.
TEST_F(OrderTest, CareerSortsSetTheirCodes)
{
    TCareerStats *few = TCareerStats::New();
    few->games = 10;
    few->kicks = 300;  // 30 a game
    TCareerStats *many = TCareerStats::New();
    many->games = 200;
    many->kicks = 3000;  // 15 a game
    many->minutes = 9;
    TCareerStats *none = TCareerStats::New();
    none->kicks = 5000;
    TCareerStats::SortByGames();
    EXPECT_EQ(TCareerStats::sorttype, 1);
    EXPECT_EQ(Order<TCareerStats>(), (std::vector<TCareerStats *>{many, few, none}));
    TCareerStats::SortByDisposalAverage();
    EXPECT_EQ(TCareerStats::sorttype, 7);
    EXPECT_EQ(Order<TCareerStats>(), (std::vector<TCareerStats *>{few, many, none}));
    EXPECT_FLOAT_EQ(few->avgsort, 30.0f);
    TCareerStats::SortByKicks();
    EXPECT_EQ(Order<TCareerStats>(), (std::vector<TCareerStats *>{none, many, few}));
    TCareerStats::SortByMinutes();
    EXPECT_EQ(TCareerStats::sorttype, 16);
    EXPECT_EQ(Order<TCareerStats>().front(), many);
    // These sorts run with no team career records in the registry. What is checked is the code
    // each one leaves in sorttype, which later calls of SortList go by.
    const std::pair<void (*)(), int> codes[] = {
        {&TTeamCareerStats::SortByGoals, 2},    {&TTeamCareerStats::SortByMarks, 3},
        {&TTeamCareerStats::SortByDisposals, 5}, {&TTeamCareerStats::SortByHandballs, 6},
        {&TTeamCareerStats::SortByBehinds, 10}, {&TTeamCareerStats::SortByTackles, 11},
        {&TTeamCareerStats::SortByHitouts, 13}};
    for (auto [sort, code] : codes) {
        sort();
        EXPECT_EQ(TTeamCareerStats::sorttype, code);
    }
}

}
