#include "world/records/transaction_log.h"
#include "world/records/news.h"
#include "season_world.h"
#include "world/records/game_state.h"

#include <algorithm>

namespace {
class CoachHiringTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        league = League(2);
        club = Club(20, league, "Gannets");
        club->patience = 8;
    }

    TCoach *Candidate(int role, int reputation, int skill)
    {
        TCoach *c = Coach(nullptr, 0);
        c->desiredrole = role;
        c->reputation = reputation;
        c->skill = skill;
        return c;
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
};

TEST_F(CoachHiringTest, EarlierOfTwoEqualCandidatesIsHired)
{
    TCoach *first = Candidate(1, 10, 60);
    TCoach *second = Candidate(1, 20, 50);
    Candidate(2, 50, 50);  // wants another post
    club->HireCoach(1);
    EXPECT_EQ(club->headcoach, first);
    EXPECT_EQ(first->employedas, 1);
    EXPECT_EQ(first->security, 40);
    EXPECT_EQ(first->salary, league->coachsalaryavg);
    EXPECT_GE(first->contract, 2);
    EXPECT_LE(first->contract, 4);
    EXPECT_EQ(second->team, nullptr);
    EXPECT_EQ(TNews::list.Count(), 1u);  // the appointment
    ASSERT_EQ(TTransactionLog::list.Count(), 1u);
    EXPECT_EQ(TTransactionLog::list.Front()->transaction,
              "Coach " + first->lastname + " has been hired on a " + std::to_string(first->contract) +
                  "-year contract as Senior Coach by Gannets");
}

// Whatever the post, a hired coach is paid the league's staff average, the
// senior coach too (the head coaches' average is what a new game and the
// user's own coach are paid); a club without a league pays nothing.
TEST_F(CoachHiringTest, EveryPostIsHiredAtTheLeaguesStaffAverage)
{
    TTeam *loose = Club(30, nullptr, "Loose");
    for (const int post : {1, 2, 3, 6, 8}) {
        TTeam *hiring = Club(40 + post, league);
        TCoach *c = Candidate(post, 0, 50);
        hiring->HireCoach(post);
        EXPECT_EQ(c->team, hiring) << post;
        EXPECT_EQ(c->salary, league->coachsalaryavg) << post;
        TCoach *unpaid = Candidate(post, 0, 50);
        unpaid->Hire(loose, post);
        EXPECT_EQ(unpaid->salary, 0) << post;
        unpaid->Fire(0);
    }
}

TEST_F(CoachHiringTest, FiredCoachIsNeverHiredBackByThatClub)
{
    TCoach *star = Coach(club, 1);
    star->desiredrole = 1;
    star->skill = 99;
    star->Fire(1);
    EXPECT_EQ(star->avoidteam, club->id);
    EXPECT_EQ(club->headcoachid, -1);
    EXPECT_GE(club->hireperiod, 7);
    EXPECT_LE(club->hireperiod, 28);
    TCoach *modest = Candidate(1, -5, 20);
    club->HireCoach(1);
    EXPECT_EQ(club->headcoach, modest);
}

TEST_F(CoachHiringTest, NoCandidateMakesTheClubWait)
{
    club->HireCoach(2);
    EXPECT_GE(club->listmanagerhireperiod, 7);
    EXPECT_LE(club->listmanagerhireperiod, 14);
    EXPECT_EQ(club->hireperiod, 0);
    club->HireCoach(5);
    EXPECT_GE(club->hireperiod, 7);
}

TEST_F(CoachHiringTest, AssistantContractsAreShort)
{
    TCoach *c = Candidate(5, 0, 0);
    club->HireCoach(5);
    EXPECT_EQ(c->employedas, 5);
    EXPECT_GE(c->contract, 1);
    EXPECT_LE(c->contract, 2);
    EXPECT_EQ(club->headcoach, nullptr);
}

TEST_F(CoachHiringTest, FiringTheUsersCoachHandsTheClubToTheComputerAndKeepsHimReachable)
{
    TCoach *you = Coach(club, 1);
    you->human = 1;
    club->usercontrolled = 1;
    activeUserTeam = club;
    yourCoach = you;
    you->Fire(1);
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(club->usercontrolled, 0);
    EXPECT_EQ(you->team, nullptr);
    EXPECT_EQ(you->teamid, 0);
    EXPECT_EQ(you->employedas, 0);
    EXPECT_EQ(you->reputation, -2);
    EXPECT_EQ(TCoach::unemployedhumans, std::vector<TCoach *>{you});
    EXPECT_EQ(unemployedCoachId, you->id);
    const TNews *n = TNews::list.Front();
    EXPECT_EQ(n->news, "Coach " + you->lastname + " fired by Gannets");
    EXPECT_EQ(n->usermsg, you->id);
    EXPECT_EQ(TTransactionLog::list.Front()->transaction, "Gannets coach Coach " + you->lastname + " has been fired.");

    // A later pop-up to him now finds him.
    TNews::CreateNews("Job", "", -1, -1, -1, you->id, 1);
    EXPECT_EQ(yourCoach, you);
}

TEST_F(CoachHiringTest, ListManagerAndOtherStaffLeave)
{
    TCoach *lm = Coach(club, 2);
    lm->Fire(0);
    EXPECT_EQ(club->listmanager, nullptr);
    EXPECT_EQ(TNews::list.Front()->news, "Gannets don't renew list manager " + lm->lastname + "'s contract");
    EXPECT_EQ(TNews::list.Front()->usermsg, -1);
    EXPECT_EQ(lm->reputation, 0);

    TCoach *scout = Coach(club, 8);
    scout->Fire(1);
    EXPECT_EQ(scout->reputation, -2);
    EXPECT_EQ(TNews::list.Count(), 1u);  // no news for other posts
    EXPECT_EQ(scout->avoidteam, club->id);
}

