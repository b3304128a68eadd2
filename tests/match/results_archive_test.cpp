// The results archive: records built from the match, the line format, and
// every explorer measure.
#include "stats_fixture.h"

#include "common/text.h"
#include "world/records/team_game_stats.h"
#include "tests/support/scratch_path.h"

#include <filesystem>

namespace {

// Records made through New() join the static list that GetSortField and SortList work on. The
// order tests compare the whole list with exactly their own records, so it must be empty when a
// test starts.
class ArchiveTest : public StatsTest {
protected:
    // A record with the given cumulative quarter points and final goals and
    // behinds.
    static TTeamHistoricalGameStats *Game(std::array<int, 4> h, std::array<int, 4> a, int hg, int hb, int ag, int ab)
    {
        // Nothing here ties the points to the goals and behinds. A caller whose measures read both
        // must keep the last quarter at 6 * goals + behinds, as in 10.10 for 70.
        TTeamHistoricalGameStats *r = TTeamHistoricalGameStats::New();
        r->homescore = h;
        r->awayscore = a;
        r->homegoals = hg;
        r->homebehinds = hb;
        r->awaygoals = ag;
        r->awaybehinds = ab;
        return r;
    }
};

TEST_F(ArchiveTest, RecordIsBuiltFromTheMatchEvenWithTabsInNames)
{
    home->name = "Harbour\tCity";  // a TAB typed into the editor
    TEngine *g = Finished(12, 11, 9, 8);
    // Running totals, not goals per quarter. The last entries equal the final score given to
    // Finished, so both sources agree on 12.11 and 9.8.
    const int hg[4] = {3, 5, 9, 12}, hb[4] = {2, 6, 8, 11}, ag[4] = {1, 4, 7, 9}, ab[4] = {0, 3, 5, 8};
    for (int q = 0; q < 4; ++q) {
        g->homequartergoals[q] = hg[q];
        g->homequarterbehinds[q] = hb[q];
        g->awayquartergoals[q] = ag[q];
        g->awayquarterbehinds[q] = ab[q];
    }
    g->strRound = "Finals\tWeek 1";
    TStadium *ground = TStadium::New();
    ground->id = 77;
    g->stadium = ground;
    g->week = 95;

    const TTeamHistoricalGameStats *r = TTeamHistoricalGameStats::LogGame(*g);
    EXPECT_EQ(r->home, 10);
    EXPECT_EQ(r->away, 20);
    EXPECT_EQ(r->hometeam, "Harbour\tCity");
    EXPECT_EQ(r->awayteam, "Ridge");
    EXPECT_EQ(r->week, 95);
    // The date does not follow the week of 95 set above: 9 April is day 100 of the leap year 2020
    // (31 + 29 + 31 + 9), the dayofgame expected further down from the same fixture.
    EXPECT_EQ(r->date, "Thursday, 9 April");
    EXPECT_EQ(r->stadium, 77);
    EXPECT_EQ(r->year, 2020);
    EXPECT_EQ(r->league, 1);
    EXPECT_EQ(r->homegoals, 12);
    EXPECT_EQ(r->awaybehinds, 8);
    EXPECT_EQ(r->strRound, "Finals\tWeek 1");
    // Points come from the cumulative pairs at 6 * goals + behinds: 3.2 is 20, 5.6 is 36, 9.8 is
    // 62 and 12.11 is 83.
    EXPECT_EQ(r->homescore, (std::array<int, 4>{20, 36, 62, 83}));
    EXPECT_EQ(r->awayscore, (std::array<int, 4>{6, 27, 47, 62}));
    EXPECT_EQ(r->homescorestring, "3.2 5.6 9.8 12.11");
    EXPECT_EQ(r->awayscorestring, "1.0 4.3 7.5 9.8");
    EXPECT_EQ(r->sortfield, 0);
}

TEST_F(ArchiveTest, LineRoundTripsAndShortLinesReadZeros)
{
    TTeamHistoricalGameStats *r = Game({20, 36, 62, 83}, {6, 27, 47, 62}, 12, 11, 9, 8);
    r->home = 10;
    r->away = 20;
    r->hometeam = "Harbour";
    r->awayteam = "Ridge";
    r->week = 95;
    r->date = "Thursday, 9 April";
    r->stadium = 77;
    r->year = 2020;
    r->league = 1;
    r->strRound = "Round 3";
    r->homescorestring = "3.2 5.6 9.8 12.11";
    r->awayscorestring = "1.0 4.3 7.5 9.8";
    const std::string line = r->GameLine();
    // The line is positional, 24 fields parted by tabs. Both sides' goals come before both sides'
    // behinds (12, 9, 11, 8), then the round, the four home and four away quarter points and the
    // two score strings. A field moved in the writer alone would be read back into the wrong
    // member.
    EXPECT_EQ(line,
              "10\t20\tHarbour\tRidge\t95\tThursday, 9 April\t77\t2020\t1\t12\t9\t11\t8\tRound 3\t20\t36\t62\t83\t6\t27"
              "\t47\t62\t3.2 5.6 9.8 12.11\t1.0 4.3 7.5 9.8");
    const TTeamHistoricalGameStats *back = TTeamHistoricalGameStats::LogGameStats(line);
    EXPECT_EQ(back->GameLine(), line);

    // An empty number (away), text that does not start with a digit (week) and fields past the end
    // of the line are all read as 0 or an empty string, and a record is still made.
    const TTeamHistoricalGameStats *shortLine = TTeamHistoricalGameStats::LogGameStats("5\t\tA\tB\tx9");
    EXPECT_EQ(shortLine->home, 5);
    EXPECT_EQ(shortLine->away, 0);
    EXPECT_EQ(shortLine->hometeam, "A");
    EXPECT_EQ(shortLine->week, 0);
    EXPECT_EQ(shortLine->strRound, "");
    EXPECT_EQ(shortLine->homescore, (std::array<int, 4>{}));
    EXPECT_EQ(shortLine->awayscorestring, "");
    const TTeamHistoricalGameStats *empty = TTeamHistoricalGameStats::LogGameStats("");
    EXPECT_EQ(empty->year, 0);
}

// One measure number with the sortfield it must give each of the three games. A value of -1 means
// the measure does not apply to that game; the measures that use it sort largest first, so such
// games go last.
struct MeasureCase {
    int measure;
    int comeback;  // game won from behind at every break (home 10.10 to 9.9)
    int draw;      // 10.4 to 9.10, 64 all
    int upset;     // home 8.2 (50) beats away 5.15 (45): fewer shots
};

class MeasureTest : public ArchiveTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureTest, EveryMeasureOfTheExplorer)
{
    const MeasureCase c = GetParam();
    // Home trails by 8, 20 and 10 at the breaks and wins by 7. Measures 10, 9 and 8 read those
    // three deficits in that order.
    TTeamHistoricalGameStats *comeback = Game({2, 10, 30, 70}, {10, 30, 40, 63}, 10, 10, 9, 9);
    TTeamHistoricalGameStats *draw = Game({20, 30, 50, 64}, {10, 40, 45, 64}, 10, 4, 9, 10);
    // Home trails only at half time, 20 to 25, so of the three deficit measures just 9 applies,
    // with 5. The winner's 10 shots against 20 also make this the only game that measures 12 and
    // 13 count.
    TTeamHistoricalGameStats *upset = Game({12, 20, 40, 50}, {5, 25, 35, 45}, 8, 2, 5, 15);
    TTeamHistoricalGameStats::sortby = c.measure;
    TTeamHistoricalGameStats::GetSortField();
    EXPECT_EQ(comeback->sortfield, c.comeback);
    EXPECT_EQ(draw->sortfield, c.draw);
    EXPECT_EQ(upset->sortfield, c.upset);
    // These measures look for the smallest value: lowest score, lowest total, fewest shots by a
    // side and fewest goals by a side.
    const bool ascending = c.measure == 2 || c.measure == 5 || c.measure == 7 || c.measure == 19;
    // Despite its name, sortdesc is 1 for smallest first and 0 for largest first.
    EXPECT_EQ(TTeamHistoricalGameStats::sortdesc, ascending ? 1 : 0);
}

