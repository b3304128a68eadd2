// The clubs' squad-wide rules with fixed draws: morale after a match, jumper
// numbers, captains, the end-of-season list decisions, staff vacancies and
// the tribunal.
#include "season_world.h"

#include "common/random.h"
#include "season/market/club_daily.h"
#include "world/records/news.h"
#include "world/records/player_log.h"
#include "world/records/tribunal.h"

namespace {
// Exercises the league's and clubs' squad rules one at a time on a small world: two clubs in
// league 1, with the case usually set up at Ravens and Hawks as the contrast. Each test fills
// player, coach or charge fields directly, runs one league or club step, then reads back the
// records, the counts and the logs. Where a rule draws random numbers that matter, the draws are
// scripted in the order the step will ask for them. TearDown clears that script before the base
// world goes, so a test that stops early can't pass unused draws to the next one.
class ClubRulesTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(1);
        league->teams = 2;
        // The delisting tests take their floor of 4 from this 10, so changing it changes how many
        // players they expect to go.
        league->playersonteam = 10;
        club = Club(10, league, "Ravens");
        club->abbr = "RAV";
        rival = Club(11, league, "Hawks");
    }
    void TearDown() override
    {
        ClearRandScripts();
        SeasonWorld::TearDown();
    }
    TLeague *league = nullptr;
    TTeam *club = nullptr;
    TTeam *rival = nullptr;
};

TEST_F(ClubRulesTest, MoraleOfASuperstarAfterAWinAndALostFinal)
{
    TPlayer *p = Player(club, 3, 80);
    p->role = 3;
    p->ego = 2;
    p->spotlight = 3;
    p->ambition = 1;
    p->loyalty = 2;
    club->SetSelection(0, p);
    club->UpdateMorale(1, 0);
    EXPECT_EQ(p->morale, 4);  // -8 role, +1 win, +3 spotlight, +5 +3 selected
    EXPECT_EQ(p->unselectedsince, 0);
    // Morale restarts at 0 so that the next figure is the effect of the second call alone: -1 - 3
    // + 2 = -2.
    p->morale = 0;
    p->injury = 5;
    club->SetSelection(0, nullptr);
    club->UpdateMorale(-1, 1);
    EXPECT_EQ(p->morale, -1 - 3 + 2);
    // He is injured as well as left out, and the absence is still counted.
    EXPECT_EQ(p->unselectedsince, 1);
}

TEST_F(ClubRulesTest, DuplicateNumbersGoToTheWeakerPlayers)
{
    TPlayer *a = Player(club, 3, 70), *b = Player(club, 3, 60), *c = Player(club, 3, 50), *d = Player(club, 3, 65);
    for (TPlayer *p : {a, b, c})
        p->jumpernumber = p->preferredjumpernumber = 7;
    // This player has 1 without a clash, so the lowest free number is 2. Of the three who share 7,
    // the 70 keeps it, the 60 takes 2 and the 50 takes 3.
    d->jumpernumber = 1;
    TPlayer *elsewhere = Player(rival, 3, 40);
    elsewhere->jumpernumber = 7;
    league->UpdateSquadNumbers();
    EXPECT_EQ(a->jumpernumber, 7);
    EXPECT_EQ(b->jumpernumber, 2);
    EXPECT_EQ(c->jumpernumber, 3);
    // Only the number worn changes; the wish for 7 is kept.
    EXPECT_EQ(b->preferredjumpernumber, 7);
    // Numbers have to be unique within a club, not across the league.
    EXPECT_EQ(elsewhere->jumpernumber, 7);
}

TEST_F(ClubRulesTest, CaptainsAreNamedAtComputerClubsOnly)
{
    // The new captain is the weaker player, 50 against 70, so skill can't be what earns him the
    // post.
    TPlayer *leader = Player(club, 3, 50), *follower = Player(club, 3, 70);
    leader->leadership = 90;
    follower->iscaptain = 1;
    TPlayer *humanCaptain = Player(rival, 3, 60);
    humanCaptain->iscaptain = 1;
    rival->usercontrolled = 1;
    league->UpdateLeadershipGroups();
    EXPECT_EQ(leader->iscaptain, 1);
    EXPECT_EQ(follower->iscaptain, 0);
    EXPECT_EQ(humanCaptain->iscaptain, 1);
    EXPECT_EQ(TPlayerLog::list.Back()->news, "Named captain for the upcoming season");
}

