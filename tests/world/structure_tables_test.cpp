/*
 * Feeds single rows and small files to the readers of the league, ground, club and club history
 * tables and checks what they derive. LeagueRow and ClubRow build the tab-separated text, the
 * Create functions turn it into listed and linked objects, and the file tests call LoadData. Order
 * matters within a test: a league or ground must be in its list before the club row that names it
 * is read. Ids, lists and the displayed league carry over from one call to the next, so some tests
 * reset halfway.
 */
#include <map>

#include "common/load_warnings.h"

#include "world/records/team_history.h"
#include "tables_test_support.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

namespace {
// A league row: id, name, abbr, level, then the numeric columns 5 to 36
// given as a map from column number to value (0 elsewhere, 22 games).
std::string LeagueRow(int id, int level, std::map<int, int> columns)
{
    // emplace does not replace an existing key, so a caller who gives column 5 keeps that value.
    columns.emplace(5, 22);
    std::string row = std::to_string(id) + "\tLeague " + std::to_string(id) + "\tL" + std::to_string(id) + "\t" +
                      std::to_string(level);
    // Columns are counted from 1, and the four fields above are 1 to 4. An entry {21, 1200}
    // therefore lands in the twenty-first field.
    for (int c = 5; c <= 36; ++c)
        row += "\t" + std::to_string(columns.count(c) ? columns[c] : 0);
    return row;
}

// The league is column 6, the ground column 7 and the members column 17. The other fields are
// fixed, among them the parent club in column 10, which is 0.
std::string ClubRow(int id, const std::string &name, const std::string &shortname, int league, int stadium,
                    int members)
{
    return std::to_string(id) + "\t" + name + "\t" + shortname + "\tABC\tNicks\t" + std::to_string(league) + "\t" +
           std::to_string(stadium) + "\t0\t0\t0\tVIC\tFFFFFF\t000000\tblack\t0\t0\t" + std::to_string(members) +
           "\t1\t5\t5\t5\t0\t\t0\t0\tPlain\tblack";
}
}  // namespace

using StructureTablesTest = TablesTest;

TEST_F(StructureTablesTest, LeagueRowDerivesTheOddSalaryRanksAndItsRules)
{
    // Columns 21 to 25 fill places 0, 2, 4, 6 and 7. Places 1, 3 and 5 are midpoints of their
    // neighbours: (1200 + 300) / 2 = 750, (300 + 200) / 2 = 250 and (200 + 90) / 2 = 145.
    TLeague *l = TLeague::CreateLeague(LeagueRow(1, 1, {{21, 1200}, {22, 300}, {23, 200}, {24, 90}, {25, 67}}), 0, 0);
    EXPECT_EQ(l->salaryrank, (std::array<int, 8>{1200, 750, 300, 250, 200, 145, 90, 67}));
    EXPECT_EQ(l->adjustedsalaryrank, l->salaryrank);
    EXPECT_EQ(l->minimumsalary, 67);
    EXPECT_EQ(l->seasonstatus, 4);
    EXPECT_EQ(l->quarterlength, 20);
    EXPECT_EQ(l->hastrades, 1);
    EXPECT_EQ(l->freeagency, 1);
    // The first league is displayed although its select argument is 0; the next one made with 0
    // does not replace it.
    EXPECT_EQ(displayedLeague, l);

    TLeague *u18 = TLeague::CreateLeague(LeagueRow(4, 4, {{32, 0}, {33, 1}}), 0, 0);
    EXPECT_EQ(u18->zoning, 1);
    EXPECT_EQ(u18->freeagency, 0);
    EXPECT_EQ(u18->hastrades, 0);
    EXPECT_EQ(u18->quarterlength, 15);
    EXPECT_EQ(displayedLeague, l);  // only select 1 takes the display over
    TLeague::CreateLeague(LeagueRow(5, 2, {}), 0, 1);
    EXPECT_EQ(displayedLeague->id, 5);
}

