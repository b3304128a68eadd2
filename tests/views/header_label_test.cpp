/*
 * Checks the header line made from a club and a coach, whose parts are joined by bars and which
 * leaves out a place or a draw count of zero.
 */
#include "views/header_label.h"
#include "world/records/coach.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

TEST(HeaderLabel, CoachClubRecordPlaceAndPoints)
{
    TCoach coach;
    coach.firstname = "J";
    coach.lastname = "Smith";
    TTeam team;
    team.name = "Northside";
    team.headcoach = &coach;
    team.wins = 10;
    team.losses = 4;
    team.draws = 1;
    team.leaguepos = 3;
    // A win is worth 4 points and a draw 2: 10 * 4 + 1 * 2 = 42.
    EXPECT_EQ(YourTeamInfoText(&team, &coach), "J Smith | Northside | 10-4-1 | 3rd | 42 pts");
    team.leaguepos = 0;
    EXPECT_EQ(YourTeamInfoText(&team, &coach), "J Smith | Northside | 10-4-1 | 42 pts");
    team.draws = 0;
    team.leaguepos = 11;
    // Eleven takes "th" although it ends in 1, while 22 below takes "nd".
    EXPECT_EQ(YourTeamInfoText(&team, &coach), "J Smith | Northside | 10-4 | 11th | 40 pts");
    team.draws = 2;
    team.leaguepos = 22;
    EXPECT_EQ(YourTeamInfoText(&team, &coach), "J Smith | Northside | 10-4-2 | 22nd | 44 pts");
    team.headcoach = nullptr;
    // With a club, the name comes from its head coach, not from the coach passed in.
    EXPECT_EQ(YourTeamInfoText(&team, &coach), " | Northside | 10-4-2 | 22nd | 44 pts");
}

TEST(HeaderLabel, WithoutAClub)
{
    TCoach coach;
    coach.firstname = "Ann";
    coach.lastname = "Lee";
    EXPECT_EQ(YourTeamInfoText(nullptr, &coach), "Ann Lee | Unemployed");
    EXPECT_EQ(YourTeamInfoText(nullptr, nullptr), "");
}