// Measures 15 to 18 take the best single quarter of either side, so they subtract neighbouring
// cumulative values. In the comeback game the second quarter is 30 - 10 = 20 for away against 8
// for home, and the last is 70 - 30 = 40 for home.
INSTANTIATE_TEST_SUITE_P(Measures, MeasureTest,
                         ::testing::Values(MeasureCase{1, 70, 64, 50}, MeasureCase{2, 63, 64, 45},
                                           MeasureCase{3, 7, 0, 5}, MeasureCase{4, 133, 128, 95},
                                           MeasureCase{5, 133, 128, 95}, MeasureCase{6, 20, 19, 20},
                                           MeasureCase{7, 18, 14, 10}, MeasureCase{8, 10, -1, -1},
                                           MeasureCase{9, 20, -1, 5}, MeasureCase{10, 8, -1, -1},
                                           MeasureCase{11, 63, -1, 45}, MeasureCase{12, -1, -1, 5},
                                           MeasureCase{13, -1, -1, 10}, MeasureCase{14, 10, 10, 8},
                                           MeasureCase{15, 10, 20, 12}, MeasureCase{16, 20, 30, 20},
                                           MeasureCase{17, 20, 20, 20}, MeasureCase{18, 40, 19, 10},
                                           MeasureCase{19, 9, 9, 5}));

