/*
 * Checks how the name, nickname, city and state tables are read and how entries are drawn from
 * them. A test hands text straight to LoadTable, or writes a file and calls LoadData, and then
 * asks the table's getter or its static list and totals. Those statics live on between loads, so
 * tests that load repeatedly either reset the program state or check that a new load replaces the
 * old totals. Problems show up in two ways: a refused table stops with a message caught by
 * FatalText, and a row left out adds an entry to LoadWarnings.
 */
#include <functional>
#include <map>
#include <set>

#include "common/load_warnings.h"
#include "tables_test_support.h"
#include "tests/support/message_frontend.h"
#include "world/records/name_tables.h"

using NameTablesTest = TablesTest;

TEST_F(NameTablesTest, FirstNamesAreCountedByGenderAndDrawnOnlyForTheirGender)
{
    // Gender 7 belongs to neither count, so four rows give two men and one woman.
    TFirstName::LoadTable(Rows("0\tAlan\n1\tBeth\n0\tCarl\n7\tOdd\n", false));
    EXPECT_EQ(TFirstName::malenames, 2);
    EXPECT_EQ(TFirstName::femalenames, 1);
    std::set<std::string> men;
    for (int i = 0; i < 50; ++i) {
        men.insert(TFirstName::GetName(0));
        EXPECT_EQ(TFirstName::GetName(1), "Beth");
        EXPECT_EQ(TFirstName::GetName(2), "");
    }
    // Over the fifty draws both men must turn up and nobody else, which also shows that the row of
    // gender 7 is not mixed in.
    EXPECT_EQ(men, (std::set<std::string>{"Alan", "Carl"}));
    EXPECT_EQ(TFirstName::list.Count(), 4u);  // the odd gender is kept, never drawn
}

TEST_F(NameTablesTest, EndMarkerStopsTheNamesAndWhatWasReadIsCounted)
{
    // Carl stands behind the end marker and must be neither listed nor counted, yet the totals for
    // the two names before it must still be worked out.
    Write("First.csv", "0\tAlan\n1\tBeth\n//\n0\tCarl\n");
    TFirstName::LoadData();
    EXPECT_EQ(TFirstName::list.Count(), 2u);
    EXPECT_EQ(TFirstName::malenames, 1);
    EXPECT_EQ(TFirstName::femalenames, 1);
}

TEST_F(NameTablesTest, NoNamesOfAGenderGivesEmptyNames)
{
    TFirstName::LoadTable(Rows("0\tAlan\n", false));
    EXPECT_EQ(TFirstName::GetName(1), "");
    TLastName::LoadTable(Rows("", false));
    EXPECT_EQ(TLastName::GetName(), "");
}

TEST_F(NameTablesTest, NicknamesRunOutIntoArtichokesAndStartAgain)
{
    // Rows is called without its second argument here, so the first line is taken as a heading and
    // not as a nickname.
    TNickname::LoadTable(Rows("nickname\nQuolls\nLyrebirds\nBilbies\n"));
    std::vector<std::string> order;
    // The load puts the nicknames in random order, so the expected sequence is read from the list
    // instead of being written down.
    for (TNickname *n : TNickname::list)
        order.push_back(n->nickname);
    for (size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(TNickname::list.At(i - 1)->randint, TNickname::list.At(i)->randint);
    EXPECT_EQ(TNickname::GetNickname(), order[0]);
    EXPECT_EQ(TNickname::GetNickname(), order[1]);
    EXPECT_EQ(TNickname::GetNickname(), order[2]);
    // The fourth request finds all three used. It gets the fixed fallback and also starts the
    // round again, so the fifth request returns the first nickname once more.
    EXPECT_EQ(TNickname::GetNickname(), "Artichokes");
    EXPECT_EQ(TNickname::GetNickname(), order[0]);
}

TEST_F(NameTablesTest, CitiesKeepCountriesInTextOrderAndFallBackSensibly)
{
    // The countries alternate in the rows, so the grouping checked below must come from the load
    // and not from the file.
    TCities::LoadTable(Rows("city\tcountry\tregion\tstate\tsize\n"
                            "Perth\tAustralia\tWA\tWA\t2000\n"
                            "Auckland\tNew Zealand\tAK\tAK\t1600\n"
                            "Sydney\tAustralia\tNSW\tNSW\t5300\n"
                            "Wellington\tNew Zealand\tWG\tWG\t400\n"));
    EXPECT_EQ(TCities::size_sort, 0);
    std::vector<std::string> countries;
    for (TCities *c : TCities::list)
        countries.push_back(c->country);
    EXPECT_EQ(countries, (std::vector<std::string>{"Australia", "Australia", "New Zealand", "New Zealand"}));

    // City numbers count from 1 within the country. Which of the two cities comes first is left
    // open; the later calls need only fall back to the same one.
    const TCities *firstOfNz = TCities::GetCity(1, "New Zealand");
    ASSERT_NE(firstOfNz, nullptr);
    EXPECT_EQ(TCities::GetCity(3, "New Zealand"), firstOfNz);  // only two: the first
    EXPECT_EQ(TCities::GetCity(0, "New Zealand"), firstOfNz);  // city 0: the fallback
    // A country that is not in the table falls back to the first city of the whole list.
    EXPECT_EQ(TCities::GetCity(1, "Chile"), TCities::list.Front());
    EXPECT_EQ(TCities::GetCity(4, ""), TCities::list.Back());
    EXPECT_EQ(TCities::GetCity(9, ""), TCities::list.Back());
    TCities::list.ClearItems();
    // With no cities at all there is nothing to fall back on, so callers must be ready for a null
    // result.
    EXPECT_EQ(TCities::GetCity(1, "Australia"), nullptr);
}

TEST_F(NameTablesTest, StatesAreDrawnByDomesticWeight)
{
    Write("States.csv", "name\tabbr\tweight\tdomestic\nAlpha\tAL\t3\t1\nBeta\tBE\t1\t0\nGamma\tGA\t2\t1\n");
    TState::LoadData("");
    // Only the domestic states add up: Alpha's 3 and Gamma's 2. Beta's weight of 1 is left out.
    EXPECT_EQ(TState::domesticweight, 5);
    // Each draw k of 1..5 maps to Alpha for 1-3 and Gamma for 4-5.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Draws the number once to learn it, then seeds again so that GetRandomState draws the
        // same one. This works only while its first draw is from 1 to the total weight.
        SeedRand(seed);
        const int k = Rand(1, 5);
        SeedRand(seed);
        EXPECT_EQ(TState::GetRandomState(1), k <= 3 ? "AL" : "GA");
    }
    // If the total were not cleared before reading, it would now be 10.
    TState::LoadData("");  // a second read gives the same total
    EXPECT_EQ(TState::domesticweight, 5);
}

