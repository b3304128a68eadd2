#pragma once
// The season records of one league and season, for the league screen's
// statistics: a twenty-season world holds tens of thousands of season
// records, and a walk over all of them on every refresh costs more than the
// rows it gives.
#include <vector>

class TSeasonStats;

// The live season records with this league id and season, in registry order:
// the same records, in the same order, as a walk of TSeasonStats::list would
// give. A record whose league or season is rewritten in place leaves its old
// list when that list is next looked up, and the index is then rebuilt.
std::vector<const TSeasonStats *> SeasonRecordsOf(int league, int season);

// Every season some live season record is of, in no particular order (as
// the records' seasons were when they were made, or the index last rebuilt).
std::vector<int> SeasonsWithRecords();

// Forgets everything; the next lookup rebuilds.
void ResetSeasonRecordIndex();