TEST_F(StructureTablesTest, LeagueTableStopsAtEndMarkerAndNamesItsFileWhenMissing)
{
    EXPECT_EQ(FatalText([] { TLeague::LoadData(); }), "Could not load GameMedia/Data/scen/Leagues.csv");
    // League 2 stands behind the marker and must not be read, so one league remains.
    Write("scen/Leagues.csv", "header\n" + LeagueRow(1, 1, {}) + "\n//\n" + LeagueRow(2, 1, {}) + "\n");
    TLeague::LoadData();
    ASSERT_EQ(TLeague::list.Count(), 1u);
    EXPECT_EQ(TLeague::list.Front()->id, 1);
}

TEST_F(StructureTablesTest, GroundRowDrawsOnlyTheMissingDimensions)
{
    for (uint32_t seed = 1; seed < 40; ++seed) {
        SeedRand(seed);
        // Fields 7 and 8 are height and width, and 0 there means missing. Both are drawn here,
        // within the bounds checked below for each of 39 seeds.
        TStadium *a = TStadium::CreateStadiumFromFile("1\tOval\tTown\tVIC\t0\t5000\t0\t0\t1\t0");
        EXPECT_GE(a->height, 149);
        EXPECT_LE(a->height, 170);
        EXPECT_GE(a->width, 128);
        EXPECT_LE(a->width, 150);
        // Only the width is missing in this row, so the given height of 160 must survive.
        TStadium *b = TStadium::CreateStadiumFromFile("2\tPark\tTown\tVIC\t0\t5000\t160\t0\t1\t0");
        EXPECT_EQ(b->height, 160);
    }
}

TEST_F(StructureTablesTest, GeneratedGroundsStepByTwo)
{
    // The returned id is two above the last one: 2, 4 and 6 from an empty list, and 22 after
    // twenty grounds read from rows.
    EXPECT_EQ(TStadium::CreateStadium(""), 2);
    EXPECT_EQ(TStadium::CreateStadium("Geelong"), 4);
    EXPECT_EQ(TStadium::CreateStadium(""), 6);
    const std::string placeholderName = TStadium::list.Front()->name;
    // Without a town, one of three stock names comes before the suffix. Searching backwards from
    // position 0 can match only at the start, so this is a prefix test.
    EXPECT_TRUE(placeholderName.rfind("ZEB ", 0) == 0 || placeholderName.rfind("Marloby Software ", 0) == 0 ||
                placeholderName.rfind("Tarrowin ", 0) == 0)
        << placeholderName;
    EXPECT_EQ(TStadium::list.At(1)->name.rfind("Geelong ", 0), 0u);
    EXPECT_EQ(TStadium::list.At(1)->capacity, 10000);

    ResetToProgramStart();
    for (int id = 1; id <= 20; ++id)
        TStadium::CreateStadiumFromFile(std::to_string(id) + "\tG\t\t\t0\t1\t150\t140\t1\t0");
    EXPECT_EQ(TStadium::CreateStadium("X"), 22);
}

TEST_F(StructureTablesTest, ClubWithoutItsGroundGetsOneNamedAfterIt)
{
    for (int id = 1; id <= 20; ++id)
        TStadium::CreateStadiumFromFile(std::to_string(id) + "\tG\t\t\t0\t1\t150\t140\t1\t0");
    TTeam *club = TTeam::CreateTeam(ClubRow(1, "Northside", "Northside", 0, 99, 45), 0);
    ASSERT_NE(club->stadium, nullptr);
    // The id is the next one after the twenty grounds, not the 99 of the row, and the club's own
    // field is changed to match.
    EXPECT_EQ(club->stadiumid, 21);
    EXPECT_EQ(club->stadium->id, 21);
    EXPECT_EQ(club->stadium->capacity, 45000);
    EXPECT_EQ(club->stadium->generic, 1);
    EXPECT_EQ(club->stadium->state, "VIC");
    const std::string &n = club->stadium->name;
    EXPECT_TRUE(n == "Northside Stadium" || n == "Northside Oval" || n == "Northside Grounds") << n;

    struct Case {
        int members;
        int capacity;
    };
    // Capacity is a thousand per member, kept within 1000 and 99500: 99 members give 99000, 150
    // would give 150000 and is cut to 99500, and 0 or -3 is raised to 1000. Ground 5000 exists in
    // none of these rounds, so each club gets a new one.
    for (const Case &c : {Case{0, 1000}, Case{150, 99500}, Case{-3, 1000}, Case{99, 99000}}) {
        TTeam *t = TTeam::CreateTeam(ClubRow(2, "C", "C", 0, 5000, c.members), 0);
        EXPECT_EQ(t->stadium->capacity, c.capacity) << c.members;
    }
    ResetToProgramStart();
    // With the list emptied the numbering starts again at 1, whatever ground id the row asks for.
    EXPECT_EQ(TTeam::CreateTeam(ClubRow(1, "Lonely", "L", 0, 7, 10), 0)->stadiumid, 1);
}

