#include "season/market/transaction_log_index.h"

#include "common/newest_first_index.h"
#include "world/records/transaction_log.h"

namespace {

enum Kind { kLeague, kClub };

struct LineKeys {
    static constexpr int kKinds = 2;
    template <class F>
    static void Each(const TTransactionLog *line, F f)
    {
        f(kLeague, line->league);
        f(kClub, line->team);
    }
    static bool Has(int kind, const TTransactionLog *line, int key)
    {
        return (kind == kLeague ? line->league : line->team) == key;
    }
};

NewestFirstIndex<TTransactionLog, LineKeys> &Index()
{
    static NewestFirstIndex<TTransactionLog, LineKeys> index;
    return index;
}

}  // namespace

std::vector<const TTransactionLog *> TransactionsOfLeague(int league) { return Index().Find(kLeague, league); }

std::vector<const TTransactionLog *> TransactionsOfClub(int club) { return Index().Find(kClub, club); }

void ResetTransactionLogIndex() { Index().Reset(); }
