// A few real matches through the engine: game, season and career figures,
// the club totals, the records and the archive must agree with each other.
#include "stats_fixture.h"

#include "career/sim_world.h"
#include "match/records/record_slots.h"
#include "match/stats/stats_index.h"

#include <map>
#include <tuple>

namespace {

// Builds on MatchTest directly and not on StatsTest, because its clubs, players and earlier
// seasons come from a loaded scenario.
class RealMatchStatsTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        ClearStatsNews();
        std::string error;
        // A fatal failure here also keeps the test body from running, so the test does not go on
        // with null clubs.
        ASSERT_TRUE(LoadScenarioForMatch("2020", error)) << error;
        // A new world rebuilds the careers from the scenario's seasons.
        TCareerStats::AuditStats();
        TTeamCareerStats::AuditStats();
        // Takes the first club that has a league as home and the next one of the same league as
        // away. Both must share a league for the league records and season figures checked below.
        for (TTeam *club : TTeam::list) {
            if (!club->league)
                continue;
            if (!home)
                home = club;
            else if (!away && club->league == home->league)
                away = club;
        }
        ASSERT_NE(away, nullptr);
    }
    void TearDown() override
    {
        ClearStatsNews();
        MatchTest::TearDown();
    }

    TTeam *home = nullptr;
    TTeam *away = nullptr;
};

using Key = std::tuple<int, int>;  // player id, league id

// The club is left out of the key, so several team career records of one player in a league fold
// into one sum. That is why both career tables can be compared with the same season sums. A new
// map entry starts at zeros.
template <class T>
std::map<Key, std::array<int, 4>> CareerSums()
{
    std::map<Key, std::array<int, 4>> sums;
    for (const T *c : T::list) {
        auto &s = sums[{c->playerid, c->league}];
        s[0] += c->games;
        s[1] += c->kicks;
        s[2] += c->goals;
        s[3] += c->tackles;
    }
    return sums;
}

std::map<Key, std::array<int, 4>> SeasonSums()
{
    std::map<Key, std::array<int, 4>> sums;
    for (const TSeasonStats *s : TSeasonStats::list) {
        if (!s->player)
            continue;
        // The linked league gives the id when there is one; otherwise the id stored in the record
        // stands in, so records without the link still count.
        auto &v = sums[{s->player->id, s->league ? s->league->id : s->leagueid}];
        v[0] += s->games;
        v[1] += s->kicks;
        v[2] += s->goals;
        v[3] += s->tackles;
    }
    return sums;
}

