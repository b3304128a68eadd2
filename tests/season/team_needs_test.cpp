#include "season_world.h"

namespace {
class TeamNeedsTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(1);
        league->skillrank = {90, 80, 70, 60, 50, 40, 30, 20};
        league->playersonteam = 40;
        a = Club(1, league);
        b = Club(2, league);
        league->CountTeams();
    }
    TLeague *league = nullptr;
    TTeam *a = nullptr;
    TTeam *b = nullptr;
};

TEST_F(TeamNeedsTest, DepthBestAndFirstGroupByPosition)
{
    for (int skill : {70, 68, 66, 64, 62})
        Player(a, 3, skill);
    league->UpdateTeamNeeds();
    EXPECT_EQ(a->posplayers[3], 5);
    EXPECT_EQ(a->needsmax[3], 70);
    EXPECT_EQ(a->needsmin[3], 62);  // fewer than six: the last one
    EXPECT_EQ(a->top24[3], 70 + 68 + 66);
    // No centre: the league's defaults.
    EXPECT_EQ(b->needsmin[3], league->skillrank[6]);
    EXPECT_EQ(b->needsmax[3], league->skillrank[3]);
    // The league's best there; the average best player, (70 + 0) / 2, is below his 70.
    EXPECT_EQ(a->needsweight[3], -1);
    EXPECT_EQ(b->needsweight[3], 2);  // rank 2 of 2; the default 60 is above the average
    EXPECT_EQ(TTeam::sortby, 4);
    EXPECT_EQ(TPlayer::playersort, 2);
}

TEST_F(TeamNeedsTest, EqualSumsShareAStrengthRankAndFocusCountsThemApart)
{
    TTeam *c = Club(3, league);
    league->CountTeams();
    // a leads at the back, b up forward: their sums of ranks are equal.
    for (int pos = 1; pos <= 6; ++pos) {
        Player(a, pos, pos <= 3 ? 70 : 60);
        Player(b, pos, pos <= 3 ? 60 : 70);
        Player(c, pos, 40);
    }
    league->UpdateTeamNeeds();
    EXPECT_EQ(a->strengthrank, 1);
    EXPECT_EQ(b->strengthrank, 1);
    EXPECT_EQ(c->strengthrank, 3);
    EXPECT_EQ(a->focus, 2);  // first of three is 33 percent
    EXPECT_EQ(b->focus, 2);
    EXPECT_EQ(c->focus, 3);
}

TEST_F(TeamNeedsTest, LeagueWithoutClubsIsLeftAlone)
{
    TLeague *empty = League(5);
    empty->CountTeams();
    EXPECT_NO_FATAL_FAILURE(empty->UpdateTeamNeeds());
}
}  // namespace
