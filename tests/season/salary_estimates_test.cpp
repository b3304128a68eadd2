#include <gtest/gtest.h>

#include <array>

#include "common/random.h"
#include "world/records/contract.h"
#include "career/clear_all.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// A hand-built ladder: skill thresholds 80, 75, ..., 45 and the salaries
// paid there; the scenario's figures differ so a test sees which is read.
class SalaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetToProgramStart();
        SeedRand(5);
        league = TLeague::New();
        league->id = 1;
        league->level = 1;
        league->skillrank = {80, 75, 70, 65, 60, 55, 50, 45};
        league->adjustedsalaryrank = {900, 700, 500, 400, 300, 200, 150, 100};
        league->salaryrank = {1000, 800, 600, 450, 350, 250, 150, 100};
        club = TTeam::New();
        club->id = 1;
        club->SetLeague(league);
        club->state = "VIC";
    }
    void TearDown() override { ResetToProgramStart(); }

    TPlayer *Player(int skill, int role = 5, int greed = 7)
    {
        TPlayer *p = TPlayer::New();
        p->skill = skill;
        p->role = role;
        p->greed = greed;
        p->SetTeam(club);
        p->state = "VIC";
        return p;
    }

    TLeague *league = nullptr;
    TTeam *club = nullptr;
};
}  // namespace

TEST_F(SalaryTest, MarketEstimateFollowsTheLadder)
{
    // greed 7 gives the player's own skill; personality: ego 0, greed-3 = 4 -> +16.
    struct Case {
        int skill, role, expected;
    };
    for (const Case &c : {Case{80, 5, 1000 + 16},    // at the top threshold: the top figure, never interpolated
                          Case{95, 5, 1000 + 16},    // above it too
                          Case{75, 5, 700 + 16},     // exactly on a threshold
                          Case{77, 5, 700 + 80 + 16},  // 2/5 of the way from 700 to 900
                          Case{49, 5, 100},          // below the seventh place: the minimum, bare
                          Case{78, 3, 1000 + 16},    // a superstar counts two more
                          Case{74, 1, 700 + 16}}) {  // a veteran one more
        TPlayer *p = Player(c.skill, c.role);
        EXPECT_EQ(p->EstimateSalary(0), c.expected) << c.skill << " role " << c.role;
    }
}

TEST_F(SalaryTest, PersonalityTermsDependOnTheMinimumSalary)
{
    TPlayer *p = Player(75);
    p->ego = 2;
    p->loyalty = 1;
    EXPECT_EQ(p->EstimateSalary(0), 700 + 4 + 16 - 1);
    league->salaryrank[7] = 40;  // linear and without a floor
    EXPECT_EQ(p->EstimateSalary(0), 700 + 2 + 7 - 1);
    league->salaryrank[7] = 0;  // the bare ladder
    EXPECT_EQ(p->EstimateSalary(0), 700);
    league->salaryrank[7] = 100;
    TPlayer *poor = Player(50);
    poor->loyalty = 2;
    poor->greed = 3;
    EXPECT_EQ(poor->EstimateSalary(4), 148);  // adjusted 50 sits on a threshold: 150 - loyalty
}

TEST_F(SalaryTest, FreeAgentsArePricedWhileANewGameIsBuilt)
{
    // No user club yet: the player's last league prices him, else the top league.
    TLeague *second = TLeague::New();
    second->id = 2;
    second->level = 2;
    second->skillrank = {70, 65, 60, 55, 50, 45, 40, 35};
    second->adjustedsalaryrank = {300, 250, 200, 150, 120, 100, 80, 60};
    second->salaryrank = {300, 250, 200, 150, 120, 100, 80, 60};
    TPlayer *p = Player(75);
    p->SetTeam(nullptr);
    ASSERT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(p->EstimateSalary(0), 716);
    p->freeagencyleague = 2;
    EXPECT_EQ(p->EstimateSalary(0), 316);
    activeUserTeam = club;
    EXPECT_EQ(p->EstimateSalary(0), 716);
    activeUserTeam = nullptr;

    p->salary = -1;
    TPlayer::UpdateUnknownSalaries();
    EXPECT_EQ(p->salary, 316);
    TLeague::list.ClearItems();
    TPlayer *nowhere = Player(75);
    nowhere->SetTeam(nullptr);
    EXPECT_EQ(nowhere->EstimateSalary(0), -1);
    nowhere->salary = 0;
    TPlayer::UpdateUnknownSalaries();
    EXPECT_EQ(nowhere->salary, 0);
}

TEST_F(SalaryTest, ResigningDemandsAndRefusals)
{
    TPlayer *p = Player(70, 5, 5);
    p->age = 30;
    p->peak = 28;
    // x = 70 + 5 - 7 = 68 <= s = 75: interpolated 400 + 3/5 * 100 = 460, + ego 0 + 4 - 0.
    EXPECT_EQ(p->EstimateResignSalary(), 464);
    p->salary = 600;
    EXPECT_EQ(p->EstimateResignSalary(), 600);  // never less than he earns
    p->status = 6;
    EXPECT_EQ(p->EstimateResignSalary(), -1);
    p->SetTeam(nullptr);
    EXPECT_EQ(p->EstimateResignSalary(), -1);

    TPlayer *homesick = Player(70, 5, 5);
    homesick->age = 30;
    homesick->peak = 28;
    homesick->state = "WA";
    homesick->homesickness = 4;
    homesick->ego = 3;
    homesick->age = 20;  // young: skill + greed + ego - 6 = 72, + 4 homesick = 76 > 75
    EXPECT_EQ(homesick->EstimateResignSalary(), -1);
}