TEST_F(RealMatchStatsTest, GameSeasonAndCareerTotalsAgree)
{
    // kind is -1 for preseason, 0 for an ordinary round and above 0 for a final.
    struct Fixture {
        TTeam *h, *a;
        int kind;
        const char *round;
    };
    const Fixture fixtures[] = {
        {home, away, -1, "Preseason 1"}, {home, away, 0, "Round 1"}, {away, home, 0, "Round 2"}, {home, away, 3, "Semi"}};

    // Season records before the matches, so that the matches' share is known.
    std::map<const TSeasonStats *, std::array<int, 3>> before;
    // The scenario already holds season figures, so growth can be measured only against this copy,
    // keyed by the record's address.
    for (const TSeasonStats *s : TSeasonStats::list)
        before[s] = {s->games, s->kicks, s->goals};

    int counted = 0;
    for (const Fixture &f : fixtures) {
        currentDay += 7;
        // Game records are appended, so those from this index on belong to the match about to be
        // played.
        const size_t firstGame = TGameStats::list.Count();
        const auto r = TEngine::PlayGame(f.h, f.a, f.kind, f.h->stadiumid, 0, 0, currentDay, 0, 20, f.round);
        const TEngine &g = *TEngine::game;
        EXPECT_EQ(r[0], g.homescore);
        // Entries 5 and 13 are the home goals and behinds, which must give the score in entry 0.
        EXPECT_EQ(r[0], r[5] * 6 + r[13]);

        // The game records of this match add up to the club totals.
        const std::vector<TGameStats *> games = TGameStats::list.Snapshot();
        ASSERT_GT(games.size(), firstGame);
        int kicks[2] = {}, handballs[2] = {}, goals[2] = {}, behinds[2] = {};
        for (size_t i = firstGame; i < games.size(); ++i) {
            const TGameStats *gs = games[i];
            // A record whose club id is not the home club's is counted for the away side.
            const int side = gs->team == f.h->id ? 0 : 1;
            kicks[side] += gs->kicks;
            handballs[side] += gs->handballs;
            goals[side] += gs->goals;
            behinds[side] += gs->behinds;
            EXPECT_EQ(gs->week, currentDay);
            EXPECT_EQ(gs->result, side == 0 ? (g.homescore > g.awayscore ? "W" : g.homescore < g.awayscore ? "L" : "D")
                                            : (g.awayscore > g.homescore ? "W" : g.awayscore < g.homescore ? "L" : "D"));
        }
        const TTeamGameStats *team = TTeamGameStats::list.Back();
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->hometeam, f.h->id);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(kicks[side], team->stats_kicks[side]);
            EXPECT_EQ(handballs[side], team->stats_handballs[side]);
        }
        // A goal kicked is a goal of the side, unless nobody had kicked yet.
        EXPECT_EQ(goals[0], g.homegoals);
        EXPECT_EQ(goals[1], g.awaygoals);
        // Behinds are compared with LE, since a side may have more behinds than its players are
        // credited with.
        EXPECT_LE(behinds[0], g.homebehinds);
        EXPECT_LE(behinds[1], g.awaybehinds);

        // A preseason match leaves no archive entry, so Back() would be an older match, or null on
        // the first pass.
        if (f.kind >= 0) {
            ++counted;
            const TTeamHistoricalGameStats *archived = TTeamHistoricalGameStats::list.Back();
            EXPECT_EQ(archived->home, f.h->id);
            // Index 3 holds the final score of each side.
            EXPECT_EQ(archived->homescore[3], g.homescore);
            EXPECT_EQ(archived->awayscore[3], g.awayscore);
            EXPECT_EQ(archived->strRound, f.kind > 0 ? std::string("Finals ") + f.round : f.round);
            // The records may come from this match or an earlier one, hence bounds and not
            // equality.
            EXPECT_GE(f.h->recordValue[kHighestScore], g.homescore);
            EXPECT_LE(f.h->recordValue[kLowestScore], g.homescore);
            EXPECT_GE(f.h->league->recordValue[kHighestCombinedScore], g.homescore + g.awayscore);
        }
    }
    // The preseason match has club totals like the others but no archive entry: 4 against 3.
    EXPECT_EQ(TTeamGameStats::list.Count(), 4u);
    EXPECT_EQ(TTeamHistoricalGameStats::list.Count(), static_cast<size_t>(counted));

    // Each season record grew by exactly the counted games of its player and
    // club this season.
    std::map<std::tuple<const TPlayer *, int>, std::array<int, 3>> fromGames;
    for (const TGameStats *gs : TGameStats::list) {
        // rfind with position 0 matches at the start of the text alone, so this is a prefix test.
        // Preseason games never reached the season records and must stay out of the sums.
        if (gs->strRound.rfind("Preseason", 0) == 0)
            continue;
        auto &v = fromGames[{gs->player, gs->team}];
        v[0] += 1;
        v[1] += gs->kicks;
        v[2] += gs->goals;
    }
    int checked = 0;
    for (const TSeasonStats *s : TSeasonStats::list) {
        // A record without a club looks up -1 and finds nothing, so the next condition stops
        // before it reads the null club.
        const auto it = fromGames.find({s->player, s->team ? s->team->id : -1});
        if (it == fromGames.end() || s->season != s->team->league->season)
            continue;
        // A record missing from the copy was made by these matches, so its whole content is
        // growth.
        const std::array<int, 3> was = before.count(s) ? before[s] : std::array<int, 3>{};
        EXPECT_EQ(s->games - was[0], it->second[0]);
        EXPECT_EQ(s->kicks - was[1], it->second[1]);
        EXPECT_EQ(s->goals - was[2], it->second[2]);
        EXPECT_EQ(s->player->seasonstats, s);
        ++checked;
    }
    // Guards against a loop that skipped everything. The equality after it means that no player
    // and club pair from the games lacks its season record.
    EXPECT_GT(checked, 40);
    EXPECT_EQ(checked, static_cast<int>(fromGames.size()));

    // Careers are the sums of the seasons, per league and per league and club.
    const auto seasons = SeasonSums();
    // Compared in full and not just for the two clubs, so the audited careers of the whole
    // scenario and the additions of the matches have to agree.
    EXPECT_EQ(CareerSums<TCareerStats>(), seasons);
    EXPECT_EQ(CareerSums<TTeamCareerStats>(), seasons);
}

}