TEST_F(NameTablesTest, OnlyADomesticValueOfOneCountsAsHome)
{
    // The weights tell the rules apart: treating any non-zero value as domestic would give 3 + 4 +
    // 2 = 9, while counting the value 1 alone gives 3.
    Write("States.csv", "name\tabbr\tweight\tdomestic\nAlpha\tAL\t3\t1\nBeta\tBE\t4\t2\nGamma\tGA\t2\t-1\n");
    TState::LoadData("");
    ASSERT_EQ(TState::list.Count(), 3u);
    EXPECT_EQ(TState::list.At(1)->domestic, 2);
    EXPECT_EQ(TState::list.At(2)->domestic, -1);
    EXPECT_EQ(TState::domesticweight, 3);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRand(seed);
        EXPECT_EQ(TState::GetRandomState(1), "AL");
    }
}

// The states table is optional: a missing file leaves an empty list and no fatal message, unlike
// the tables in the next test.
TEST_F(NameTablesTest, MissingStatesTableMeansNone)
{
    TState::LoadData("");
    EXPECT_EQ(TState::list.Count(), 0u);
    EXPECT_EQ(TState::GetRandomState(1), "None");
}

// No file is written here, so each load fails at once. The texts are compared whole, and the one
// for first names is worded differently from the other three.
TEST_F(NameTablesTest, RequiredTablesReportTheirOwnMessage)
{
    EXPECT_EQ(FatalText([] { TFirstName::LoadData(); }), "Could not load name data: GameMedia/Data/First.csv");
    EXPECT_EQ(FatalText([] { TLastName::LoadData(); }), "Could not load GameMedia/Data/Last.csv");
    EXPECT_EQ(FatalText([] { TNickname::LoadData(); }), "Could not load GameMedia/Data/Nicknames.csv");
    EXPECT_EQ(FatalText([] { TCities::LoadData(); }), "Could not load GameMedia/Data/Cities.csv");
}

TEST_F(NameTablesTest, AByteOrderMarkDoesNotBecomePartOfTheFirstName)
{
    // The three escaped bytes are the UTF-8 byte order mark. A hex escape runs on over further hex
    // digits, so the name after it must not begin with a letter from A to F.
    Write("Last.csv", "\xEF\xBB\xBFSmith\nJones\n");
    TLastName::LoadData();
    ASSERT_EQ(TLastName::list.Count(), 2u);
    EXPECT_EQ(TLastName::list.Front()->lastname, "Smith");
}