TEST_F(ArchiveTest, UnknownMeasureKeepsTheFieldsAndOrdersSortStably)
{
    TTeamHistoricalGameStats *a = Game({0, 0, 0, 50}, {0, 0, 0, 40}, 0, 0, 0, 0);
    TTeamHistoricalGameStats *b = Game({0, 0, 0, 90}, {0, 0, 0, 10}, 0, 0, 0, 0);
    TTeamHistoricalGameStats *c = Game({0, 0, 0, 50}, {0, 0, 0, 45}, 0, 0, 0, 0);
    a->sortfield = 7;
    // No measure has this number, so GetSortField must leave the 7 set by hand untouched.
    TTeamHistoricalGameStats::sortby = 42;
    TTeamHistoricalGameStats::GetSortField();
    EXPECT_EQ(a->sortfield, 7);

    TTeamHistoricalGameStats::sortby = 1;  // highest score, largest first
    TTeamHistoricalGameStats::GetSortField();
    TTeamHistoricalGameStats::SortList();
    // The highest scores are 90, 50 and 50. The tie between a and c keeps their order in the list,
    // which only a stable sort promises.
    EXPECT_EQ(TTeamHistoricalGameStats::list.Snapshot(), (std::vector<TTeamHistoricalGameStats *>{b, a, c}));
    TTeamHistoricalGameStats::sortby = 2;  // lowest score, smallest first
    TTeamHistoricalGameStats::GetSortField();
    TTeamHistoricalGameStats::SortList();
    // The lowest scores are now 10, 40 and 45.
    EXPECT_EQ(TTeamHistoricalGameStats::list.Snapshot(), (std::vector<TTeamHistoricalGameStats *>{b, a, c}));
}