TEST_F(ClubRulesTest, RetirementsAtTheContractReset)
{
    club->needsmin.fill(60);
    struct Case {
        // A draw of -1 marks a row that must not draw at all. The test never reads this field: the
        // script below is written out by hand, so a change to a row's draw has to be made there
        // too.
        int age, peak, skill, draw;
        int status;  // after
    };
    // Every peak is 27, so fading can start only after 33. The 33-year-old is still exempt, while
    // the 35-year-olds depend on skill: 50 is under the needs of 60 and 90 is over. At 36 a player
    // retires whatever he draws.
    const Case cases[] = {
        {36, 27, 90, -1, 3},  // too old whatever the skill
        {35, 27, 90, -1, 0},  // not fading, not too old
        {35, 27, 50, 1, 3},   // fading: most draws retire
        {35, 27, 50, 2, 6},   // fading, draw 2: semi-retires
        {35, 27, 50, 0, 0},   // fading, draw 0: stays
        {36, 27, 50, 2, 3},   // fading and too old, draw 2: retires
        {36, 27, 50, 0, 3},   // fading and too old, draw 0: retires
        {33, 27, 50, -1, 0},  // not yet past peak + 6
    };
    std::vector<TPlayer *> made;
    for (const Case &c : cases) {
        TPlayer *p = Player(club, 3, c.skill);
        p->age = c.age;
        p->peak = c.peak;
        made.push_back(p);
    }
    // One value for each fading row, in the order the players were made; the step has to visit
    // them in that order for the statuses to match.
    ScriptRand({1, 2, 0, 2, 0});
    league->RetirePlayers();
    for (size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i]->status, cases[i].status) << i;
    // Nothing left over shows that the rows marked -1 used no draw.
    EXPECT_EQ(ScriptedRandLeft(), 0u);
}

TEST_F(ClubRulesTest, RookiesPromotedAboveNeedsWithRoomOnTheList)
{
    club->needsmin.fill(60);
    TPlayer *good = Player(club, 3, 61), *level = Player(club, 3, 60);
    good->status = level->status = 1;
    // Two players on a list of ten leave room, so skill against the needs decides alone.
    club->players = 2;
    club->rookies = 2;
    league->PromoteRookies();
    EXPECT_EQ(good->status, 0);
    EXPECT_GE(good->contract, 3);
    EXPECT_EQ(level->status, 1) << "equal to the needs is not enough";
    EXPECT_EQ(club->rookies, 1);
}

TEST_F(ClubRulesTest, APromotedRookieIsPaidHisWorthWhateverNextYearsRoom)
{
    league->salarycap = 1000;
    league->skillrank = {80, 75, 70, 65, 60, 55, 50, 45};
    league->salaryrank = league->adjustedsalaryrank = {500, 400, 300, 250, 200, 150, 100, 50};
    club->needsmin.fill(60);
    // Under a cap of 1000 these leave room of 1000, 120, 10 and -4000. The worth is asserted to be
    // over 120, so a salary trimmed to the room would fail from the second value on.
    for (const int committed : {0, 880, 990, 5000}) {
        TPlayer *p = Player(club, 3, 66);
        p->status = 1;
        p->contract = 1;
        // The counts are reset on each pass because players promoted earlier stay at the club;
        // only the new one still has rookie status.
        club->players = 1;
        club->rookies = 1;
        club->salarynextyear = committed;
        const int worth = p->EstimateSalary(0);
        ASSERT_GT(worth, 120);
        league->PromoteRookies();
        ASSERT_EQ(p->status, 0);
        EXPECT_EQ(p->salary, worth) << "committed " << committed;
        EXPECT_EQ(club->salarynextyear, committed) << "the payroll is summed afresh each day";
    }
}

// A club standing exactly at the floor still loses one more, so the count runs 5, 4, 3 and two
// players go.
TEST_F(ClubRulesTest, SurplusPlayersDelistedDownToTheFloor)
{
    // Floor 10 - 6 = 4: a club of 5 delists below-needs players until it has 3.
    club->needsmin.fill(60);
    std::vector<TPlayer *> below;
    for (int i = 0; i < 5; ++i)
        below.push_back(Player(club, 3, 50 + i));
    below[4]->status = 7;  // re-signed: passed over, back to senior
    club->players = 5;
    league->DelistExcessPlayers();
    EXPECT_EQ(club->players, 3);
    // Counting the players who still belong to the club checks that the stored count and the real
    // membership moved together.
    int listed = 0;
    for (TPlayer *p : below)
        listed += p->team == club;
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(below[4]->status, 0);
    EXPECT_EQ(below[4]->team, club);
}

