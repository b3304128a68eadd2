/*
 * Checks how TPlayer::LoadPlayer turns a tab-separated row into a player, and how the players
 * table and the draft table are read. PlayerRow supplies a valid row, and a test overrides the
 * columns it needs by number. Many fields are drawn at random, so the tests check ranges over many
 * seeds or arrange the input so that only one result is possible. Players loaded in a loop pile up
 * in the registry, so those checks use the returned pointer.
 */
#include <map>

#include "tables_test_support.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// A full players-table row with every drawable column at its marker,
// overridden by column number (1-based).
std::string PlayerRow(std::map<int, std::string> set, int columns = 38)
{
    // As the tests below use them, column 1 is the id, 6 the club, 7 the position, 9 the age, 10
    // the birth date, 32 the status and 34 the contract.
    std::map<int, std::string> row = {{1, "10"},   {2, "7"},   {3, "0"},   {4, "Sam"}, {5, "Reed"}, {6, "0"},
                                      {7, "3"},    {8, "0"},   {9, "-1"},  {10, ""},   {11, "-1"},  {12, "-1"},
                                      {13, "-1"},  {31, "-1"}, {32, "0"},  {33, "-1"}, {34, "-1"},  {35, "100"},
                                      {36, "VIC"}, {37, "0"},  {38, "-1"}};
    for (int c = 14; c <= 30; ++c)
        row[c] = "-1";
    for (auto &[c, v] : set)
        row[c] = v;
    // Only the first columns are joined, so a count of 37 leaves column 38 out altogether, which
    // is not the same as a -1 in it.
    std::string line;
    for (int c = 1; c <= columns; ++c)
        line += (c > 1 ? "\t" : "") + row[c];
    return line;
}
}  // namespace

using PlayerTableTest = TablesTest;

TEST_F(PlayerTableTest, SkillMarkersDrawAroundTheirRange)
{
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SeedRand(seed);
        // The marker -60 stands for a drawn skill of 60 to 80, and the spread of 12 widens that to
        // 48 to 92.
        TPlayer *a = TPlayer::LoadPlayer(PlayerRow({{13, "-60"}}), 0, 0);
        // The row's attributes are all drawn around the drawn skill; the
        // final skill is recomputed from them, so check the draw's traces.
        EXPECT_GE(a->kickdistance, 60 - 12);
        EXPECT_LE(a->kickdistance, 80 + 12);
        // A 0 here is a value and not a marker, so both results are the same under each seed.
        TPlayer *b = TPlayer::LoadPlayer(PlayerRow({{1, "11"}, {13, "0"}}), 0, 0);
        EXPECT_EQ(b->kickdistance, 12);
        EXPECT_EQ(b->handball, 20);
    }
}

TEST_F(PlayerTableTest, RuckHeightWeightAndHitoutsFollowTheRuck)
{
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        SeedRand(seed);
        TPlayer *ruck = TPlayer::LoadPlayer(PlayerRow({{7, "6"}}), 0, 0);
        EXPECT_GE(ruck->height, 192);
        EXPECT_LE(ruck->height, 204);
        // The weight limits move with the drawn height: 192 allows 75 to 101, and 204 allows 87 to
        // 113.
        EXPECT_GE(ruck->weight, ruck->height - 117);
        EXPECT_LE(ruck->weight, ruck->height - 91);
        EXPECT_GE(ruck->hitouts, 60);
        EXPECT_LE(ruck->hitouts, 100);
        TPlayer *rover = TPlayer::LoadPlayer(PlayerRow({{1, "12"}, {7, "5"}, {11, "180"}}), 0, 0);
        EXPECT_GE(rover->hitouts, 30);
        EXPECT_LE(rover->hitouts, 50);
    }
}

TEST_F(PlayerTableTest, BirthDatesReadMonthNamesExactly)
{
    struct Case {
        const char *text;
        int day;  // 0: drawn
    };
    // The year has 365 days, so 1 March is 31 + 28 + 1 = 60 and 29 February is held at 59. Month
    // names must match in case and spelling. 40 December would be day 374, past the end, so a day
    // is drawn.
    for (const Case &c : {Case{"29 February", 59}, Case{"1 March", 60}, Case{"31 December", 365},
                          Case{"1 march", 0}, Case{"5 Febuary", 0}, Case{"", 0}, Case{"0 March", 59},
                          Case{"40 December", 0}}) {
        TPlayer *p = TPlayer::LoadPlayer(PlayerRow({{10, c.text}}), 0, 0);
        if (c.day)
            EXPECT_EQ(p->birthdate, c.day) << c.text;
        else
            EXPECT_TRUE(p->birthdate >= 1 && p->birthdate <= 365) << c.text;
    }
}

TEST_F(PlayerTableTest, InjuryPronenessSpreadsOverTheBodyParts)
{
    // Column 38 of 0 gives base 10, of 96 base 6; each part moves by its
    // draw and, now and then, the drift (at most 4 in all), within 2 to 10.
    double sturdySum = 0, frailSum = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRand(seed);
        TPlayer *sturdy = TPlayer::LoadPlayer(PlayerRow({{38, "0"}}), 0, 0);
        TPlayer *frail = TPlayer::LoadPlayer(PlayerRow({{1, "11"}, {38, "96"}}), 0, 0);
        for (int part = 0; part < 8; ++part) {
            EXPECT_GE(sturdy->durability[part], 6);
            EXPECT_LE(sturdy->durability[part], 10);
            EXPECT_GE(frail->durability[part], 2);
            EXPECT_LE(frail->durability[part], 10);
            sturdySum += sturdy->durability[part];
            frailSum += frail->durability[part];
        }
        // With column 38 missing there is no base to start from, so just the full range of 1 to 10
        // is checked.
        TPlayer *drawn = TPlayer::LoadPlayer(PlayerRow({{1, "12"}}, 37), 0, 0);
        for (int v : drawn->durability) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 10);
        }
    }
    // Each sum holds 40 seeds times 8 parts, 320 values. The cap at 10 cuts off upward moves from
    // base 10, so that average gets a lower limit only, while base 6 can move both ways.
    EXPECT_GT(sturdySum / 320, 9.0);
    EXPECT_NEAR(frailSum / 320, 6.0, 0.5);
}

