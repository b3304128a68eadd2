// The archive's index by league answers exactly what a walk of the archive
// answers, whatever happened to the archive since.
#include "match/stats/archive_index.h"
#include "match/stats/stats_index.h"
#include "match_fixture.h"
#include "world/records/team_historical_game_stats.h"

#include <vector>

namespace {

// Compares the index with a plain walk after each kind of change to the archive. Since every
// comparison also asks the index, the next change meets one that has already answered for the
// older state.
class ArchiveIndexTest : public MatchTest {
protected:
    void SetUp() override
    {
        // The indexes outlive a single test, so they are reset before the first game is archived.
        MatchTest::SetUp();
        ResetStatsIndexes();
    }

    static TTeamHistoricalGameStats *Archived(int league, int year)
    {
        TTeamHistoricalGameStats *g = TTeamHistoricalGameStats::New();
        g->league = league;
        g->year = year;
        return g;
    }

    static void ExpectSameAsWalk(const char *when)
    {
        // No game here is given league -1, and league 3 stays empty until a game is moved there,
        // so empty answers are compared too. The vectors must match in order as well as in
        // content.
        for (int league : {-1, 0, 1, 2, 3}) {
            std::vector<const TTeamHistoricalGameStats *> walk;
            for (const TTeamHistoricalGameStats *g : TTeamHistoricalGameStats::list)
                if (g->league == league) walk.push_back(g);
            EXPECT_EQ(ArchivedGamesOf(league), walk) << "league " << league << ", " << when;
        }
    }
};

TEST_F(ArchiveIndexTest, GamesArchivedDayByDayAndEverythingElseAnswerAsTheWalk)
{
    std::vector<TTeamHistoricalGameStats *> games;
    for (int day = 0; day < 4; ++day) {
        for (int league : {1, 2, 1}) games.push_back(Archived(league, 2020));
        ExpectSameAsWalk("a day's games");
    }
    TTeamHistoricalGameStats::list.Prepend(new TTeamHistoricalGameStats)->league = 2;
    ExpectSameAsWalk("a game put first");
    // One game out and one in leaves the count at 13, so the count alone could not reveal this
    // change.
    games[3]->Destroy();
    Archived(1, 2021);
    ExpectSameAsWalk("a game taken out and another archived");
    for (size_t i = 0; i < games.size(); ++i) games[i]->sortfield = static_cast<int>(i % 5);
    TTeamHistoricalGameStats::SortList();  // by sortfield, largest first
    ExpectSameAsWalk("a sorted archive");
    // The field is written directly, with no call on the list that could announce it.
    games[0]->league = 3;
    ExpectSameAsWalk("a game moved to another league");
    // A new world whose games may sit where the old ones did.
    const size_t count = TTeamHistoricalGameStats::list.Count();
    TTeamHistoricalGameStats::list.FreeAll();
    for (size_t i = 0; i < count; ++i) Archived(2, 2030);
    ExpectSameAsWalk("a new world");
    TTeamHistoricalGameStats::list.ClearItems();
    ExpectSameAsWalk("an emptied archive");
}

}  // namespace
