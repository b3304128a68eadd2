/*
 * Builds one league, one club and one scout for each case, then checks what a scouting report says
 * of a player, which report a club reads back, how reports sort, how scouts are spread over
 * leagues and how shortlist entries are shared. Reports are created from a player and a scout, and
 * the cases then read them through the returned pointer, the static list or the player himself.
 * Where a case needs a known potential it overwrites the one in the finished report.
 */
#include "world/records/scouting.h"
#include "season_world.h"
#include "world/records/game_state.h"

namespace {
class ScoutingTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: it resets the world, and the records and the date set
        // below must come after that.
        SeasonWorld::SetUp();
        league = League(1);
        club = Club(7, league);
        scout = Coach(club, 8);
        scout->scoutskill = {5, 5};
        currentYear = 2020;
        currentDay = 40;
    }

    // A prospect without a club, at position 3 with skill 40. His peak is fixed at 27, so the
    // years left to it are 27 less the age given.
    TPlayer *Prospect(int age, int variance)
    {
        TPlayer *p = Player(nullptr, 3, 40);
        p->age = age;
        p->peak = 27;
        p->variance = variance;
        p->workethic = 8;
        p->naturalskill = 95;
        return p;
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
    TCoach *scout = nullptr;
};

TEST_F(ScoutingTest, SharpScoutSeesThePlayerAsHeIs)
{
    TPlayer *a = Prospect(20, 4);
    TPlayer *b = Prospect(20, 0);
    TScoutingReport *ra = TScoutingReport::CreateScoutingReport(a, scout);
    TScoutingReport *rb = TScoutingReport::CreateScoutingReport(b, scout);
    // With no error both estimates rest on the player's own values.
    EXPECT_EQ(ra->potential, rb->potential);
    // The report holds the years left to the peak, not the age at the peak: 27 - 20 = 7.
    EXPECT_EQ(ra->peak, 7);
    EXPECT_EQ(ra->skill, 40);
    EXPECT_EQ(ra->teamid, club->id);
    EXPECT_EQ(ra->day, 40);
    EXPECT_EQ(ra->year, 2020);
    // The later report stands at the front of the list.
    EXPECT_EQ(TScoutingReport::list.Front(), rb);
    EXPECT_EQ(a->scoutingreports, std::vector<TScoutingReport *>{ra});
}

TEST_F(ScoutingTest, ErrorFollowsTheSignOfTheVarianceAndTheAgeGroup)
{
    // Entry 0 serves the 20-year-olds and entry 1 the 25-year-old. Variance 8 against skill 2
    // leaves an error of 6, while 8 against skill 9 leaves none, so the older player reads his
    // plain 27 - 25 = 2.
    scout->scoutskill = {2, 9};
    TPlayer *young = Prospect(20, 8);   // error 6 upward
    TPlayer *older = Prospect(25, -8);  // judged by entry 1: no error
    EXPECT_EQ(TScoutingReport::CreateScoutingReport(young, scout)->peak, 7 + 6);
    EXPECT_EQ(TScoutingReport::CreateScoutingReport(older, scout)->peak, 2);
    TPlayer *down = Prospect(20, -8);
    EXPECT_EQ(TScoutingReport::CreateScoutingReport(down, scout)->peak, 7 - 6);
}

TEST_F(ScoutingTest, PotentialOfExactly100StaysAndAboveIsStoredAs99)
{
    // At his peak with work ethic 20 a player grows by 25 over the four years judged.
    const auto potentialFrom = [this](int skill) {
        TPlayer *p = Prospect(18, 0);
        p->peak = 18;
        p->workethic = 20;
        p->naturalskill = 200;
        p->skill = skill;
        return TScoutingReport::CreateScoutingReport(p, scout)->potential;
    };
    // 75 + 25 is exactly 100 and is kept; 76 + 25 = 101 passes it and drops to 99.
    EXPECT_EQ(potentialFrom(75), 100);
    EXPECT_EQ(potentialFrom(76), 99);
}

// No exact estimate is expected here, only that a report comes back and that its potential stays
// within 100.
TEST_F(ScoutingTest, ScoutWithoutJudgementReportsWithoutFailing)
{
    scout->scoutskill = {0, 0};
    TPlayer *q = Prospect(19, 3);
    q->naturalskill = 10;
    const TScoutingReport *r = TScoutingReport::CreateScoutingReport(q, scout);
    ASSERT_NE(r, nullptr);
    EXPECT_LE(r->potential, 100);
}