TEST_F(ArchiveTest, YearLeagueAndRoundOrder)
{
    // Week and round are set apart, so the tests can tell an order by week from one by round text.
    auto game = [](int year, int league, const char *round, int week) {
        TTeamHistoricalGameStats *r = TTeamHistoricalGameStats::New();
        r->year = year;
        r->league = league;
        r->strRound = round;
        r->week = week;
        return r;
    };
    TTeamHistoricalGameStats *r1 = game(2020, 1, "Round 1", 80);
    TTeamHistoricalGameStats *r10 = game(2020, 1, "Round 10", 150);
    TTeamHistoricalGameStats *r9 = game(2020, 1, "Round 9", 140);
    TTeamHistoricalGameStats *old = game(2019, 2, "Round 5", 100);
    TTeamHistoricalGameStats *other = game(2020, 2, "Round 2", 90);
    // Negative values choose the fixed orders. They are set directly, without GetSortField,
    // because that call sets sortdesc itself for a known measure.
    TTeamHistoricalGameStats::sortdesc = -2;
    TTeamHistoricalGameStats::SortList();
    // Year, then league, then round, each descending. Rounds compare as text, so "Round 9" comes
    // before "Round 10", and "Round 1" is last.
    EXPECT_EQ(TTeamHistoricalGameStats::list.Snapshot(),
              (std::vector<TTeamHistoricalGameStats *>{other, r9, r10, r1, old}));
    TTeamHistoricalGameStats::sortdesc = -1;
    TTeamHistoricalGameStats::SortList();
    // Year, then week, ascending and across leagues: the league 2 game of week 90 falls between
    // weeks 80 and 140.
    EXPECT_EQ(TTeamHistoricalGameStats::list.Snapshot(),
              (std::vector<TTeamHistoricalGameStats *>{old, r1, other, r9, r10}));
}

TEST_F(ArchiveTest, TeamGameStatsCopyTheSideTotalsAndExport)
{
    TEngine *g = Finished(1, 1, 1, 1);
    g->stats_kicks[0] = 200;
    g->stats_kicks[1] = 180;
    g->stats_handballs[0] = 150;
    g->stats_marks[1] = 77;
    g->stats_rebound50s[1] = 31;
    g->stats_crumbs[0] = 9;
    g->stats_freekicks[0] = 18;
    g->stats_contestedmarks[1] = 12;
    g->stats_marksinside50[1] = 11;
    g->stats_hitouts[0] = 40;
    g->stats_tackles[0] = 60;
    g->stats_inside50s[0] = 55;
    const TTeamGameStats *r = TTeamGameStats::UpdateStats(g);
    EXPECT_EQ(r->league, 1);
    EXPECT_EQ(r->hometeam, 10);
    EXPECT_EQ(r->awayteam, 20);
    EXPECT_EQ(r->year, 2020);
    EXPECT_EQ(r->dayofgame, 100);
    // Index 0 is the home side and 1 the away side; a total not set above stays 0.
    EXPECT_EQ(r->stats_kicks, (TTeamGameStats::Pair{200, 180}));
    EXPECT_EQ(r->stats_marks, (TTeamGameStats::Pair{0, 77}));
    EXPECT_EQ(r->stats_crumbs, (TTeamGameStats::Pair{9, 0}));
    EXPECT_EQ(r->stats_rebound50s, (TTeamGameStats::Pair{0, 31}));

    const std::filesystem::path dir = ScratchPath("kallendra_stats_export");
    // A folder left by an earlier run must not satisfy the checks below.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(TTeamGameStats::ExportDebug(dir.string(), "../My Game"));
    std::string text;
    // The slash in the game name becomes an underscore, so the file stays inside Almanac.
    ASSERT_TRUE(ReadWholeFile((dir / "Almanac" / ".._My Game_season.csv").string(), text));
    // One row for each side, home first. The fifth column is kicks plus handballs, 200 + 150 =
    // 350. Some columns stay empty but keep their separators, and crumbs are not exported.
    EXPECT_EQ(text, "1|200|0|150|350|||40|60|0|55|||18|||0|0\r\n1|180|77|0|180|||0|0|31|0|||0|||12|11\r\n");
    std::filesystem::remove_all(dir);

    TTeamGameStats::ClearItems();
    // With no records the export reports failure before creating anything; the folder was removed
    // above so that the next check can show it.
    EXPECT_FALSE(TTeamGameStats::ExportDebug(dir.string(), "x"));
    EXPECT_FALSE(std::filesystem::exists(dir));
}

}