TEST_F(SalaryTest, ClubOffersByNeedRoleAndFocus)
{
    TPlayer *p = Player(80);
    p->position = 2;
    club->needsweight[2] = 0;
    for (uint32_t seed = 1; seed < 30; ++seed) {
        SeedRand(seed);
        const int offer = p->EstimateContractOffer(club);
        EXPECT_GE(offer, 800);
        EXPECT_LE(offer, 1000);
    }
    club->needsweight[2] = 2;  // x = 82 > 80: top + greed + prestige + need^2
    club->prestige = 5;
    EXPECT_EQ(p->EstimateContractOffer(club), 1000 + 7 + 5 + 4);
    club->needsweight[2] = 0;
    TPlayer *q = Player(72);
    q->position = 2;
    EXPECT_EQ(q->EstimateContractOffer(club), 500 + 80);  // 2/5 of 700-500 at adjusted 72
    q->role = 4;  // aging superstar nets -2
    EXPECT_EQ(q->EstimateContractOffer(club), 500);
    // Down to the seventh place (50: 150) the offer follows the ladder;
    // below it the league's minimum (100), the eighth place's figure unread.
    struct Low {
        int skill, offer;
    };
    TPlayer *low = Player(0);
    low->position = 2;
    for (const Low c : {Low{55, 200}, Low{51, 150 + 10}, Low{50, 150}, Low{49, 100}, Low{47, 100}, Low{45, 100}}) {
        low->skill = c.skill;
        EXPECT_EQ(low->EstimateContractOffer(club), c.offer) << "skill " << c.skill;
    }
    TPlayer *weak = Player(30);
    EXPECT_EQ(weak->EstimateContractOffer(club), 100);
    EXPECT_EQ(weak->EstimateContractOffer(nullptr), -1);
    TTeam *noLeague = TTeam::New();
    EXPECT_EQ(weak->EstimateContractOffer(noLeague), -1);
}

TEST_F(SalaryTest, LadderOfPaidSalariesAndPayroll)
{
    league->playersinleague = 15;
    for (int i = 0; i < 15; ++i) {
        TPlayer *p = Player(50 + i);
        p->salary = 100 + i;
        p->contract = i % 3;
    }
    // The ladder takes what is paid at each place (the best player, then the
    // 2nd to the 8th: 15 / 8 = 1), held between the league's own figures for
    // the places either side of it; the top place has no ceiling. Paid 114 to
    // 107 at the places:
    struct Case {
        std::array<int, 8> figures, ladder;
    };
    const Case cases[] = {
        // every pay inside its band: taken as paid
        {{200, 114, 113, 112, 111, 110, 108, 100}, {114, 113, 112, 111, 110, 109, 108, 107}},
        // a league paying far below its figures reads each place's floor, the
        // figure of the place below (the last place its own, the minimum)
        {{900, 800, 700, 600, 500, 400, 300, 200}, {800, 700, 600, 500, 400, 300, 200, 200}},
        // far above them, the figure of the place above; the top place as paid
        {{90, 80, 70, 60, 50, 40, 30, 20}, {114, 90, 80, 70, 60, 50, 40, 30}},
        // figures that do not fall place by place (an edited league): where
        // the floor passes the ceiling, the floor holds
        {{10, 300, 10, 300, 10, 300, 10, 300}, {300, 10, 300, 10, 300, 10, 300, 300}},
    };
    for (const Case &c : cases) {
        league->salaryrank = c.figures;
        league->adjustedsalaryrank = {};
        league->RankSalaries();
        EXPECT_EQ(league->adjustedsalaryrank, c.ladder);
    }
    league->salaryrank = {300, 110, 100, 0, 0, 0, 0, 0};
    // Counted as 40 (a place every 5 players), the 15 fill the 1st, 6th and
    // 11th places; the places the walk does not reach keep their values.
    league->playersinleague = 40;
    league->adjustedsalaryrank = {1, 2, 3, 4, 5, 6, 7, 8};
    league->RankSalaries();
    EXPECT_EQ(league->adjustedsalaryrank, (std::array<int, 8>{114, 109, 104, 4, 5, 6, 7, 8}));
    EXPECT_EQ(TPlayer::playersort, 2);

    ResetToProgramStart();
    TTeam *t = TTeam::New();
    TPlayer *rookie = TPlayer::New();
    rookie->SetTeam(t);
    rookie->status = 1;
    rookie->salary = 300;
    rookie->contract = 2;
    TPlayer *extended = TPlayer::New();
    extended->SetTeam(t);
    extended->salary = 200;
    extended->contract = 1;
    extended->contractextension = 2;
    extended->contractstructure = TContractStructure::New();
    extended->contractstructure->salary = {200, 260};
    TTeam::CalculateTeamSalary();
    EXPECT_EQ(t->salary, 150 + 200);
    EXPECT_EQ(t->salarynextyear, 300 + 260);
}
