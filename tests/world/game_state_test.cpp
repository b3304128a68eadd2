#include "world_fixture.h"

namespace {

using GameState = WorldTest;

// A running game with every shared link pointing into its world.
void PointEverythingIntoTheWorld()
{
    TLeague *league = TLeague::New();
    TTeam *club = TTeam::New();
    TCoach *coach = TCoach::New();
    TPlayer *player = TPlayer::New();
    TDraftPick *pick = TDraftPick::New();
    league->id = 1;
    club->id = 2;
    coach->id = 3;
    player->id = 4;

    activeUserTeam = club;
    yourCoach = coach;
    unemployedCoachId = 3;
    displayedLeague = league;
    displayedTeam = club;
    activePlayer = player;
    currentFixture = TFixture::New();
    premiershipTeamId = 2;
    TDraftPick::continuegame = 2;
    TDraftPick::activedrafttype = 1;
    TDraftPick::activedraftleague = league;
    TDraftPick::activedraftpick = pick;
    TDraftPick::activePlayer = player;
    TDraftPick::activeDraftLeagueId = 1;
    TDraftPick::activeDraftPickId = 6;
    TNews::activenews = TNews::New();
    TPlayer::activeTradePanel = {player, player, player, player};
    TPlayer::activeDraftPick = {pick};
    TCoach::unemployedhumans = {coach};
}

}

// Emptying the world frees its objects: a shared link left set would point at
// freed memory in the next world (ASan catches any read through it).
TEST_F(GameState, ClearAllDataLeavesNoLinkIntoTheOldWorld)
{
    PointEverythingIntoTheWorld();
    ClearAllData();

    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(yourCoach, nullptr);
    EXPECT_EQ(unemployedCoachId, 0);
    EXPECT_EQ(displayedLeague, nullptr);
    EXPECT_EQ(displayedTeam, nullptr);
    EXPECT_EQ(activePlayer, nullptr);
    EXPECT_EQ(currentFixture, nullptr);
    EXPECT_EQ(premiershipTeamId, 0);
    EXPECT_EQ(TDraftPick::activedraftleague, nullptr);
    EXPECT_EQ(TDraftPick::activedraftpick, nullptr);
    EXPECT_EQ(TDraftPick::activePlayer, nullptr);
    EXPECT_EQ(TDraftPick::activeDraftLeagueId, 0);
    EXPECT_EQ(TDraftPick::activeDraftPickId, 0);
    EXPECT_EQ(TNews::activenews, nullptr);
    EXPECT_EQ(TPlayer::activeTradePanel, (std::array<TPlayer *, 4>{}));
    EXPECT_TRUE(TPlayer::activeDraftPick.empty());
    EXPECT_TRUE(TCoach::unemployedhumans.empty());
}

// A draft that was open when the user left the old game cannot go on without
// its league and pick; left marked as running it would stop every day of the
// next game at a draft screen with nothing on it.
TEST_F(GameState, ClearAllDataEndsTheOldWorldsDraft)
{
    PointEverythingIntoTheWorld();
    ClearAllData();
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_EQ(TDraftPick::activedrafttype, 0);
}

TEST_F(GameState, ClearAllDataKeepsTheDateNameAndOptions)
{
    currentDay = 200;
    currentYear = 2033;
    simtodate = 210;
    gamename = "Career";
    savelocation = "/home/u/Kallendra/";
    loaddirectory = "1995";
    autoSave = 1;
    injuryWeight = 350;
    commissionerMode = 1;
    saveByDate = 1;
    ClearAllData();
    EXPECT_EQ(currentDay, 200);
    EXPECT_EQ(currentYear, 2033);
    EXPECT_EQ(simtodate, 210);
    EXPECT_EQ(gamename, "Career");
    EXPECT_EQ(savelocation, "/home/u/Kallendra/");
    EXPECT_EQ(loaddirectory, "1995");
    EXPECT_EQ(autoSave, 1);
    EXPECT_EQ(injuryWeight, 350);
    EXPECT_EQ(commissionerMode, 1);
    EXPECT_EQ(saveByDate, 1);
}

TEST_F(GameState, ProgramStartValues)
{
    PointEverythingIntoTheWorld();
    currentDay = 9;
    currentYear = 1999;
    gamename = "x";
    loaddirectory = "";
    autoSave = 0;
    injuryWeight = 1;
    debugMode = 1;
    TPlayer::maxid = 77;
    TCoach::maxid = 77;
    TPlayer::playersort = 9;
    TNews::loadFlag = 1;
    TTransactionLog::loader = 1;
    TScoutingReport::loader = 1;
    TNickname::New();

    ResetToProgramStart();
    EXPECT_EQ(currentDay, 1);
    EXPECT_EQ(currentYear, 2020);
    EXPECT_EQ(simtodate, 0);
    EXPECT_EQ(gamename, "");
    EXPECT_EQ(loaddirectory, "2020");
    EXPECT_EQ(autoSave, 3);
    EXPECT_EQ(injuryWeight, 700);
    EXPECT_EQ(commissionerMode, 0);
    EXPECT_EQ(saveByDate, 0);
    EXPECT_EQ(debugMode, 0);
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(TPlayer::maxid, 1);
    EXPECT_EQ(TCoach::maxid, 0);
    EXPECT_EQ(TPlayer::playersort, 0);
    EXPECT_EQ(TNews::loadFlag, 0);
    EXPECT_EQ(TTransactionLog::loader, 0);
    EXPECT_EQ(TScoutingReport::loader, 0);
    EXPECT_EQ(WorldSet::Count() + KeptSet::Count(), 0u);
}