TEST_F(CoachHiringTest, SeniorCoachRenewalTurnsOnTwiceThePatience)
{
    TTeam *other = Club(21, league, "Other");
    other->patience = 8;
    TCoach *exact = Coach(club, 1);
    exact->contract = 1;
    exact->security = 16;
    TCoach *below = Coach(other, 1);
    below->contract = 1;
    below->security = 15;
    TCoach *running = Coach(Club(22, league), 3);
    running->contract = 3;
    league->ResetCoachingContracts();
    EXPECT_EQ(exact->team, club);
    EXPECT_GE(exact->contract, 2);
    EXPECT_LE(exact->contract, 4);
    EXPECT_EQ(below->team, nullptr);
    EXPECT_EQ(running->contract, 2);
    bool extended = false;
    for (const TNews *n : TNews::list)
        extended |= n->news == "Gannets extend " + exact->lastname + "'s coaching contract";
    EXPECT_TRUE(extended);
}

TEST_F(CoachHiringTest, AssistantsAreRenewedForTwoYearsAboutTwoTimesInThree)
{
    // Generated staff keep role 0: their post, not the head coach's test of
    // security, decides.
    struct Case {
        int post, role;
    };
    for (const Case k : {Case{4, 4}, Case{4, 0}, Case{8, 0}, Case{2, 5}}) {
        int renewed = 0;
        constexpr int kTrials = 600;
        for (int i = 0; i < kTrials; ++i) {
            TCoach *c = Coach(club, k.post);
            c->role = k.role;
            c->contract = 1;
            c->security = 0;
            league->ResetCoachingContracts();
            if (c->team) {
                ++renewed;
                EXPECT_EQ(c->contract, 2);
            }
            c->Fire(0);
            c->Destroy();
        }
        EXPECT_GT(renewed, kTrials * 55 / 100) << k.post << " " << k.role;
        EXPECT_LT(renewed, kTrials * 78 / 100) << k.post << " " << k.role;
    }
}

// The clubs' day fills an empty specialist or scouting post of a computer
// club with a head coach, as HireCoach fills any post; a post held, even by
// one scout of the several a new game gives, is not hired for.
TEST_F(CoachHiringTest, TheClubsDayFillsEmptySpecialistPostsOfComputerClubs)
{
    league->level = 1;
    Coach(club, 1);
    Coach(club, 2);
    Coach(club, 3);
    Coach(club, 8);
    TTeam *human = Club(21, league, "Herons");
    human->usercontrolled = 1;
    Coach(human, 1);
    Coach(human, 2);
    TTeam *headless = Club(22, league, "Ibis");
    headless->hireperiod = 5;
    Coach(headless, 2);
    // The pool: two defence coaches, two midfield coaches (the better one
    // will not return to the club that let him go), a scout and a stoppage
    // coach.
    TCoach *defence = Candidate(3, 0, 50);
    Candidate(3, 0, 40);
    TCoach *shunned = Candidate(4, 5, 90);
    shunned->avoidteam = club->id;
    TCoach *midfield = Candidate(4, 0, 30);
    TCoach *scout = Candidate(8, 1, 60);
    TCoach *stoppage = Candidate(6, 0, 20);
    TTeam::PerformDailyUpdates();
    EXPECT_EQ(defence->team, nullptr);  // the club has a defence coach
    EXPECT_EQ(scout->team, nullptr);    // and a scout
    EXPECT_EQ(shunned->team, nullptr);
    EXPECT_EQ(midfield->team, club);
    EXPECT_EQ(midfield->employedas, 4);
    EXPECT_EQ(midfield->salary, league->coachsalaryavg);
    EXPECT_GE(midfield->contract, 1);
    EXPECT_LE(midfield->contract, 2);
    EXPECT_EQ(stoppage->team, club);
    EXPECT_EQ(stoppage->employedas, 6);
    for (const TCoach *c : TCoach::list) {
        if (c->team == human) {
            EXPECT_LE(c->employedas, 2) << "the user hires his own staff";
        }
        if (c->team == headless) {
            EXPECT_LE(c->employedas, 2) << "no staff before a head coach";
        }
    }
    EXPECT_EQ(headless->hireperiod, 4);  // its senior post's countdown runs on
    // The next day the scout's post stands empty and is filled.
    for (TCoach *c : TCoach::list)
        if (c->team == club && c->employedas == 8)
            c->Fire(0);
    TTeam::PerformDailyUpdates();
    EXPECT_EQ(scout->team, club);
    EXPECT_EQ(scout->employedas, 8);
}

TEST_F(CoachHiringTest, HumanCoachRenewedWithAPopUpOrLetGoIntoThePool)
{
    TCoach *you = Coach(club, 1);
    you->human = 1;
    you->contract = 1;
    you->security = 25;  // above three times the patience
    club->usercontrolled = 1;
    currentDay = 50;
    league->ResetCoachingContracts();
    EXPECT_GE(you->contract, 2);
    EXPECT_LE(you->contract, 3);
    EXPECT_EQ(activeUserTeam, club);  // the pop-up
    EXPECT_EQ(simtodate, 50);

    you->contract = 1;
    you->security = 0;
    yourCoach = you;
    league->ResetCoachingContracts();
    EXPECT_EQ(you->team, nullptr);
    EXPECT_EQ(TCoach::unemployedhumans, std::vector<TCoach *>{you});
    EXPECT_EQ(activeUserTeam, nullptr);
}
}  // namespace
