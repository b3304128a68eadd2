// The index of transaction lines by league and club answers exactly what a
// walk of the log answers, whatever happened to the log since.
#include "season/market/transaction_log_index.h"
#include "season_world.h"
#include "world/records/game_state.h"
#include "world/records/transaction_log.h"

#include <string>
#include <vector>

namespace {

class TransactionLogIndexTest : public SeasonWorld {
protected:
    void SetUp() override
    {
        SeasonWorld::SetUp();
        ResetTransactionLogIndex();
        currentYear = 2020;
        currentDay = 65;
    }

    static std::vector<const TTransactionLog *> Walk(bool byLeague, int key)
    {
        std::vector<const TTransactionLog *> out;
        for (const TTransactionLog *line : TTransactionLog::list)
            if ((byLeague ? line->league : line->team) == key) out.push_back(line);
        return out;
    }

    static void ExpectSameAsWalk()
    {
        for (int key = -1; key <= 5; ++key) {
            EXPECT_EQ(TransactionsOfLeague(key), Walk(true, key)) << "league " << key;
            EXPECT_EQ(TransactionsOfClub(key), Walk(false, key)) << "club " << key;
        }
    }

    // A few days of signings over two leagues and four clubs.
    static std::vector<TTransactionLog *> Days(int days)
    {
        std::vector<TTransactionLog *> out;
        for (int d = 0; d < days; ++d)
            for (int club = 1; club <= 4; ++club)
                out.push_back(TTransactionLog::CreateLog(std::to_string(club) + "\t" + std::to_string(1 + club % 2) +
                                                         "\tsigned player " + std::to_string(d)));
        return out;
    }

    // As the save reader makes a line: appended, fields afterwards.
    static void Loaded(int club, int league)
    {
        TTransactionLog::loader = 1;
        TTransactionLog *line = TTransactionLog::New();
        line->team = club;
        line->league = league;
        line->transaction = "loaded";
    }
};

TEST_F(TransactionLogIndexTest, LinesOfEachDayStandFirstAsInTheLog)
{
    Days(2);
    ExpectSameAsWalk();
    EXPECT_EQ(TransactionsOfLeague(1).size(), 4u);
    const std::vector<TTransactionLog *> today = Days(1);
    ExpectSameAsWalk();
    EXPECT_EQ(TransactionsOfClub(3).front(), today[2]);
}

TEST_F(TransactionLogIndexTest, LoadsDeletionsSortsRekeysAndClearsAnswerAsTheWalk)
{
    std::vector<TTransactionLog *> lines = Days(3);
    ExpectSameAsWalk();
    Loaded(2, 1);
    Loaded(5, 2);
    ExpectSameAsWalk();
    Days(1);
    ExpectSameAsWalk();

    lines[1]->Destroy();
    ExpectSameAsWalk();
    // A line moved out of its league is no longer found there.
    lines[4]->league = 3;
    EXPECT_EQ(TransactionsOfLeague(2), Walk(true, 2));
    ExpectSameAsWalk();
    TTransactionLog::list.Sort([](const TTransactionLog *a, const TTransactionLog *b) { return a->team - b->team; });
    ExpectSameAsWalk();

    TTransactionLog::list.ClearItems();
    ExpectSameAsWalk();
    Days(1);
    ExpectSameAsWalk();
    // A freed log's addresses may come back for the next world's lines.
    TTransactionLog::list.FreeAll();
    Days(1);
    ExpectSameAsWalk();
}

}  // namespace
