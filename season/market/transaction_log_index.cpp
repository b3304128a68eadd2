/*
 * Finds transaction lines by league or club through one shared index instead of a walk over the
 * log. LineKeys tells the index how to file a line: Each hands over both keys, and Has tests
 * whether the line still carries one.
 */
#include "season/market/transaction_log_index.h"

#include "common/newest_first_index.h"
#include "world/records/transaction_log.h"

namespace {

enum LineKind { kLinesOfLeague, kLinesOfClub };

struct LineKeys {
    // Has to match the number of values in LineKind.
    static constexpr int kKinds = 2;
    template <class F>
    static void Each(const TTransactionLog *line, F f)
    {
        f(kLinesOfLeague, line->league);
        f(kLinesOfClub, line->team);
    }
    static bool Has(int kind, const TTransactionLog *line, int key)
    {
        return (kind == kLinesOfLeague ? line->league : line->team) == key;
    }
};

NewestFirstIndex<TTransactionLog, LineKeys> &LogIndex()
{
    // Created on the first call, so it cannot be used before it exists.
    static NewestFirstIndex<TTransactionLog, LineKeys> index;
    return index;
}

}  // namespace

std::vector<const TTransactionLog *> TransactionsOfLeague(int league) { return LogIndex().Find(kLinesOfLeague, league); }

std::vector<const TTransactionLog *> TransactionsOfClub(int club) { return LogIndex().Find(kLinesOfClub, club); }

void ResetTransactionLogIndex() { LogIndex().Reset(); }