TEST_F(PlayerTableTest, IdsRaiseTheCounterAndIdZeroMakesNothing)
{
    // The counter holds the next free id. Loading id 5 uses it up and moves it to 6.
    TPlayer::maxid = 5;
    EXPECT_EQ(TPlayer::LoadPlayer(PlayerRow({{1, "0"}}), 0, 0), nullptr);
    EXPECT_EQ(TPlayer::list.Count(), 0u);
    TPlayer::LoadPlayer(PlayerRow({{1, "5"}}), 0, 0);
    EXPECT_EQ(TPlayer::maxid, 6);
}

TEST_F(PlayerTableTest, ContractRules)
{
    struct Case {
        const char *age, *status, *contract;
        int lo, hi;
    };
    // Status 1 limits the contract to 2 years despite the 4 in the row, and so does age 19. A 99
    // is replaced by 1 to 5 years, while a plain 3 is kept.
    for (const Case &c : {Case{"22", "1", "4", 1, 2}, Case{"19", "0", "4", 2, 2}, Case{"25", "0", "99", 1, 5},
                          Case{"25", "0", "3", 3, 3}}) {
        TPlayer *p = TPlayer::LoadPlayer(PlayerRow({{9, c.age}, {32, c.status}, {34, c.contract}}), 0, 0);
        EXPECT_GE(p->contract, c.lo) << c.age << " " << c.status << " " << c.contract;
        EXPECT_LE(p->contract, c.hi);
    }
    TPlayer *retired = TPlayer::LoadPlayer(PlayerRow({{32, "3"}, {34, "2"}}), 0, 0);
    EXPECT_EQ(retired->contract, 0);
    EXPECT_EQ(retired->teamid, 0);
}

TEST_F(PlayerTableTest, DraftPoolRowsOfAnotherYearOrLeagueMakeNothing)
{
    currentYear = 2020;
    TPlayer::maxid = 100;
    // Cuts off the id, since a draft row has year and league in its place. The new player
    // therefore takes its id from maxid, which is 100.
    const std::string rest = PlayerRow({}).substr(PlayerRow({}).find('\t') + 1);
    Write("scen/DraftPicks.csv", "h\n2019\t1\t" + rest + "\n2020\t2\t" + rest + "\n2020\t1\t" + rest + "\n");
    TPlayer::LoadDraftPickData("scen", 1);
    ASSERT_EQ(TPlayer::list.Count(), 1u);
    EXPECT_EQ(TPlayer::list.Front()->id, 100);
    EXPECT_EQ(TPlayer::list.Front()->draftstatus, 1);
    EXPECT_EQ(TPlayer::list.Front()->firstname, "Sam");
    TPlayer::LoadDraftPickData("missing", 1);  // optional
}

TEST_F(PlayerTableTest, PlayersTableEndsAtALooseEndMarkerAndFindsClubs)
{
    TTeam *club = TTeam::New();
    club->id = 4;
    // The marker counts despite the spaces before it and the tab after it, so the row with id 11
    // is not read.
    Write("scen/Players.csv", "h\n" + PlayerRow({{6, "4"}}) + "\n  //\t\n" + PlayerRow({{1, "11"}}) + "\n");
    TPlayer::LoadData("scen");
    ASSERT_EQ(TPlayer::list.Count(), 1u);
    EXPECT_EQ(TPlayer::list.Front()->team, club);
    // Unlike the draft table, a missing players table is fatal.
    EXPECT_EQ(FatalText([] { TPlayer::LoadData("nope"); }), "Could not load GameMedia/Data/nope/Players.csv");
}

TEST_F(PlayerTableTest, MissingStateDrawsADomesticOne)
{
    // With a single state in the table the draw has one possible result, whatever the seed.
    TState::LoadTable(Rows("h\nVictoria\tVIC\t3\t1\n"));
    EXPECT_EQ(TPlayer::LoadPlayer(PlayerRow({{36, "-1"}}), 0, 0)->state, "VIC");
    EXPECT_EQ(TPlayer::LoadPlayer(PlayerRow({{1, "11"}, {36, ""}}), 0, 0)->state, "VIC");
}

TEST_F(PlayerTableTest, SameSeedSamePlayers)
{
    const auto snapshot = [] {
        std::vector<int> v;
        for (TPlayer *p : TPlayer::list)
            for (int x : {p->skill, p->height, p->weight, p->marking, p->peak, p->ego, p->morale, p->durability[3]})
                v.push_back(x);
        return v;
    };
    SeedRand(99);
    SeedCRand(7);
    for (int i = 1; i <= 5; ++i)
        TPlayer::LoadPlayer(PlayerRow({{1, std::to_string(i)}}), 0, 0);
    const auto first = snapshot();
    // Without the reset the second snapshot would hold ten players. Both generators are seeded
    // again so that neither carries state over from the first run.
    ResetToProgramStart();
    SeedRand(99);
    SeedCRand(7);
    for (int i = 1; i <= 5; ++i)
        TPlayer::LoadPlayer(PlayerRow({{1, std::to_string(i)}}), 0, 0);
    EXPECT_EQ(snapshot(), first);
}
