/*
 * Checks the passes that rank players and rebuild club lists from the player registry: world
 * ranks, league and position ranks, skill bands, and club and player counts. Each test builds a
 * small world through the helpers League, Club and Player, runs a pass and reads the fields it
 * wrote. Tied players share a rank, and the next lower skill gets its place in the whole count.
 * RankPlayers has to run before AssignSkillRanks, because the bands depend on the playersinleague
 * count that it stores.
 */
#include "world/records/club_player_lists.h"
#include "world/records/league.h"
#include "career/clear_all.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PlayerRankingTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() { ResetToProgramStart(); }

    static TLeague *League(int id, int level = 1)
    {
        TLeague *l = TLeague::New();
        l->id = id;
        l->level = level;
        return l;
    }
    // Writes the league link and its id directly, so the two have to be kept in step here; a club
    // without a league gets id 0.
    static TTeam *Club(int id, TLeague *league)
    {
        TTeam *t = TTeam::New();
        t->id = id;
        t->league = league;
        t->leagueid = league ? league->id : 0;
        return t;
    }
    static TPlayer *Player(int skill, TTeam *club = nullptr, int position = 3, int age = 25)
    {
        TPlayer *p = TPlayer::New();
        p->skill = skill;
        p->position = position;
        p->age = age;
        if (club)
            p->SetTeam(club);
        return p;
    }
};

TEST_F(PlayerRankingTest, UniversalRanksShareTiesAndSkipPlaces)
{
    // Made out of order: the ranking sorts the whole registry first.
    TPlayer *c = Player(68);
    TPlayer *e = Player(60);
    TPlayer *a = Player(70);
    TPlayer *b = Player(68);
    TPlayer *d = Player(68);
    TPlayer::RankUniversal();
    EXPECT_EQ(TPlayer::playersort, 2);
    // The three players with 68 keep their creation order c, b, d behind a. They fill places 2 to
    // 4, so e is ranked 5.
    EXPECT_EQ(TPlayer::list.Snapshot(), (std::vector<TPlayer *>{a, c, b, d, e}));
    const std::vector<int> ranks = {a->universalrank, c->universalrank, b->universalrank,
                                    d->universalrank, e->universalrank};
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 2, 2, 5}));
}

TEST_F(PlayerRankingTest, YouthRanksArePlacesAmongAllPlayers)
{
    TLeague *league = League(1);
    TTeam *club = Club(5, league);
    // These have skills 100 down to 45 and take places 1 to 56. Their ages run from 22 to 31, so
    // none is young, yet they count towards the youth ranks below.
    for (int i = 0; i < 56; ++i)
        Player(100 - i, i % 2 ? club : nullptr, 3, 22 + i % 10);
    TPlayer *young = Player(44, nullptr, 3, 20);    // 57th
    TPlayer *twin = Player(44, club, 3, 21);        // shares the place of the first
    TPlayer *older = Player(44, club, 3, 22);       // not young: keeps its youth rank
    TPlayer *retired = Player(10, nullptr, 3, 18);  // everyone counts
    retired->status = 3;
    // The marker shows whether the field gets written: age 21 still earns a youth rank and 22 does
    // not. The three players with 44 fill places 57 to 59, which makes the retired one 60th.
    older->youthrank = 999;
    TPlayer::RankUniversal();
    EXPECT_EQ(young->youthrank, 57);
    EXPECT_EQ(twin->youthrank, 57);
    EXPECT_EQ(older->youthrank, 999);
    EXPECT_EQ(older->universalrank, 57);
    EXPECT_EQ(retired->universalrank, 60);
    EXPECT_EQ(retired->youthrank, 60);
}

TEST_F(PlayerRankingTest, UniversalRankOfAnEmptyWorldDoesNothing)
{
    // The ranking sorts by code 2, so a 7 that survives shows that it returned before sorting.
    TPlayer::playersort = 7;
    TPlayer::RankUniversal();
    EXPECT_EQ(TPlayer::playersort, 7);
}

