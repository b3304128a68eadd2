// Expansion clubs on the tiny scenario: one added in the offseason before the
// draft joins at once; one added at any other time waits for its league's
// next offseason start; a club set to leave its league goes with its people.
#include "save_world.h"

#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "world/newgame/table_fields.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace {

// The helpers are static and keep nothing themselves: they read and move the global world (its
// lists, currentDay, displayedLeague), so a result holds only until the next day is run or a game
// is loaded.
class ExpansionClubTest : public SaveWorld {
protected:
    // Advances day by day until the condition holds (a year at most).
    static void AdvanceUntil(const std::function<bool()> &reached)
    {
        HeadlessRun run;
        // The condition is asked before each day, so one that already holds advances nothing.
        // Otherwise the run stops on the first day that meets it, and fails after 400 days.
        for (int day = 0; day < 400 && !reached(); ++day) ASSERT_TRUE(run.AdvanceOneDay());
        ASSERT_TRUE(reached());
    }

    static TLeague *League(int id) { return TLeague::FindById(id); }

    static const TNews *NewsWithHeadline(const std::string &headline)
    {
        for (const TNews *n : TNews::list)
            if (n->news == headline) return n;
        return nullptr;
    }

    static int HighestGroundId()
    {
        int highest = 0;
        for (const TStadium *s : TStadium::list) highest = std::max(highest, s->id);
        return highest;
    }

    static TTeam *AddOakvale(int leagueId)
    {
        // The creating call takes no league argument: it works on displayedLeague, which therefore
        // has to be set first.
        displayedLeague = League(leagueId);
        return TTeam::CreateCustomExpansionTeam("Oakvale", "Stars", "Oakvale", "VIC", "Hoops");
    }

    static bool InOffseasonBeforeDraft(const TLeague *l)
    {
        // Both day bounds are strict: with the draft on day 107, day 106 still passes and day 107
        // does not. A draftday of 0 never passes.
        return l->seasonstatus == 4 && currentDay > l->startweek && currentDay < l->draftday;
    }
};

TEST_F(ExpansionClubTest, JoinsAtOnceInTheOffseasonBeforeTheDraft)
{
    NewTinyGame();
    TLeague *senior = League(1);
    AdvanceUntil([&] { return InOffseasonBeforeDraft(senior); });
    // The teams field is a stored count, so it is refreshed here and again after the club joins,
    // to compare two figures taken the same way.
    senior->CountTeams();
    const int clubsBefore = senior->teams;
    // Taken before the club is made, since its own ground would raise the highest id. With a
    // highest id of 4 the new ground is expected at 6.
    const int nextGround = HighestGroundId() + 2;
    // These pointers are read again after the club has joined, so the check relies on withdrawn
    // picks staying in memory with isDeleted set.
    std::vector<const TDraftPick *> picksBefore;
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league == senior && p->year == currentYear && !p->isDeleted) picksBefore.push_back(p);

    TTeam *club = AddOakvale(1);
    ASSERT_NE(club, nullptr);
    // The values of expansionStatus these tests meet: 1 waits for an offseason start, 2 has joined
    // and is in its first season, 0 is an ordinary club, -1 is set to leave.
    EXPECT_EQ(club->expansionStatus, 2);
    EXPECT_EQ(club->league, senior);
    EXPECT_EQ(club->leagueid, 1);
    // The full seven days, as no day has run since the club joined.
    EXPECT_EQ(club->hireperiod, 7);
    EXPECT_EQ(club->name, "Oakvale");
    EXPECT_EQ(club->shortname, "Oakvale");
    EXPECT_EQ(club->abbr, "OAKV");
    EXPECT_EQ(club->nickname, "Stars");
    EXPECT_EQ(club->state, "VIC");
    EXPECT_EQ(club->jumpertype, "Hoops");
    EXPECT_EQ(club->members, 20);
    EXPECT_EQ(club->reservemembers, 8);
    EXPECT_GE(club->prestige, 2);
    EXPECT_LE(club->prestige, 3);
    ASSERT_NE(club->stadium, nullptr);
    EXPECT_EQ(club->stadiumid, nextGround);
    // rfind from position 0 is a test of the prefix only; the rest of the ground's name is left
    // open.
    EXPECT_EQ(club->stadium->name.rfind("Oakvale ", 0), 0u) << club->stadium->name;
    EXPECT_EQ(club->stadium->capacity, 10000);
    const TNews *announced = NewsWithHeadline("Oakvale to join league");
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->league, 1);
    EXPECT_EQ(announced->team, -1);
    EXPECT_EQ(announced->body,
              "Today, the league announced that Oakvale will join the league for the upcoming season.");
    senior->CountTeams();
    EXPECT_EQ(senior->teams, clubsBefore + 1);
    // The year's picks were made anew: the new club has picks of its own,
    // and every unused pick of the year from before is withdrawn.
    int ownPicks = 0;
    for (const TDraftPick *p : TDraftPick::list) {
        if (p->league != senior || p->year != currentYear || p->isDeleted) continue;
        ownPicks += p->team == club;
    }
    EXPECT_GT(ownPicks, 0);
    // A pick already used keeps its record, so each old pick has to be either withdrawn or
    // drafted.
    for (const TDraftPick *p : picksBefore) EXPECT_TRUE(p->isDeleted != 0 || p->drafted != 0);

    // At the next offseason start its first season is over.
    AdvanceUntil([&] { return senior->seasonstatus != 4; });
    EXPECT_EQ(club->expansionStatus, 2);
    AdvanceUntil([&] { return senior->seasonstatus == 4; });
    EXPECT_EQ(club->expansionStatus, 0);
    EXPECT_EQ(club->league, senior);
}