// A row whose name is blank names nobody, in every name, city and state
// table alike: it is left out at its line, and a table the generated people
// must draw from that is left with no name is refused, naming the line.
TEST_F(NameTablesTest, ARowWithoutANameIsLeftOutAndATableOfNoneIsRefused)
{
    struct Case {
        const char *file;
        const char *rows;  // the blank row is the second line of the table
        // Loading and counting are held as functions because the tables are separate classes with
        // static members, and one loop has to drive them all.
        std::function<void()> load;
        std::function<size_t()> count;
        size_t kept;
    };
    // The lines end in CR LF, so a leftover carriage return must not pass for a name. For a state
    // it is the abbreviation that has to be present: Victoria is named but still left out.
    const Case cases[] = {
        {"First.csv", "0\tAlan\r\n0\t \r\n1\tBeth\r\n", [] { TFirstName::LoadData(); },
         [] { return TFirstName::list.Count(); }, 2},
        {"Last.csv", "Smith\r\n\tJones\r\n", [] { TLastName::LoadData(); }, [] { return TLastName::list.Count(); }, 1},
        {"Nicknames.csv", "nickname\r\n \r\nHawks\r\n", [] { TNickname::LoadData(); },
         [] { return TNickname::list.Count(); }, 1},
        {"Cities.csv", "city\tcountry\r\n\tAustralia\r\nGeelong\tAustralia\r\n", [] { TCities::LoadData(); },
         [] { return TCities::list.Count(); }, 1},
        {"States.csv", "name\tabbr\tweight\tdomestic\r\nVictoria\t\t3\t1\r\nQueensland\tQLD\t2\t1\r\n",
         [] { TState::LoadData(""); }, [] { return TState::list.Count(); }, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // Clears the tables and warnings of the previous case; otherwise the check for exactly one
        // warning would fail from the second case on.
        ResetToProgramStart();
        Write(c.file, c.rows);
        c.load();
        EXPECT_EQ(c.count(), c.kept);
        const std::vector<std::string> &w = LoadWarnings();
        ASSERT_EQ(w.size(), 1u);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the warning begins with this text.
        EXPECT_EQ(w[0].rfind("GameMedia/Data/" + std::string(c.file) + ", line 2: the ", 0), 0u) << w[0];
        EXPECT_NE(w[0].find(" is empty; the row is left out"), std::string::npos) << w[0];
    }
    // Relies on the states being the last case, so their table is still loaded. Victoria's weight
    // of 3 went with its row, leaving Queensland's 2.
    EXPECT_EQ(TState::domesticweight, 2);
    EXPECT_EQ(TState::GetRandomState(1), "QLD");

    // A first name of a CR LF table: "0", a TAB and nothing.
    Write("First.csv", "0\t\r\n");
    EXPECT_EQ(FatalText([] { TFirstName::LoadData(); }),
              "Could not load name data: GameMedia/Data/First.csv, line 1: the first name is empty, and there is no "
              "other first name");
    Write("Last.csv", "\tJones\r\n \r\n");
    // Both rows are blank, and the message names the first of them. Jones in the second column
    // does not count as a last name.
    EXPECT_EQ(FatalText([] { TLastName::LoadData(); }),
              "Could not load GameMedia/Data/Last.csv, line 1: the last name is empty, and there is no other last "
              "name");
    // A table with names of one gender only is taken (worlds of one gender's
    // leagues ship such tables, and careers were saved with them): the
    // player is told, at its file, who will go without a first name.
    const struct {
        const char *rows;
        // The gender without names, followed by the words that the warning inserts after its
        // number.
        int missing;
        const char *who;
    } oneGender[] = {
        {"1\tBeth\r\n0\t \r\n", 0, " (men); the men of a men's league and the players' sons"},
        {"0\tAlan\r\n", 1, " (women); the women of a women's league and the players' daughters"},
    };
    for (const auto &c : oneGender) {
        SCOPED_TRACE(c.rows);
        ResetToProgramStart();
        MessageFrontend shown;
        // The frontend is a local object of this loop turn, so it is taken out again below before
        // it goes out of scope.
        SetFrontend(&shown);
        Write("First.csv", c.rows);
        // This is the text FatalText gives when nothing fatal happened, so the table was accepted.
        EXPECT_EQ(FatalText([] { TFirstName::LoadData(); }), "(no message)");
        SetFrontend(nullptr);
        const std::string warning = "GameMedia/Data/First.csv: there is no first name of gender " +
                                    std::to_string(c.missing) + c.who + " will have no first name";
        // The first case also warns about its blank row, so the gender warning is looked for at
        // the end. It alone is shown to the player, as the next check demands.
        EXPECT_EQ(LoadWarnings().back(), warning);
        EXPECT_EQ(shown.messages, std::vector<std::string>{warning});
        EXPECT_EQ(TFirstName::GetName(c.missing), "");
        // Subtracting from 1 switches between genders 0 and 1: the gender that has names must
        // still be served.
        EXPECT_NE(TFirstName::GetName(1 - c.missing), "");
    }
}
