// What the expansion panel proposes and what it says about when the club
// would join: the same rule the club's making follows.
#include "career/clear_all.h"
#include "views/league_updaters.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

namespace {

// Checks which club is proposed for a league, and that the text about its joining agrees with what
// the league itself answers. The proposal is given nothing but the league, so it finds cities and
// clubs in the program-wide registries that City and Club fill. Those records outlive a test,
// which is why this fixture resets the program before and after. The day cases use a separate
// fixture without that reset and put back the one global they change.
class ExpansionProposalTest : public ::testing::Test {
protected:
    void SetUp() override { ResetToProgramStart(); }
    void TearDown() override { ResetToProgramStart(); }

    static void City(const char *name, const char *state)
    {
        TCities *c = TCities::New();
        c->city = name;
        c->country = "Testland";
        c->state = state;
    }
    static void Club(const char *name) { TTeam::New()->name = name; }
};

TEST_F(ExpansionProposalTest, TheFirstCityNoClubIsNamedAfter)
{
    TLeague league;
    league.geography = "Testland";
    // Ashby has its club and the second city has no name, so Brook comes first; Corran is free too
    // but stands later in the list.
    City("Ashby", "NTH");
    City("", "NTH");
    City("Brook", "STH");
    City("Corran", "EST");
    Club("Ashby");
    ExpansionClub club = ProposeExpansionClub(league);
    EXPECT_EQ(club.name, "Brook");
    EXPECT_EQ(club.nickname, "Stars");
    EXPECT_EQ(club.city, "Brook");
    EXPECT_EQ(club.state, "STH");

    // Now no named city is free. The stock club brings its own city and state, not those of a city
    // in the list.
    Club("Brook");
    Club("Corran");
    club = ProposeExpansionClub(league);
    EXPECT_EQ(club.name, "Marloby");
    EXPECT_EQ(club.nickname, "Stars");
    EXPECT_EQ(club.city, "Melbourne");
    EXPECT_EQ(club.state, "VIC");
}

TEST_F(ExpansionProposalTest, WithoutCitiesTheStockClub)
{
    TLeague league;
    EXPECT_EQ(ProposeExpansionClub(league).name, "Marloby");
}

struct JoinCase {
    int seasonstatus, day;
    const char *text;
};

class ExpansionInfoTest : public ::testing::TestWithParam<JoinCase> {};

constexpr const char *kThisSeason = "If created, this team will be added to the league following the conclusion of the season.";
constexpr const char *kAtOnce =
    "If created, this team will be added to the league immediately. Warning: Draft picks will be re-created from scratch!";
constexpr const char *kNextSeason =
    "If created, this team will be added to the league following the conclusion of the next season.";

TEST_P(ExpansionInfoTest, TellsWhatTheClubsMakingWillDo)
{
    // Season from day 60, offseason from day 280, draft on day 326.
    TLeague league;
    league.startweek = 60;
    league.offseasonstartdate = 280;
    league.draftday = 326;
    league.seasonstatus = GetParam().seasonstatus;
    currentDay = GetParam().day;
    EXPECT_EQ(ExpansionInfoText(league), GetParam().text);
    // This compares pointers, not characters. It works because the cases name the constant itself;
    // a case with its own copy of the sentence could compare unequal.
    EXPECT_EQ(league.TakesExpansionClubNow(), GetParam().text == kAtOnce);
    // The day is global and this fixture resets nothing, so it would carry over into later tests.
    currentDay = 0;
}

// Day 325 is the last on which the club joins at once; draft day 326 itself already means the next
// season. Day 10 has offseason status too, but lies before day 280, and also gives the next
// season.
INSTANTIATE_TEST_SUITE_P(Days, ExpansionInfoTest,
                         ::testing::Values(JoinCase{2, 150, kThisSeason}, JoinCase{3, 270, kThisSeason},
                                           JoinCase{4, 280, kAtOnce}, JoinCase{4, 300, kAtOnce},
                                           JoinCase{4, 325, kAtOnce}, JoinCase{4, 326, kNextSeason},
                                           JoinCase{4, 330, kNextSeason}, JoinCase{4, 10, kNextSeason}));

}  // namespace
