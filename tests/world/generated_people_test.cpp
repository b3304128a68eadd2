/*
 * Checks the people the world makes up: players and coaches generated from nothing, and coach rows
 * whose gaps are filled by drawing. The fixture loads a tiny set of names and tactics; a test then
 * builds a league, attaches clubs to it and runs a generator. Results are read from the registries
 * TPlayer::list and TCoach::list and from the club's own counters and posts. League level, list
 * limits and salary averages steer the outcome, so they are set before the generator runs. Where a
 * value is random, a test reseeds in a loop and checks ranges or averages.
 */
#include <algorithm>
#include <cmath>

#include "world/records/season_stats.h"
#include "world/records/tactic.h"
#include "tables_test_support.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/name_tables.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// The two salary averages differ tenfold, so a coach's salary tells which one it was taken from:
// 1000 for a head coach, 100 for a list manager.
TLeague *MakeLeague(int id, int level, int playersonteam, int maxrookies)
{
    TLeague *l = TLeague::New();
    l->id = id;
    l->level = level;
    l->playersonteam = playersonteam;
    l->maxrookies = maxrookies;
    l->coachsalaryavg = 100;
    l->headcoachsalaryavg = 1000;
    return l;
}

TTeam *MakeClub(int id, TLeague *l)
{
    TTeam *t = TTeam::New();
    t->id = id;
    t->state = "VIC";
    t->SetLeague(l);
    return t;
}

class GeneratedPeopleTest : public TablesTest {
protected:
    void SetUp() override
    {
        TablesTest::SetUp();
        // With one name per gender, a generated man can only be called Alan, which lets a test
        // check the name exactly. The false says that the text has no heading line, so its first
        // row is data.
        TFirstName::LoadTable(Rows("0\tAlan\n1\tBeth\n", false));
        TLastName::LoadTable(Rows("Reed\nHart\n", false));
        // Two formations of each situation.
        for (int id = 1; id <= 6; ++id) {
            TTactic *t = TTactic::New();
            t->id = id;
            // Integer division pairs the ids: 1 and 2 give situation 1, 3 and 4 give 2, 5 and 6
            // give 3.
            t->situation = (id - 1) / 2 + 1;
        }
    }
};
}  // namespace

TEST_F(GeneratedPeopleTest, GeneratedPlayersTakeConsecutiveIdsAndValidPositions)
{
    // For players maxid is the next id to hand out, not the last one used: starting from 40, the
    // first player gets 40 itself and the second 41.
    TPlayer::maxid = 40;
    TPlayer *a = TPlayer::CreatePlayer(9, -1, 0, nullptr, 0, -1, -1, 0);
    TPlayer *b = TPlayer::CreatePlayer(9, -1, 0, nullptr, 0, -1, -1, 0);
    EXPECT_EQ(a->id, 40);
    EXPECT_EQ(b->id, 41);
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRand(seed);
        TPlayer *p = TPlayer::CreatePlayer(9, -1, 0, nullptr, 0, -1, -1, 0);
        EXPECT_GE(p->position, 1);
        EXPECT_LE(p->position, 7);
        // Position 6 may be a main position but not a second one, and a player whose main position
        // is 7 has no second position at all.
        EXPECT_NE(p->position2, 6);
        if (p->position == 7) {
            EXPECT_EQ(p->position2, 0);
        }
        // These limits bind only the seeds that drew position 6; other positions may fall outside
        // them.
        if (p->position == 6) {
            EXPECT_GE(p->height, 192);
            EXPECT_LE(p->height, 212);
            EXPECT_GE(p->hitouts, 60);
        }
        EXPECT_EQ(p->teamid, -1);
        EXPECT_EQ(p->firstname, "Alan");
    }
}