TEST_F(StructureTablesTest, TheFirstGroundOfARunIsAnOvalMadeWithoutADraw)
{
    // The only draws are the ground's two missing dimensions.
    SeedRand(77);
    // Draws the expected values ahead, height before width as the reader does. Seeding again with
    // 77 rewinds the generator, so one extra draw while the club is made would shift both numbers.
    const int height = Rand(149, 170);
    const int width = Rand(128, 150);
    SeedRand(77);
    TTeam *first = TTeam::CreateTeam(ClubRow(1, "Lonely", "L", 0, 7, 10), 0);
    ASSERT_NE(first->stadium, nullptr);
    EXPECT_EQ(first->stadium->name, "Lonely Oval");
    EXPECT_EQ(first->stadiumid, 1);
    EXPECT_EQ(first->stadium->height, height);
    EXPECT_EQ(first->stadium->width, width);

    // Once a ground has existed, even an emptied registry draws the suffix.
    TStadium::ClearItems();
    bool notOval = false;
    for (uint32_t seed = 1; seed < 40 && !notOval; ++seed) {
        SeedRand(seed);
        // Ground ids from 501 up are not in the list, so each club has a ground made for it. The
        // loop ends at the first suffix other than Oval.
        TTeam *t = TTeam::CreateTeam(ClubRow(2, "Later", "L", 0, 500 + static_cast<int>(seed), 10), 0);
        notOval = t->stadium->name != "Later Oval";
    }
    EXPECT_TRUE(notOval);
}

TEST_F(StructureTablesTest, ANegativeParentClubIsKept)
{
    std::string row = ClubRow(1, "Reserves", "R", 0, 0, 10);
    // Column 10 is the parent club.
    size_t at = 0;
    // Each pass moves to just behind the next tab, so nine passes end on the first character of
    // column 10. The replacement then covers the text up to the following tab.
    for (int tabs = 0; tabs < 9; ++tabs) at = row.find('\t', at) + 1;
    row.replace(at, row.find('\t', at) - at, "-1");
    EXPECT_EQ(TTeam::CreateTeam(row, 0)->parentclub, -1);
}

TEST_F(StructureTablesTest, ClubRowLinksItsLeagueAndPicksItsLogoText)
{
    TLeague::CreateLeague(LeagueRow(3, 1, {}), 0, 0);
    TTeam *t = TTeam::CreateTeam(ClubRow(1, "Northern Bears", "Northern Bear", 3, 0, 20), 0);
    EXPECT_EQ(t->league, TLeague::list.Front());
    EXPECT_EQ(t->hireperiod, 7);
    // Seven characters still fit, as the next club shows, so the limit lies somewhere from 7 to
    // 12.
    EXPECT_EQ(t->logoText, "ABC");  // thirteen characters: the abbreviation
    EXPECT_EQ(TTeam::CreateTeam(ClubRow(2, "Bears", "Bearsss", 3, 0, 20), 0)->logoText, "Bearsss");
    // An unknown league leaves the link null; unlike a missing ground, it is not made up.
    TTeam *orphan = TTeam::CreateTeam(ClubRow(3, "Nowhere", "N", 42, 0, 20), 0);
    EXPECT_EQ(orphan->league, nullptr);
    EXPECT_EQ(orphan->hireperiod, 0);
}