TEST_F(ClubRulesTest, DelistingWalksTheClubsListInItsOrder)
{
    // Floor 4 and 4 players: one delisting. The club's list holds the better
    // of its two below-needs players first, so he is the one to go.
    club->needsmin.fill(60);
    TPlayer *better = Player(club, 3, 58);
    TPlayer *worse = Player(club, 3, 45);
    // These two are above the needs of 60; they bring the club to 4 but can't be chosen
    // themselves.
    Player(club, 3, 70);
    Player(club, 3, 72);
    club->players = 4;
    // The test proves something only if the better player really comes first in the list.
    ASSERT_EQ(club->playerlist.front(), better);
    league->DelistExcessPlayers();
    EXPECT_EQ(better->team, nullptr);
    EXPECT_EQ(worse->team, club);
    EXPECT_EQ(club->players, 3);
}

// A wait is counted down before the post is filled, so a wait of 1 is filled in the second round
// and a wait of 2 in the third.
TEST_F(ClubRulesTest, VacantPostsAreFilledAfterTheirWaits)
{
    TCoach *senior = Coach(nullptr, 0, "Senior");
    senior->desiredrole = 1;
    TCoach *manager = Coach(nullptr, 0, "Manager");
    manager->desiredrole = 2;
    club->hireperiod = 2;
    club->listmanagerhireperiod = 1;
    // With its own posts held, the rival neither competes for the two candidates nor advertises a
    // job.
    rival->SetHeadCoach(Coach(rival, 1));
    rival->SetListManager(Coach(rival, 2));
    TTeam::PerformDailyUpdates();
    EXPECT_EQ(club->headcoach, nullptr);
    EXPECT_EQ(club->hireperiod, 1);
    // Both Ravens posts are empty here, yet the club has a single entry.
    ASSERT_EQ(AvailableJobs().size(), 1u);
    EXPECT_EQ(AvailableJobs()[0].club, "Ravens");
    EXPECT_EQ(club->listmanager, nullptr);
    TTeam::PerformDailyUpdates();
    EXPECT_EQ(club->listmanager, manager);
    TTeam::PerformDailyUpdates();
    EXPECT_EQ(club->headcoach, senior);
    EXPECT_TRUE(AvailableJobs().empty());
}

TEST_F(ClubRulesTest, TribunalJudgesEachChargeByTheLeagueThatLaidIt)
{
    TLeague *lower = League(2, "Lower", 2);
    TTeam *lowerClub = Club(20, lower, "Minnows");
    TPlayer *a = Player(club, 3, 60), *b = Player(club, 3, 60), *moved = Player(lowerClub, 3, 60);
    const auto charge = [](TPlayer *p, int league, int conduct, int impact, int area) {
        TTribunal *t = TTribunal::New();
        t->player = p;
        t->league = league;
        t->conduct = conduct;
        t->impact = impact;
        t->area = area;
        t->txt = "striking the head";
        return t;
    };
    charge(a, 1, 2, 2, 2);      // 4 points: two games
    charge(b, 1, 0, 2, 1);      // no action
    charge(moved, 1, 1, 1, 1);  // laid in league 1, player since moved: a fine, judged here
    // The accused plays in league 1, but the charge belongs to league 2, so it must still be
    // waiting after league 1 has sat.
    TTribunal *other = charge(a, 2, 1, 1, 1);
    league->ConductTribunal();
    ASSERT_EQ(TTribunal::list.Count(), 1u);
    EXPECT_EQ(TTribunal::list.Front(), other);
    const TNews *summary = TNews::list.Front();
    // The charge that led to no action is counted among the three.
    EXPECT_EQ(summary->news, "Tribunal meets, adjudicates 3 incidents");
    EXPECT_NE(summary->body.find("RAV): suspended two games for striking the head"), std::string::npos);
    EXPECT_NE(summary->body.find("fined for striking the head"), std::string::npos);
    league->ConductTribunal();
    EXPECT_EQ(TNews::list.Front(), summary) << "a week without charges has no summary";
}

TEST_F(ClubRulesTest, ChargePointsTable)
{
    struct Case {
        int conduct, impact, area, points;
    };
    // The expected values equal the sum of the three grades less 2, as in 2 + 2 + 2 - 2 = 4,
    // except that a zero for conduct or impact makes the whole charge worth 0.
    for (const Case &c : {Case{0, 2, 2, 0}, Case{1, 0, 2, 0}, Case{1, 1, 1, 1}, Case{1, 2, 2, 3},
                          Case{2, 1, 1, 2}, Case{2, 2, 2, 4}}) {
        TTribunal *t = TTribunal::New();
        t->conduct = c.conduct;
        t->impact = c.impact;
        t->area = c.area;
        EXPECT_EQ(t->Points(), c.points) << c.conduct << c.impact << c.area;
    }
}
}  // namespace