// The club is passed in together with its id as the zone, yet the player must record the zone
// alone. The same club serves all 50 draws, so its count of 0 at the end shows that none of them
// was added to its list.
TEST_F(GeneratedPeopleTest, ZonedPlayerStaysOutOfTheClub)
{
    TLeague *u18 = MakeLeague(1, 4, 40, 0);
    TTeam *club = MakeClub(5, u18);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRand(seed);
        TPlayer *p = TPlayer::CreatePlayer(1, -1, 0, club, 5, -1, -1, 0);
        EXPECT_EQ(p->team, nullptr);
        EXPECT_EQ(p->teamid, -1);
        EXPECT_EQ(p->zoneteamid, 5);
        EXPECT_GE(p->age, 16);
        EXPECT_LE(p->age, 17);
    }
    EXPECT_EQ(club->players, 0);
}

TEST_F(GeneratedPeopleTest, ZonedYoungstersAgeAndSkillByTheirLeaguesLevel)
{
    // Skill is recomputed from attributes drawn around the drawn skill, so
    // the drawn range shows in the mean and spread over many youngsters,
    // measured against the first level's 40-70 (middle 55).
    struct Case {
        // The ages are the exact lowest and highest expected over all draws, not just limits, so
        // both ends must really turn up.
        int level, ageLow, ageHigh;
        double middle;  // of the range drawn
        bool narrower;  // than 40-70
    };
    const Case cases[] = {{1, 17, 21, 55.0, false}, {2, 17, 21, 55.0, true},  // 45-65
                          {3, 17, 21, 55.0, false}, {4, 16, 17, 49.5, true}};  // 40-59
    // Indexed by league level 1 to 4, so entry 0 stays unused.
    double mean[5] = {}, spread[5] = {};
    for (const Case &c : cases) {
        TLeague *l = MakeLeague(c.level, c.level, 40, 0);
        TTeam *club = MakeClub(c.level, l);
        // Starting values outside the expected ages, so the first player drawn replaces both.
        int ageLow = 99, ageHigh = 0;
        double sum = 0, squares = 0;
        constexpr int kDraws = 400;
        for (uint32_t seed = 1; seed <= kDraws; ++seed) {
            SeedRand(seed);
            const TPlayer *p = TPlayer::CreatePlayer(1, -1, 0, club, c.level, -1, -1, 0);
            ageLow = std::min(ageLow, p->age);
            ageHigh = std::max(ageHigh, p->age);
            sum += p->skill;
            squares += static_cast<double>(p->skill) * p->skill;
        }
        mean[c.level] = sum / kDraws;
        // Standard deviation as the root of the mean square less the squared mean. For the two
        // skills 40 and 70 that is 3250 - 55 * 55 = 225, so a spread of 15.
        spread[c.level] = std::sqrt(squares / kDraws - mean[c.level] * mean[c.level]);
        EXPECT_EQ(ageLow, c.ageLow) << "level " << c.level;
        EXPECT_EQ(ageHigh, c.ageHigh) << "level " << c.level;
    }
    // A second pass, because the comparison needs level 1's measured figures. Level 4 should lie
    // 49.5 - 55 = -5.5 from level 1's mean, give or take 1.5.
    for (const Case &c : cases) {
        EXPECT_NEAR(mean[c.level] - mean[1], c.middle - 55.0, 1.5) << "level " << c.level;
        // Level 2 has the same middle as level 1, so its mean cannot tell the two ranges apart;
        // only the smaller spread can.
        if (c.narrower) {
            EXPECT_LT(spread[c.level], spread[1] - 1.0) << "level " << c.level;
        } else {
            EXPECT_NEAR(spread[c.level], spread[1], 1.0) << "level " << c.level;
        }
    }
}