TEST_F(PlayerRankingTest, LeagueAndPositionRanks)
{
    TLeague *league = League(1);
    TLeague *other = League(2);
    TTeam *home = Club(10, league);
    TTeam *away = Club(11, league);
    TTeam *elsewhere = Club(20, other);
    Player(90, elsewhere, 1);  // another league's player is not counted
    Player(85, nullptr, 1);    // nor one without a club
    TPlayer *a = Player(80, home, 1);
    TPlayer *b = Player(75, away, 1);
    TPlayer *c = Player(75, home, 1);
    TPlayer *d = Player(75, away, 3);
    TPlayer *e = Player(70, home, 3);
    TPlayer *f = Player(70, away, 1);
    // Six players count, with skills 80, 75, 75, 75, 70, 70, which gives overall ranks 1, 2, 2, 2,
    // 5, 5. Each position has its own count: position 1 holds 80, 75, 75, 70 and gets 1, 2, 2, 4.
    league->RankPlayers();

    struct Expect {
        TPlayer *p;
        int overall;
        int pos;
    };
    const Expect expected[] = {
        {a, 1, 1},
        {b, 2, 2},
        {c, 2, 2},  // same position, same skill: shares the position rank
        {d, 2, 1},  // same skill, another position: its own count
        {e, 5, 2},
        {f, 5, 4},  // ties e overall, but the last back had 75
    };
    for (const Expect &x : expected) {
        EXPECT_EQ(x.p->overallrank, x.overall) << x.p->skill;
        EXPECT_EQ(x.p->posrank, x.pos) << x.p->skill;
    }
    EXPECT_EQ(league->playersinleague, 6);
}

TEST_F(PlayerRankingTest, LeagueRanksWhenEveryoneHasNoSkill)
{
    TLeague *league = League(1);
    TTeam *club = Club(10, league);
    // Skill 0 is the edge case for a pass that remembers the last skill seen: if that memory
    // started at 0, the first player would look tied with nobody and miss rank 1.
    TPlayer *a = Player(0, club, 2);
    TPlayer *b = Player(0, club, 2);
    TPlayer *c = Player(0, club, 5);
    league->RankPlayers();
    for (TPlayer *p : {a, b, c}) {
        EXPECT_EQ(p->overallrank, 1);
        EXPECT_EQ(p->posrank, 1);
    }
}

TEST_F(PlayerRankingTest, LeagueRanksKeepTheCountWithoutClubsOrPlayers)
{
    TLeague *league = League(1);
    Player(50);
    league->RankPlayers();  // no clubs
    // The count starts at -1 and stays there when there is nothing to rank, so a league never
    // counted can be told from a counted one.
    EXPECT_EQ(league->playersinleague, -1);
    TPlayer::ClearItems();
    Club(10, league);
    league->RankPlayers();  // no players
    EXPECT_EQ(league->playersinleague, -1);
}

TEST_F(PlayerRankingTest, SkillBandsTakeEveryEighth)
{
    TLeague *league = League(1);
    TTeam *club = Club(10, league);
    // With 2000 this player heads the sorted registry, so bands taken by registry place instead of
    // league place would start with it.
    Player(2000, Club(20, League(2)));  // another league's best is skipped
    // Skills run from 1000 to 200. In whole numbers 801 / 8 is 100, so the bands take indexes 0,
    // 100 and so on up to 700.
    for (int i = 0; i < 801; ++i)
        Player(1000 - i, club);
    league->RankPlayers();
    ASSERT_EQ(league->playersinleague, 801);
    league->AssignSkillRanks();
    // The 1st, 101st, ..., 701st players.
    EXPECT_EQ(league->skillrank, (std::array<int, 8>{1000, 900, 800, 700, 600, 500, 400, 300}));
}

TEST_F(PlayerRankingTest, FewPlayersFillTheFirstBandsOnly)
{
    TLeague *league = League(1);
    TTeam *club = Club(10, league);
    for (int s : {55, 70, 60, 65, 50})
        Player(s, club);
    // In whole numbers 5 / 8 is 0, so a plain step would not move; each player fills one band
    // instead. The 7s show that the last three bands are left alone.
    league->skillrank.fill(7);
    league->RankPlayers();
    league->AssignSkillRanks();
    EXPECT_EQ(league->skillrank, (std::array<int, 8>{70, 65, 60, 55, 50, 7, 7, 7}));
}

TEST_F(PlayerRankingTest, SkillBandsNeedACountedLeague)
{
    TLeague *league = League(1);
    Player(50, Club(10, league));
    league->skillrank.fill(7);
    league->AssignSkillRanks();  // playersinleague is still -1
    EXPECT_EQ(league->skillrank, (std::array<int, 8>{7, 7, 7, 7, 7, 7, 7, 7}));
}

TEST_F(PlayerRankingTest, CountTeamsCountsTheLeaguesClubs)
{
    TLeague *league = League(1);
    TLeague *other = League(2);
    Club(10, league);
    Club(11, other);
    Club(12, league);
    // This club has no league and leagueid 0, so it belongs to neither count.
    Club(13, nullptr);
    league->CountTeams();
    other->CountTeams();
    EXPECT_EQ(league->teams, 2);
    EXPECT_EQ(other->teams, 1);
}

