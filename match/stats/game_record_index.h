#pragma once
// The game records of one league, year and round, for the league screen's
// top performers: a twenty-season world holds hundreds of thousands of game
// records, and a walk over all of them on every refresh is too slow.
#include <string_view>
#include <vector>

class TGameStats;

// The round number of a round text ("12", " 3"): the integer of its last two
// characters, blanks left out; 0 for an empty text or a final's ("GF").
int RoundOfRoundText(std::string_view text);

// The live game records with this league id, year and round (of their
// round text), in registry order: the same records, in the same order, as a
// walk of TGameStats::list would give.
std::vector<const TGameStats *> GameRecordsOfRound(int league, int year, int round);

// The roll-up has just appended a game record with its league, year and
// round filled in.
void NoteNewGameStats(TGameStats *record);

// Forgets everything; the next lookup rebuilds.
void ResetGameRecordIndex();