TEST_F(GeneratedPeopleTest, ClubListsAreFilledByTheLeagueRules)
{
    TLeague *top = MakeLeague(1, 1, 44, 6);
    TTeam *empty = MakeClub(1, top);
    TTeam *full = MakeClub(2, top);
    // Just the counter is set; no player objects stand behind it. At 36 the club gets no further
    // listed players, although the league allows 44, but it still gets its rookies.
    full->players = 36;
    TTeam *reserve = MakeClub(3, top);
    // A parent club makes this a reserve side, whose list is filled to 24 instead of the league's
    // 44.
    reserve->parentclub = 1;
    TTeam::GenerateInitialFictionalPlayers();
    EXPECT_EQ(empty->players, 44 + 7);  // the rookie list holds one more than maxrookies
    EXPECT_EQ(full->players, 36 + 7);
    EXPECT_EQ(reserve->players, 24 + 7);
    // The club's counter mixes listed players and rookies, so the rookies are counted from the
    // registry by their status.
    int rookies = 0;
    for (TPlayer *p : TPlayer::list)
        if (p->team == empty && p->status == 1)
            ++rookies;
    EXPECT_EQ(rookies, 7);

    TTeam *hasRookie = MakeClub(4, top);
    // One rookie already on the list is enough to stop the whole draw; the list is not topped up
    // to the limit.
    hasRookie->rookies = 1;
    hasRookie->GenerateRookieListedPlayers();
    EXPECT_EQ(hasRookie->players, 0);

    // In a level 4 league the same call makes ordinary players of status 0 instead of rookies,
    // still one more than maxrookies: 2 gives 3.
    TLeague *u18 = MakeLeague(2, 4, 40, 2);
    TTeam *youth = MakeClub(5, u18);
    youth->GenerateRookieListedPlayers();
    for (TPlayer *p : TPlayer::list)
        if (p->team == youth) {
            EXPECT_EQ(p->status, 0);
            // The contract runs until the player is 20, so a 17-year-old gets 3 years and a
            // 19-year-old 1.
            EXPECT_EQ(p->contract, 20 - p->age);
            EXPECT_GE(p->age, 16);
            EXPECT_LE(p->age, 19);
        }
    EXPECT_EQ(youth->players, 3);
}

TEST_F(GeneratedPeopleTest, ZonesFillOnlyInZoningLeagues)
{
    TLeague *l = MakeLeague(1, 2, 40, 0);
    l->zonedplayers = 5;
    TTeam *club = MakeClub(1, l);
    club->GenerateZonedPlayers();
    EXPECT_EQ(club->zonedplayers, 0);
    // The limit of 5 gave nobody while zoning was off; from here on the same call fills the zone.
    l->zoning = 1;
    l->zonedplayers = 2;
    club->GenerateZonedPlayers();
    ASSERT_EQ(TPlayer::list.Count(), 2u);
    l->zonedplayers = 5;
    club->zonedplayers = 0;  // the count is taken from those waiting in the zone
    club->GenerateZonedPlayers();
    EXPECT_EQ(club->zonedplayers, 5);
    EXPECT_EQ(TPlayer::list.Count(), 5u) << "three more beside the two waiting";
}

// Limits of a hundred million must be capped by the generator. The bound covers the club's listed
// players and rookies together.
TEST_F(GeneratedPeopleTest, AbsurdListSizesDoNotMakeMillionsOfPlayers)
{
    TLeague *l = MakeLeague(1, 1, 100000000, 100000000);
    MakeClub(1, l);
    TTeam::GenerateInitialFictionalPlayers();
    EXPECT_LE(TPlayer::list.Count(), 2100u);
}