TEST_F(StructureTablesTest, ClubTableEndsOnlyAtAnExactEndMarker)
{
    Write("scen/Clubs.csv", "h\n" + ClubRow(1, "A", "A", 0, 0, 1) + "\n// \n" + ClubRow(2, "B", "B", 0, 0, 1) +
                                "\n//\n" + ClubRow(3, "C", "C", 0, 0, 1) + "\n");
    // Warnings gather in a shared list, so earlier ones must go before the count is checked.
    ClearLoadWarnings();
    TTeam::LoadData("scen");
    // "// " is a row, and a club without an id is left out.
    ASSERT_EQ(TTeam::list.Count(), 2u);
    EXPECT_EQ(TTeam::list.At(1)->id, 2);
    ASSERT_EQ(LoadWarnings().size(), 1u);
    EXPECT_EQ(LoadWarnings()[0], "GameMedia/Data/scen/Clubs.csv, line 3: id \"// \" is outside 1 to 9999999; the row is left out");
    ClearLoadWarnings();
    EXPECT_EQ(FatalText([] { TTeam::LoadData("other"); }), "Could not load GameMedia/Data/other/Clubs.csv");
}

TEST_F(StructureTablesTest, ExpansionClubJoinsInTheOffseasonBeforeTheDraftOrWaits)
{
    // Column 6 is 280 and column 15 is 326. Day 300 lies between them and the club joins at once;
    // day 330 is past the second, so the club waits.
    TLeague *l = TLeague::CreateLeague(LeagueRow(3, 1, {{6, 280}, {15, 326}}), 0, 0);
    currentDay = 300;
    TTeam *now = TTeam::CreateTeam(ClubRow(1, "New", "New", 3, 0, 20), 1);
    EXPECT_EQ(now->league, l);
    EXPECT_EQ(now->expansionStatus, 2);
    currentDay = 330;
    TTeam *later = TTeam::CreateTeam(ClubRow(2, "Later", "Later", 3, 0, 20), 1);
    EXPECT_EQ(later->league, nullptr);
    // While the club waits, its wanted league is kept only in nextLeagueId.
    EXPECT_EQ(later->leagueid, -1);
    EXPECT_EQ(later->nextLeagueId, 3);
    EXPECT_EQ(later->hireperiod, -1);
    EXPECT_EQ(later->expansionStatus, 1);
}

TEST_F(StructureTablesTest, HistoryRowDropsTheFractionOfThePercentage)
{
    TTeamHistory *h =
        TTeamHistory::LoadHistory("7\t1\tNorthside\t2019\t2019\t15\t7\t0\t60\t2000\t1800\t98.9\t3\t2\tPreliminary Final");
    // The fraction is cut, not rounded: 98.9 becomes 98 and not 99.
    EXPECT_EQ(h->pctage, 98.0);
    EXPECT_EQ(h->teamid, 7);
    EXPECT_EQ(h->losses, 7);
    EXPECT_EQ(h->finals, "Preliminary Final");
    // A percentage that is not a number becomes 0. The row also ends after 13 fields instead of
    // 15, which must not stop it from loading.
    EXPECT_EQ(TTeamHistory::LoadHistory("1\t1\tX\t1\t1\t1\t1\t1\t1\t1\t1\tnan\t1")->pctage, 0.0);
    EXPECT_EQ(FatalText([] { TTeamHistory::LoadData("scen"); }),
              "Could not load GameMedia/Data/scen/TeamHistory.csv");
}

TEST_F(StructureTablesTest, MissingGroundsTableIsNotAnError)
{
    // Unlike the league and club tables, this one may be absent, since a club without a ground is
    // given one.
    TStadium::LoadData();
    EXPECT_EQ(TStadium::list.Count(), 0u);
}
