/*
 * Serves the league, club and inbox lookups from one shared index that is created on first use.
 * NewsKeys tells the index which keys to file an item under and whether an item still belongs to a
 * key.
 */
#include "season/people/news_index.h"

#include "common/newest_first_index.h"
#include "world/records/news.h"

namespace {

enum Kind { kLeague, kClub, kInbox };

struct NewsKeys {
    static constexpr int kKinds = 3;
    template <class F>
    static void Each(const TNews *n, F f)
    {
        f(kLeague, n->league);
        f(kClub, n->team);
        // An item naming one club twice is filed under it once, or that club's list would show it
        // twice.
        if (n->team2 != n->team)
            f(kClub, n->team2);
        f(kInbox, n->usermsg);
    }
    static bool Has(int kind, const TNews *n, int key)
    {
        switch (kind) {
        case kLeague: return n->league == key;
        case kClub: return n->team == key || n->team2 == key;
        default: return n->usermsg == key;
        }
    }
};

NewestFirstIndex<TNews, NewsKeys> &NewsIndex()
{
    static NewestFirstIndex<TNews, NewsKeys> index;
    return index;
}

}  // namespace

std::vector<const TNews *> NewsOfLeague(int league) { return NewsIndex().Find(kLeague, league); }

std::vector<const TNews *> NewsOfClub(int club) { return NewsIndex().Find(kClub, club); }

std::vector<const TNews *> NewsOfInbox(int coach) { return NewsIndex().Find(kInbox, coach); }

void ResetNewsIndex() { NewsIndex().Reset(); }