TEST_F(GeneratedPeopleTest, CoachRowsDrawWhatTheyLeaveOut)
{
    TLeague *l = MakeLeague(1, 1, 44, 6);
    TTeam *club = MakeClub(7, l);
    // This row ends before the tactic columns, so those values are drawn and can be checked only
    // against a lower limit.
    const std::string base = "3\tJo\tKing\t50\t7\t1\t-1\t10\t5\t1\t4\t0\t2\t250\t-1\t0\t0\t0\t0";
    TCoach *head = TCoach::CreateLoadedCoach(base);
    EXPECT_EQ(club->headcoach, head);
    EXPECT_EQ(head->team, club);
    EXPECT_EQ(head->role, 1);
    // The row asks for 250, but the head coach of a club is paid the league's head coach average.
    EXPECT_EQ(head->salary, 1000);
    EXPECT_GE(head->tactic_kicklength, 1);
    // Taking the post also hands the coach's tactics to the club; entry 7 of its values is the
    // kick length.
    EXPECT_EQ(club->tacticvalues[7], head->tactic_kicklength);
    // Both pointers being null would pass this comparison, which is why the next check is needed
    // as well.
    EXPECT_EQ(club->tactic, head->tactic);
    EXPECT_NE(head->tactic, nullptr);
    EXPECT_GE(head->skill, 30);
    // Unlike the players' counter, this one is left at the highest id loaded, not one past it.
    EXPECT_EQ(TCoach::maxid, 3);

    // The row stops partway through the tactics: 2, 3, 1 are kept as written, and the tempo after
    // them is drawn.
    TCoach *partly = TCoach::CreateLoadedCoach("4\tA\tB\t50\t0\t0\t2\t0\t0\t0\t0\t0\t2\t10\t50\t0\t0\t0\t0\t2\t3\t1");
    EXPECT_EQ(partly->tactic_kickorhandball, 2);
    EXPECT_EQ(partly->tactic_kicklength, 1);
    EXPECT_GE(partly->tactic_tempo, 1);

    TCoach *defence = TCoach::CreateLoadedCoach("5\tA\tB\t50\t0\t3\t3\t0\t0\t0\t0\t0\t2\t10\t50\t0\t0\t0\t0\t2\t3\t1\t4");
    EXPECT_EQ(defence->trainskill[1], defence->trainskill[2]);
    EXPECT_GE(defence->trainskill[1], 5);
    TCoach *scout = TCoach::CreateLoadedCoach("6\tA\tB\t50\t0\t8\t8\t0\t0\t0\t0\t0\t2\t10\t50\t0");
    EXPECT_GE(scout->scoutskill[0], 4);
    EXPECT_GE(scout->scoutskill[1], 4);
    EXPECT_EQ(scout->salary, 10);
    // A specialty of 6 in the row is stored as 3, and the negative salary of a coach without a
    // club becomes 0.
    TCoach *six = TCoach::CreateLoadedCoach("7\tA\tB\t50\t0\t0\t6\t0\t0\t0\t0\t0\t2\t-5\t50\t0");
    EXPECT_EQ(six->specialty, 3);
    EXPECT_EQ(six->salary, 0);
    // No club has id 99, so the coach is kept without a club and loses the role the row gave him.
    TCoach *lost = TCoach::CreateLoadedCoach("8\tA\tB\t50\t99\t1\t0\t0\t0\t0\t0\t0\t2\t10\t50\t0");
    EXPECT_EQ(lost->team, nullptr);
    EXPECT_EQ(lost->role, 0);
}

TEST_F(GeneratedPeopleTest, ListManagerOfTheTableTakesHisPost)
{
    TLeague *l = MakeLeague(1, 1, 44, 6);
    TTeam *club = MakeClub(7, l);
    TCoach *lm = TCoach::CreateLoadedCoach("3\tJo\tKing\t50\t7\t2\t2\t0\t0\t0\t0\t0\t2\t-1\t60\t0");
    EXPECT_EQ(club->listmanager, lm);
    EXPECT_EQ(lm->role, 2);
    // The row's salary of -1 is replaced by the league's coach average, here 100.
    EXPECT_EQ(lm->salary, 100);
    // Staffing the clubs afterwards must see that the post is taken and not appoint a second list
    // manager.
    TTeam::CreateCoaches();
    int listManagers = 0;
    for (TCoach *c : TCoach::list)
        if (c->teamid == 7 && c->employedas == 2)
            ++listManagers;
    EXPECT_EQ(listManagers, 1);
}

