// Season histories and recent success.
#include "stats_fixture.h"

namespace {

class HistoryTest : public StatsTest {
protected:
    // Fills in just the club id, year, wins and finals text, the inputs of the recent-success
    // figure. The record joins the registry on New(), so a later update finds it. A case that
    // cares about the league sets leagueid on the returned pointer.
    TTeamHistory *Season(TTeam *club, int year, int wins, const char *finals)
    {
        TTeamHistory *h = TTeamHistory::New();
        h->teamid = club->id;
        h->year = year;
        h->wins = wins;
        h->finals = finals;
        return h;
    }
};

TEST_F(HistoryTest, SnapshotOfEveryClubOfTheLeague)
{
    home->wins = 15;
    home->draws = 1;
    home->losses = 6;
    home->points = 62;
    home->goals = 2000;
    home->against = 1700;
    home->pctage = 117.6;
    home->rank = 2;
    home->playoff = 1004;
    home->finals = "Runners-Up";
    TLeague *other = TLeague::New();
    other->id = 2;
    // A club of a second league, which must leave no record: the count of 2 below stands for home
    // and away alone.
    TTeam *elsewhere = MakeTeam(30, "ELS");
    elsewhere->SetLeague(other);

    league->UpdateTeamHistory();
    ASSERT_EQ(TTeamHistory::list.Count(), 2u);
    const TTeamHistory *h = TTeamHistory::list.Front();
    EXPECT_EQ(h->teamid, 10);
    EXPECT_EQ(h->name, "Harbour");
    EXPECT_EQ(h->leagueabbr, "NL");
    EXPECT_EQ(h->leagueid, 1);
    EXPECT_EQ(h->wins, 15);
    EXPECT_EQ(h->draws, 1);
    EXPECT_EQ(h->losses, 6);
    EXPECT_EQ(h->points, 62);
    EXPECT_EQ(h->goals, 2000);
    EXPECT_EQ(h->against, 1700);
    EXPECT_DOUBLE_EQ(h->pctage, 117.6);
    EXPECT_EQ(h->rank, 2);
    EXPECT_EQ(h->playoff, 1004);
    EXPECT_EQ(h->finals, "Runners-Up");
    EXPECT_EQ(h->year, 2020);
    EXPECT_EQ(h->season, 2020);
    EXPECT_EQ(TTeamHistory::list.Back()->teamid, 20);
    // An id that belongs to no club yields null instead of an empty record.
    EXPECT_EQ(TTeamHistory::CreateHistory(999), nullptr);
}

// The figure is (wins + finals weight) x 100 over three seasons of league games, here 3 x 22 = 66.
// Home has 33 x 100 / 66 = 50, and away 24 x 100 / 66 = 36 after integer division.
TEST_F(HistoryTest, RecentSuccessOfTheLastThreeYears)
{
    Season(home, 2018, 11, "");
    Season(home, 2019, 11, "");
    Season(home, 2020, 11, "");
    Season(home, 2017, 22, "Premiers");  // four years ago: not counted
    Season(away, 2020, 15, "Premiers");
    league->UpdateRecentSuccess();
    EXPECT_EQ(home->recentsuccess, 50);
    EXPECT_EQ(away->recentsuccess, (15 + 9) * 100 / 66);
}

TEST_F(HistoryTest, FinalsTextsWeighAsTheyShould)
{
    const std::pair<const char *, int> cases[] = {
        {"Premiers", 9}, {"Runners-Up", 4}, {"Elimination Final", 1}, {"Wooden Spoon", -1}, {"", 0}};
    league->games = 1;  // sum x 100 / 3
    for (auto [finals, weight] : cases) {
        // Without this the records of earlier rounds, also of 2020, would add their weights to the
        // sum.
        TTeamHistory::ClearItems();
        Season(home, 2020, 0, finals);
        league->UpdateRecentSuccess();
        // Division truncates towards zero, so the weights 9, 4, 1 and -1 give 300, 133, 33 and
        // -33. A figure may thus pass 100 or fall below zero.
        EXPECT_EQ(home->recentsuccess, weight * 100 / 3) << finals;
    }
}

TEST_F(HistoryTest, RecordsInAnyLeagueCountAndALeagueWithoutGamesGivesZero)
{
    TTeamHistory *before = Season(home, 2019, 10, "");
    before->leagueid = 7;  // a season in another league
    Season(home, 2020, 12, "");
    league->UpdateRecentSuccess();
    EXPECT_EQ(home->recentsuccess, 22 * 100 / 66);
    league->games = 0;
    // A leftover value that is plainly not zero shows that the update writes 0 when there are no
    // games to divide by, rather than skipping the club.
    home->recentsuccess = 77;
    league->UpdateRecentSuccess();
    EXPECT_EQ(home->recentsuccess, 0);
}

TEST_F(HistoryTest, FixedOrderNewestYearFirst)
{
    auto h = [](int year, int league, int season, int rank) {
        TTeamHistory *r = TTeamHistory::New();
        r->year = year;
        r->leagueid = league;
        r->season = season;
        r->rank = rank;
        return r;
    };
    TTeamHistory *a = h(2019, 1, 2019, 1);
    TTeamHistory *b = h(2020, 1, 2020, 2);
    TTeamHistory *c = h(2020, 2, 2020, 5);
    TTeamHistory *d = h(2020, 1, 2020, 1);
    TTeamHistory::SortList();
    // Year counts first, then the higher league id, then the better rank. So c leads with rank 5
    // because its league is 2, and d passes b on rank 1 against 2.
    EXPECT_EQ(TTeamHistory::list.Snapshot(), (std::vector<TTeamHistory *>{c, d, b, a}));
}

}
