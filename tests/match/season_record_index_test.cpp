// The index of season records by league and season answers exactly what a
// walk of the registry answers, whatever happened to the registry since.
#include "match/stats/season_record_index.h"
#include "match/stats/stats_index.h"
#include "match_fixture.h"
#include "world/records/season_stats.h"

#include <set>
#include <vector>

namespace {

class SeasonRecordIndexTest : public MatchTest {
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        ResetStatsIndexes();
    }

    // As the roll-up or a save reader makes a record: appended, fields after.
    static TSeasonStats *Made(int league, int season, int goals)
    {
        TSeasonStats *r = TSeasonStats::New();
        r->leagueid = league;
        r->season = season;
        r->goals = goals;
        return r;
    }

    static std::vector<const TSeasonStats *> Walk(int league, int season)
    {
        std::vector<const TSeasonStats *> out;
        for (const TSeasonStats *r : TSeasonStats::list)
            if (r->leagueid == league && r->season == season) out.push_back(r);
        return out;
    }

    // Every key in use, and a few that are not, answer as the walk does.
    static void ExpectSameAsWalk()
    {
        for (int league : {-1, 0, 1, 2, 3})
            for (int season : {0, 2020, 2021, 2022, 2023})
                EXPECT_EQ(SeasonRecordsOf(league, season), Walk(league, season)) << league << " " << season;
        std::set<int> seasons;
        for (const TSeasonStats *r : TSeasonStats::list) seasons.insert(r->season);
        EXPECT_EQ(SeasonsWithRecords(), std::vector<int>(seasons.begin(), seasons.end()));
    }

    // A season's records of two leagues, made as its games are played.
    static std::vector<TSeasonStats *> Season(int season)
    {
        std::vector<TSeasonStats *> made;
        for (int round = 0; round < 3; ++round)
            for (int league : {1, 2}) made.push_back(Made(league, season, round * 3 + league));
        return made;
    }
};

TEST_F(SeasonRecordIndexTest, RecordsMadeDayByDayAreFoundInRegistryOrder)
{
    Season(2020);
    ExpectSameAsWalk();
    EXPECT_EQ(SeasonRecordsOf(2, 2020).size(), 3u);
    // Records made after a lookup join their season at its end.
    for (int day = 0; day < 3; ++day) {
        Season(2021);
        ExpectSameAsWalk();
    }
    Made(1, 2020, 9);
    ExpectSameAsWalk();
    EXPECT_EQ(SeasonRecordsOf(1, 2020).back()->goals, 9);
    ExpectSameAsWalk();  // asked again with nothing new
}

TEST_F(SeasonRecordIndexTest, PutFirstDestroyedSortedAndRekeyedRecordsAnswerAsTheWalk)
{
    std::vector<TSeasonStats *> made = Season(2020);
    ExpectSameAsWalk();
    // Put first instead of appended, alone and beside an appended one.
    TSeasonStats::list.Prepend(new TSeasonStats)->leagueid = 1;
    TSeasonStats::list.Front()->season = 2020;
    ExpectSameAsWalk();
    TSeasonStats::list.Prepend(new TSeasonStats)->leagueid = 2;
    Made(2, 0, 1);
    ExpectSameAsWalk();

    made[1]->Destroy();
    ExpectSameAsWalk();
    Season(2021);
    made[4]->Destroy();
    Made(1, 2021, 4);  // a record made the same day as one went
    ExpectSameAsWalk();

    TSeasonStats::sorttype = 5;
    TSeasonStats::SortList();
    TSeasonStats::sorttype = 0;
    ExpectSameAsWalk();
    Season(2021);  // made after the sort
    ExpectSameAsWalk();

    // A record moved to another league or season leaves its old list.
    made[0]->leagueid = 3;
    EXPECT_EQ(SeasonRecordsOf(1, 2020), Walk(1, 2020));
    made[2]->season = 2023;
    ExpectSameAsWalk();

    TSeasonStats::list.ClearItems();
    ExpectSameAsWalk();
    EXPECT_TRUE(SeasonRecordsOf(1, 2021).empty());
    Season(2022);
    ExpectSameAsWalk();
}

TEST_F(SeasonRecordIndexTest, ALoadedOrNewWorldIsNotMistakenForTheOld)
{
    Season(2020);
    ExpectSameAsWalk();
    // The next world's records may sit where the freed ones did, as many of them.
    const size_t count = TSeasonStats::list.Count();
    TSeasonStats::list.FreeAll();
    for (size_t i = 0; i < count; ++i) Made(2, 2022, static_cast<int>(i));
    ExpectSameAsWalk();
    TSeasonStats::list.FreeAll();
    ExpectSameAsWalk();
    Season(2021);
    ExpectSameAsWalk();
}

}  // namespace
