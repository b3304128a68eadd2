#pragma once
// The news items of one league, one club and one inbox, for the screens'
// news lists: after many seasons the news holds tens of thousands of items,
// and a walk over all of them on every refresh costs more than the rows it
// gives.
#include <vector>

class TNews;

// The live items of this league (`league`), of this club (`team` or
// `team2`) and addressed to this coach (`usermsg`), in registry order: the
// same items, in the same order, as a walk of TNews::list would give. An
// item whose league, clubs or addressee is rewritten in place (the inbox
// deleting an item) leaves its old list when that list is next looked up,
// and the index is then rebuilt.
std::vector<const TNews *> NewsOfLeague(int league);
std::vector<const TNews *> NewsOfClub(int club);
std::vector<const TNews *> NewsOfInbox(int coach);

// Forgets everything; the next lookup rebuilds.
void ResetNewsIndex();