TEST_F(PlayerRankingTest, LeagueRebuildsItsClubsListsInRegistryOrder)
{
    // Level 2 differs from the helper's default of 1, so the 2 expected in p1's freeagencylevel
    // has to come from this league. The player of the other league keeps the starting value of 99.
    TLeague *league = League(1, 2);
    TLeague *other = League(2);
    TTeam *a = Club(10, league);
    TTeam *b = Club(11, league);
    TTeam *c = Club(20, other);
    TPlayer *p1 = Player(50, b);
    TPlayer *p2 = Player(60, a);
    TPlayer *p3 = Player(70, b);
    TPlayer *p4 = Player(80, c);
    TPlayer *stale = Player(40);
    // The player stale has no club, so it must vanish from a when the list is rebuilt and stay in
    // c, which this league does not own.
    a->playerlist = {stale};
    c->playerlist = {stale};
    league->AddPlayersToTeam();
    EXPECT_EQ(a->playerlist, (std::vector<TPlayer *>{p2}));
    EXPECT_EQ(b->playerlist, (std::vector<TPlayer *>{p1, p3}));
    EXPECT_EQ(c->playerlist, (std::vector<TPlayer *>{stale}));  // another league's club untouched
    EXPECT_EQ(p1->freeagencylevel, 2);
    EXPECT_EQ(p4->freeagencylevel, 99);
}

TEST_F(PlayerRankingTest, ClubPlayerList)
{
    TLeague *league = League(1);
    TTeam *a = Club(10, league);
    TTeam *b = Club(11, league);
    TPlayer *p1 = Player(50, a);
    Player(60, b);
    TPlayer *p3 = Player(70, a);
    // The list starts with a duplicate and without p1. The rebuild has to empty it first, and puts
    // p1 before p3 because the registry does.
    a->playerlist = {p3, p3};
    a->GeneratePlayerList();
    EXPECT_EQ(a->playerlist, (std::vector<TPlayer *>{p1, p3}));
}

TEST_F(PlayerRankingTest, ReserveListTakesTheParentsUnselectedPlayers)
{
    TLeague *league = League(1);
    TTeam *parent = Club(10, league);
    TTeam *reserve = Club(11, league);
    TTeam *stranger = Club(12, league);
    reserve->parentclub = 10;
    std::vector<TPlayer *> parentPlayers;
    std::vector<TPlayer *> expected;
    // The reserve's own two players are made among the parent's, after i = 24 and i = 27. The
    // expected list therefore follows the registry and does not group the players by club: 8
    // unselected parent players and 2 own.
    for (int i = 0; i < 30; ++i) {
        TPlayer *p = Player(50 + i, parent);
        parentPlayers.push_back(p);
        if (i >= 22)
            expected.push_back(p);
        if (i == 24 || i == 27) {
            TPlayer *own = Player(40, reserve);
            expected.push_back(own);
        }
        if (i == 5)
            Player(40, stranger);
    }
    for (int slot = 0; slot < 22; ++slot)
        parent->selection[slot] = parentPlayers[slot];
    reserve->GenerateReservePlayerList();
    EXPECT_EQ(reserve->playerlist, expected);
    // For a club with a parent the general call must give the same list as the special one.
    reserve->AddPlayersToTeam();
    EXPECT_EQ(reserve->playerlist, expected);

    // A parent id that names no club gives the club's own players only.
    reserve->parentclub = 99;
    reserve->AddPlayersToTeam();
    EXPECT_EQ(reserve->playerlist.size(), 2u);

    // A club named as its own parent lists each of its players once.
    reserve->parentclub = 11;
    reserve->AddPlayersToTeam();
    EXPECT_EQ(reserve->playerlist.size(), 2u);
}

TEST_F(PlayerRankingTest, CountTeamPlayersCountsListsAndRookies)
{
    TLeague *league = League(1);
    TTeam *a = Club(10, league);
    TTeam *b = Club(11, league);
    // Wrong totals to begin with, so the pass has to reset them before it counts; b has no players
    // and must drop to 0.
    a->players = 40;
    a->rookies = 9;
    b->players = 3;
    Player(50, a)->status = 1;  // Rookie
    Player(50, a)->status = 5;  // Rookie-B: listed, not a rookie
    Player(50, a)->status = 0;
    Player(50)->status = 1;     // no club
    CountTeamPlayers();
    EXPECT_EQ(a->players, 3);
    EXPECT_EQ(a->rookies, 1);
    EXPECT_EQ(b->players, 0);
    EXPECT_EQ(b->rookies, 0);
}

}  // namespace