TEST_F(ExpansionClubTest, WaitsForTheNextOffseasonAndSurvivesASave)
{
    NewTinyGame();
    TLeague *senior = League(1);
    // Either status lies outside the offseason, so the club cannot join at once.
    AdvanceUntil([&] { return senior->seasonstatus == 1 || senior->seasonstatus == 2; });
    TTeam *club = AddOakvale(1);
    ASSERT_NE(club, nullptr);
    // The id is what identifies the club across a load; the club is looked up by it afterwards,
    // not reached through the old pointer.
    const int id = club->id;
    EXPECT_EQ(club->expansionStatus, 1);
    EXPECT_EQ(club->league, nullptr);
    EXPECT_EQ(club->leagueid, -1);
    EXPECT_EQ(club->nextLeagueId, 1);
    EXPECT_EQ(club->hireperiod, -1);

    // The waiting club and its ground come back from a saved game.
    const std::string groundName = club->stadium->name;
    SaveText("waiting.sav");
    EXPECT_EQ(Load(Path("waiting.sav")), "");
    club = TTeam::FindById(id);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->name, "Oakvale");
    EXPECT_EQ(club->expansionStatus, 1);
    EXPECT_EQ(club->league, nullptr);
    EXPECT_EQ(club->leagueid, -1);
    EXPECT_EQ(club->nextLeagueId, 1);
    ASSERT_NE(club->stadium, nullptr);
    EXPECT_EQ(club->stadium->name, groundName);
    // The league is looked up anew too, before the wait below, whose lambda reads senior by
    // reference.
    senior = League(1);

    AdvanceUntil([&] { return senior->seasonstatus == 4; });
    EXPECT_EQ(club->expansionStatus, 2);
    EXPECT_EQ(club->league, senior);
    EXPECT_EQ(club->leagueid, 1);
    EXPECT_EQ(club->nextLeagueId, -1);
    // Seven days to hire its staff, counting down from the day it joined.
    EXPECT_GT(club->hireperiod, 0);
    EXPECT_LE(club->hireperiod, 7);
    const TNews *joined = NewsWithHeadline("Oakvale joins league");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->league, 1);
    // This item carries the club's id, where the announcement of a club joining at once has -1.
    EXPECT_EQ(joined->team, id);
    EXPECT_EQ(joined->body, "Today is a historic day for footy as Oakvale has officially joined the " + senior->name +
                                ". The club will now begin adding players to its list.");

    // The joined club comes back from a saved game in its league.
    SaveText("joined.sav");
    EXPECT_EQ(Load(Path("joined.sav")), "");
    club = TTeam::FindById(id);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->expansionStatus, 2);
    ASSERT_NE(club->league, nullptr);
    // Compared by id, because senior was looked up before this second load.
    EXPECT_EQ(club->league->id, 1);
}

TEST_F(ExpansionClubTest, AFeederLeagueClubHasFewerMembers)
{
    NewTinyGame();
    TTeam *club = AddOakvale(2);
    ASSERT_NE(club, nullptr);
    // Against 20 members and 8 reserve members for a club added to league 1.
    EXPECT_EQ(club->members, 2);
    EXPECT_EQ(club->reservemembers, 1);
    // The test does not advance to a chosen day, so the club may have joined or be waiting; one of
    // the two fields must name league 2 either way.
    EXPECT_EQ(club->nextLeagueId == 2 || club->leagueid == 2, true);
}

TEST_F(ExpansionClubTest, NoCityOrNoLeagueMakesNothing)
{
    NewTinyGame();
    // Counted before both refused calls, so that neither may leave a club, a ground or a news item
    // behind.
    const size_t clubs = TTeam::list.Count(), grounds = TStadium::list.Count(), news = TNews::list.Count();
    displayedLeague = League(1);
    EXPECT_EQ(TTeam::CreateCustomExpansionTeam("Oakvale", "Stars", "", "VIC", "Plain"), nullptr);
    // Each call lacks one thing only: the first has a league but no city, this one a city but no
    // league.
    displayedLeague = nullptr;
    EXPECT_EQ(TTeam::CreateCustomExpansionTeam("Oakvale", "Stars", "Oakvale", "VIC", "Plain"), nullptr);
    EXPECT_EQ(TTeam::list.Count(), clubs);
    EXPECT_EQ(TStadium::list.Count(), grounds);
    EXPECT_EQ(TNews::list.Count(), news);
}