TEST_F(GeneratedPeopleTest, EveryClubGetsItsStaffAndThePoolIsToppedUp)
{
    TLeague *top = MakeLeague(1, 1, 44, 6);
    TLeague *low = MakeLeague(2, 2, 40, 4);
    TTeam *a = MakeClub(1, top);
    TTeam *b = MakeClub(2, low);
    TTeam::CreateCoaches();
    const auto staff = [](const TTeam *t, int role) {
        int n = 0;
        for (TCoach *c : TCoach::list)
            if (c->team == t && c->employedas == role)
                ++n;
        return n;
    };
    for (int role = 1; role <= 7; ++role) {
        EXPECT_EQ(staff(a, role), 1) << role;
        EXPECT_EQ(staff(b, role), 1) << role;
    }
    // The number of coaches in post 8 follows the league's level: six at level 1, two at level 2.
    EXPECT_EQ(staff(a, 8), 6);
    EXPECT_EQ(staff(b, 8), 2);
    EXPECT_EQ(a->headcoach->salary, 1000);
    ASSERT_NE(a->listmanager, nullptr);
    EXPECT_EQ(a->listmanager->role, 2);

    // The pool: 9 of each specialty that has 7 or fewer.
    TCoach::CreateFictionalCoaches();
    std::array<int, 9> pool{};
    for (TCoach *c : TCoach::list)
        if (c->teamid == 0 && c->specialty >= 1 && c->specialty <= 8)
            ++pool[c->specialty];
    for (int s = 2; s <= 7; ++s)
        EXPECT_EQ(pool[s], 9) << s;
    EXPECT_EQ(pool[1], 0);  // senior-coach candidates are scouts by specialty
    // Only a lower limit, since the senior-coach candidates are counted here too and can lift the
    // number past nine.
    EXPECT_GE(pool[8], 9);
}

// Three coaches of specialty 3 are topped up to nine, while eight of specialty 4 are already above
// the threshold of seven and stay eight.
TEST_F(GeneratedPeopleTest, PoolCountsDecideHowManyAreMade)
{
    for (int i = 0; i < 3; ++i)
        TCoach::CreateCoach(nullptr, nullptr, 3);
    for (int i = 0; i < 8; ++i)
        TCoach::CreateCoach(nullptr, nullptr, 4);
    const size_t before = TCoach::list.Count();
    TCoach::CreateFictionalCoaches();
    int defence = 0, midfield = 0;
    for (TCoach *c : TCoach::list) {
        defence += c->specialty == 3;
        midfield += c->specialty == 4;
    }
    EXPECT_EQ(defence, 9);
    EXPECT_EQ(midfield, 8);
    EXPECT_GT(TCoach::list.Count(), before);
}

// Every coach without a club counts towards his specialty's pool, retired or
// not; a coach at a club does not.
TEST_F(GeneratedPeopleTest, ThePoolCountsEveryCoachWithoutAClubRetiredOrNot)
{
    struct Case {
        // The last field is 9 less the coaches without a club when these are 7 or fewer, otherwise
        // 0. Three free and five retired make 8, so none is added; seven retired give 2; two free
        // beside six employed give 7.
        int free, retired, employed, made;
    };
    TTeam *club = MakeClub(1, MakeLeague(1, 1, 44, 6));
    for (const Case k : {Case{3, 0, 0, 6}, Case{3, 5, 0, 0}, Case{0, 7, 0, 2}, Case{0, 9, 0, 0}, Case{2, 0, 6, 7}}) {
        TCoach::ClearItems();
        // The first ones made are the retired: with 3 free and 5 retired, numbers 0 to 4 retire
        // and 5 to 7 do not.
        for (int i = 0; i < k.free + k.retired; ++i)
            TCoach::CreateCoach(nullptr, nullptr, 3)->retired = i < k.retired ? 1 : 0;
        for (int i = 0; i < k.employed; ++i)
            TCoach::CreateCoach(nullptr, club, 3);
        const auto defence = [] {
            int n = 0;
            for (const TCoach *c : TCoach::list)
                n += c->specialty == 3;
            return n;
        };
        // Coaches at the club share the specialty and are in this count too, so the difference is
        // compared rather than the total.
        const int before = defence();
        TCoach::CreateFictionalCoaches();
        EXPECT_EQ(defence() - before, k.made) << k.free << " free, " << k.retired << " retired, " << k.employed
                                              << " employed";
    }
}

