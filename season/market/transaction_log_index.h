#pragma once
// The transaction lines of one league and of one club, for the screens'
// transaction lists: after many seasons the log holds tens of thousands of
// lines, and a walk over all of them on every refresh is too slow.
#include <vector>

class TTransactionLog;

// The live lines with this league id / club id, in registry order: the same
// lines, in the same order, as a walk of TTransactionLog::list would give. A
// line whose league or club is rewritten in place leaves its old list when
// that list is next looked up, and the index is then rebuilt.
std::vector<const TTransactionLog *> TransactionsOfLeague(int league);
std::vector<const TTransactionLog *> TransactionsOfClub(int club);

// Forgets everything; the next lookup rebuilds.
void ResetTransactionLogIndex();