TEST_F(ExpansionClubTest, AClubSetToLeaveGoesWithItsPeople)
{
    NewTinyGame();
    TLeague *senior = League(1);
    TTeam *leaving = TTeam::FindById(2);
    ASSERT_NE(leaving, nullptr);
    leaving->expansionStatus = -1;
    TPlayer *zoned = nullptr;
    // A player outside the leaving club is wanted, so that his zone and father-son ties have to be
    // cleared without his being on its list.
    for (TPlayer *p : TPlayer::list)
        if (p->team != leaving) {
            zoned = p;
            break;
        }
    ASSERT_NE(zoned, nullptr);
    zoned->zoneteamid = leaving->id;
    zoned->fathersonteamid = leaving->id;
    // Collected beforehand, because once the club has left, no player's team points to it and its
    // former players could not be picked out.
    std::vector<TPlayer *> listed;
    for (TPlayer *p : TPlayer::list)
        if (p->team == leaving) listed.push_back(p);
    ASSERT_FALSE(listed.empty());

    // Called directly instead of running to the offseason start, so the checks see this step
    // alone.
    senior->UpdateExpansionTeams();
    EXPECT_EQ(leaving->league, nullptr);
    EXPECT_EQ(leaving->leagueid, -1);
    EXPECT_EQ(leaving->nextLeagueId, -1);
    EXPECT_EQ(leaving->usercontrolled, 0);
    // The mark stays after the club has gone; its null league is what shows that it left.
    EXPECT_EQ(leaving->expansionStatus, -1);
    for (const TPlayer *p : TPlayer::list) {
        EXPECT_NE(p->team, leaving);
        EXPECT_NE(p->zoneteamid, leaving->id);
        EXPECT_NE(p->fathersonteamid, leaving->id);
    }
    for (const TCoach *c : TCoach::list) EXPECT_NE(c->team, leaving);
    for (const TPlayer *p : listed) {
        EXPECT_EQ(p->contract, 0);
        EXPECT_EQ(p->salary, 0);
        EXPECT_EQ(p->contractextension, 0);
        EXPECT_EQ(p->salaryextension, 0);
    }
    // The loop above only rules out the leaving club's id; these two require exactly -1.
    EXPECT_EQ(zoned->zoneteamid, -1);
    EXPECT_EQ(zoned->fathersonteamid, -1);
}

}  // namespace

// A scenario whose Stadiums.csv has a ground at the largest id a ground may
// have: the grounds made beside it (a club's whose listed ground is missing,
// an expansion club's) take ids no ground has, and the game saves and loads.
TEST_F(ExpansionClubTest, GroundsMadeBesideAGroundAtTheLargestIdTakeFreeIds)
{
    // The scenario is copied into the test's own folder, so the edit below leaves the shared
    // fixture as it was.
    const std::filesystem::path scenarios = folder_ / "scenarios";
    std::filesystem::create_directories(scenarios);
    std::filesystem::copy(std::filesystem::path(KALLENDRA_FIXTURES_DIR) / "tiny", scenarios / "top_ground",
                          std::filesystem::copy_options::recursive);
    std::string grounds;
    ASSERT_TRUE(ReadWholeFile((scenarios / "top_ground" / "Stadiums.csv").string(), grounds));
    // Ground 4 becomes ground 100,000,000: club 4 names a ground that is gone.
    const size_t row = grounds.find("\n4\t");
    ASSERT_NE(row, std::string::npos);
    grounds.replace(row + 1, 1, std::to_string(kTableNumberLimit));
    {
        std::ofstream out(scenarios / "top_ground" / "Stadiums.csv", std::ios::binary | std::ios::trunc);
        out << grounds;
    }
    // Set before the new game, which looks for top_ground by name.
    SetScenarioRoot(scenarios.string());
    NewTinyGame(false, "top_ground");
    // Sorting brings equal ids side by side, so adjacent_find reaches the end only when all
    // differ: 1, 2, 2, 5 would stop at the first 2.
    const auto idsOnce = [] {
        std::vector<int> ids;
        for (const TStadium *s : TStadium::list) ids.push_back(s->id);
        std::sort(ids.begin(), ids.end());
        return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
    };
    const TTeam *dogwood = TTeam::FindById(4);
    ASSERT_NE(dogwood, nullptr);
    ASSERT_NE(dogwood->stadium, nullptr);
    EXPECT_NE(dogwood->stadium->id, kTableNumberLimit);
    EXPECT_EQ(dogwood->stadium->name.rfind("Dogwood Test Club", 0), 0u);
    EXPECT_TRUE(idsOnce());

    // Two above the highest id, as the first test expects, would be 100,000,002 here and beyond
    // the limit, so the ground needs a free id found another way.
    TTeam *club = AddOakvale(1);
    ASSERT_NE(club, nullptr);
    ASSERT_NE(club->stadium, nullptr);
    EXPECT_EQ(club->stadium->name.rfind("Oakvale ", 0), 0u);
    EXPECT_TRUE(idsOnce());
    SaveText("top_ground.sav");
    EXPECT_EQ(Load(Path("top_ground.sav")), "");
    // Asked a third time, since the load builds the list of grounds again from the save.
    EXPECT_TRUE(idsOnce());
}