TEST_F(GeneratedPeopleTest, GeneratedCoachAbilitiesByRole)
{
    TLeague *l = MakeLeague(1, 1, 44, 6);
    TTeam *club = MakeClub(1, l);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRand(seed);
        TCoach *d = TCoach::CreateCoach(nullptr, nullptr, 3);
        EXPECT_EQ(d->trainskill[1], d->trainskill[2]);
        EXPECT_GE(d->trainskill[1], 5);
        TCoach *second = TCoach::CreateCoach(nullptr, club, 2);
        // A coach made for post 2 either becomes the list manager or, when someone else holds the
        // post, keeps the employment 2 but works in a role from 3 to 7.
        if (second != club->listmanager) {
            EXPECT_GE(second->role, 3);
            EXPECT_LE(second->role, 7);
            EXPECT_EQ(second->employedas, 2);
        }
    }
}

TEST_F(GeneratedPeopleTest, OldCoachesRetireOnTheirBirthdayByChance)
{
    int retired = 0;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        SeedRand(seed);
        TCoach c;
        // UpdateAge adds the year first, so this coach is judged at 70.
        c.age = 69;
        c.UpdateAge();
        retired += c.retired;
    }
    // About 0.495 is expected, so between 911 and 1070 retirements out of 2000 pass. The seeds are
    // fixed, which makes the result repeatable.
    EXPECT_NEAR(retired / 2000.0, 50.0 / 101.0, 0.04);
    TCoach human;
    human.age = 80;
    // A coach with this flag set is not retired by age, though his years still go up.
    human.human = 1;
    human.UpdateAge();
    EXPECT_EQ(human.retired, 0);
    EXPECT_EQ(human.age, 81);
}

TEST_F(GeneratedPeopleTest, StatisticsRowsNeedTheirPlayer)
{
    TPlayer *p = TPlayer::New();
    p->id = 9;
    TLeague *l = MakeLeague(2, 1, 44, 6);
    // Three rows follow the heading. Those for player 0 and the unknown player 55 are dropped; the
    // first is kept even though no club 77 exists, and simply has no team.
    Write("scen/PlayerStats.csv", "h\n9\t2019\t77\t2\t20\t300\n0\t2019\t1\t2\t1\n55\t2019\t1\t2\t1\n");
    TSeasonStats::LoadData("scen");
    ASSERT_EQ(TSeasonStats::list.Count(), 1u);
    const TSeasonStats *s = TSeasonStats::list.Front();
    EXPECT_EQ(s->player, p);
    EXPECT_EQ(s->league, l);
    EXPECT_EQ(s->team, nullptr);
    EXPECT_EQ(s->games, 20);
    EXPECT_EQ(s->kicks, 300);
    // The row gives links only; the ids are read through them.
    EXPECT_EQ(s->playerid, 0);
    EXPECT_EQ(s->leagueid, 0);
    EXPECT_EQ(s->teamname, "");
    EXPECT_EQ(s->leagueabbr, "");
    EXPECT_EQ(s->PlayerId(), 9);
    EXPECT_EQ(s->LeagueId(), 2);
    EXPECT_EQ(s->ClubId(), 0);
    EXPECT_EQ(FatalText([] { TSeasonStats::LoadData("nope"); }), "Could not load Player Stats");
}