TEST_F(ScoutingTest, MostRecentScoutingIsTheNewestOfTheClubsOwnScouts)
{
    TPlayer *p = Prospect(20, 0);
    TCoach *rival = Coach(Club(8, league), 8);
    rival->scoutskill = {5, 5};
    TScoutingReport::CreateScoutingReport(p, rival);
    // The rival's report does not count for this club, so the player still reads as unknown.
    EXPECT_EQ(p->MostRecentScouting(club->id), "??");
    TScoutingReport::CreateScoutingReport(p, scout)->potential = 61;
    TScoutingReport::CreateScoutingReport(p, scout)->potential = 64;
    // The rival's 90 is the newest report of all, yet the answer stays at the club's own latest,
    // 64.
    TScoutingReport::CreateScoutingReport(p, rival)->potential = 90;
    EXPECT_EQ(p->MostRecentScouting(club->id), "64");
}

TEST_F(ScoutingTest, ReportsSortByTheCodes)
{
    TPlayer *young = Prospect(19, 0);
    TPlayer *old = Prospect(30, 0);
    young->lastname = "Able";
    old->lastname = "Zed";
    TScoutingReport *ry = TScoutingReport::CreateScoutingReport(young, scout);
    TScoutingReport *ro = TScoutingReport::CreateScoutingReport(old, scout);
    // This report has no player. It must come last under each code tried, whichever of the other
    // two leads.
    TScoutingReport *orphan = TScoutingReport::New();
    ry->potential = 50;
    ro->potential = 70;
    struct Case {
        int code;
        TScoutingReport *first;
    };
    for (const Case &c : {Case{3, ro}, Case{28, ry}, Case{6, ro}, Case{27, ry}, Case{35, ro}, Case{36, ry}}) {
        TScoutingReport::SortList(c.code);
        EXPECT_EQ(TScoutingReport::list.Front(), c.first) << c.code;
        EXPECT_EQ(TScoutingReport::list.Back(), orphan) << c.code;
    }
}

TEST_F(ScoutingTest, ScoutsSpreadOverTheLeaguesOwnLeagueFirst)
{
    TLeague *other = League(0, "Earlier in the list");
    // Puts the other league first, so that list order alone cannot explain the scout getting the
    // club's own league.
    TLeague::list.Reorder({other, league});
    TCoach *second = Coach(club, 8);
    club->AssignScoutsToLeagues();
    EXPECT_EQ(scout->scoutleague, league);
    EXPECT_EQ(second->scoutleague, other);
    EXPECT_EQ(second->scoutleagueid, other->id);

    // A youth league of level 4 later in the list wins a tie, even over the club's own.
    TLeague *youth = League(9, "Youth", 4);
    TCoach *third = Coach(club, 8);
    // A second call deals the scouts out afresh: the first one moves from the club's own league to
    // the youth league.
    club->AssignScoutsToLeagues();
    EXPECT_EQ(scout->scoutleague, youth);
    EXPECT_EQ(second->scoutleague, league);
    EXPECT_EQ(third->scoutleague, other);
}

TEST_F(ScoutingTest, ShortlistKeepsOnePlayerOnceAndAnswersPerCoach)
{
    TPlayer *p = Prospect(20, 0);
    TCoach *head = Coach(club, 1);
    TTeam *rivalClub = Club(8, league);
    TCoach *rivalHead = Coach(rivalClub, 1);
    TShortlist *entry = TShortlist::AddPlayer(p, club, 0, 0);
    EXPECT_EQ(entry->coachid, head->id);
    // Adding the same player for another club hands back the existing entry, which still answers
    // to the first club's head coach.
    EXPECT_EQ(TShortlist::AddPlayer(p, rivalClub, 0, 0), entry);
    EXPECT_EQ(TShortlist::list.Count(), 1u);
    EXPECT_EQ(TShortlist::CheckShortlistStatus(p, head->id), 1);
    EXPECT_EQ(TShortlist::CheckShortlistStatus(p, rivalHead->id), 0);
    // Removal by a coach who does not hold the entry leaves it in place.
    TShortlist::RemovePlayer(p, rivalHead->id);
    EXPECT_EQ(TShortlist::list.Count(), 1u);
    TShortlist::RemovePlayer(p, head->id);
    EXPECT_TRUE(TShortlist::list.Empty());
    EXPECT_EQ(TShortlist::AddPlayer(p, Club(9, league), 0, 0)->coachid, 0);  // no head coach
}
}  // namespace
