// The big sections are written and read in chunks on several threads: the
// chunks run once each and are handed on in order, and a world whose big
// sections span many chunks saves and loads to the same records in the same
// order, in both layouts.
#include "tests/career/save_world.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_io.h"
#include "career/save/sections.h"
#include "world/records/game_stats.h"
#include "world/records/news.h"
#include "world/records/player_log.h"

#include <atomic>
#include <stdexcept>
#include <vector>

TEST(ChunkJobs, EveryChunkRunsOnceAndIsHandedOnInOrder)
{
    for (const size_t count : {size_t{0}, size_t{1}, size_t{3}, size_t{200}}) {
        std::vector<std::atomic<int>> runs(count);
        std::vector<size_t> handed;
        save::RunChunks(
            count, [&](size_t k) { ++runs[k]; }, [&](size_t k) { handed.push_back(k); });
        for (size_t k = 0; k < count; ++k)
            EXPECT_EQ(runs[k].load(), 1) << k;
        std::vector<size_t> expected(count);
        for (size_t k = 0; k < count; ++k)
            expected[k] = k;
        EXPECT_EQ(handed, expected);
    }
}

TEST(ChunkJobs, AFailingChunkIsReportedToTheCaller)
{
    std::atomic<int> started{0};
    EXPECT_THROW(save::RunChunks(500,
                                 [&](size_t k) {
                                     ++started;
                                     if (k == 7)
                                         throw std::runtime_error("chunk failed");
                                 }),
                 std::runtime_error);
    EXPECT_GE(started.load(), 8);
    // A failure in the hand-on reaches the caller too.
    EXPECT_THROW(save::RunChunks(
                     50, [](size_t) {},
                     [](size_t k) {
                         if (k == 20)
                             throw std::runtime_error("write failed");
                     }),
                 std::runtime_error);
}

namespace {
class SaveChunks : public SaveWorld {
protected:
    // Records enough for several chunks, each different from its neighbours.
    static void AddManyRecords()
    {
        const size_t games = 3 * save::kRecordsPerChunk + 17;
        for (size_t i = 0; i < games; ++i) {
            TGameStats *g = TGameStats::New();
            g->playerid = static_cast<int>(i % 301);
            g->year = 2000 + static_cast<int>(i / 5000);
            g->kicks = static_cast<int>(i % 97);
            g->gamescore = static_cast<int>(i);
            g->opponent = "at a club with a long name " + std::to_string(i % 13);
            g->strRound = i % 7 == 0 ? "Grand Final" : "Round " + std::to_string(i % 23);
        }
        for (size_t i = 0; i < 2 * save::kRecordsPerChunk + 5; ++i) {
            TPlayerLog *log = TPlayerLog::New();
            log->playerid = static_cast<int>(i % 50);
            log->news = "entry " + std::to_string(i);
        }
    }

    static std::vector<int> Scores()
    {
        std::vector<int> out;
        for (const TGameStats *g : TGameStats::list)
            out.push_back(g->gamescore);
        return out;
    }

    std::string SaveTextIn(int version, const std::string &name)
    {
        std::string message, text;
        EXPECT_TRUE(SaveGameInLayout(Path(name), version, false, &message)) << message;
        EXPECT_TRUE(ReadWholeFile(Path(name), text));
        return text;
    }
};
}  // namespace

TEST_F(SaveChunks, ManyChunksSaveAndLoadInOrderInBothLayouts)
{
    NewTinyGame();
    Advance(30);
    AddManyRecords();
    const std::vector<int> scores = Scores();
    ASSERT_GT(scores.size(), 3 * save::kRecordsPerChunk);
    const size_t logs = TPlayerLog::list.Count();

    const std::string compact = SaveText("compact.sav");
    Load(Path("compact.sav"));
    EXPECT_EQ(Scores(), scores);
    EXPECT_EQ(TPlayerLog::list.Count(), logs);
    // The records added come last, each with its own values.
    const std::vector<TGameStats *> loaded = TGameStats::list.Snapshot();
    const size_t added = 3 * save::kRecordsPerChunk + 17, first = loaded.size() - added;
    for (size_t j = 0; j < added; ++j) {
        ASSERT_EQ(loaded[first + j]->kicks, static_cast<int>(j % 97)) << j;
        ASSERT_EQ(loaded[first + j]->opponent, "at a club with a long name " + std::to_string(j % 13)) << j;
        ASSERT_EQ(loaded[first + j]->strRound, j % 7 == 0 ? "Grand Final" : "Round " + std::to_string(j % 23)) << j;
    }
    const std::string again = SaveText("again.sav");
    EXPECT_TRUE(SameGame(again, compact));

    // The older layout (a line a value) read in chunks gives the same world.
    SaveTextIn(save::kKeyedLayout, "keyed.sav");
    Load(Path("keyed.sav"));
    EXPECT_EQ(Scores(), scores);
    const std::string fromKeyed = SaveText("from_keyed.sav");
    EXPECT_TRUE(SameGame(fromKeyed, compact));
}
