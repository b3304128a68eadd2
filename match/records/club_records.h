#pragma once
#include <string>

#include "match/records/record_slots.h"

class TTeam;

// Checks one value against the club's record at the slot and, through the
// club's league, the league's record. A new club record may set the league
// record; an equalled one counts "N times" in its text, and with leagueTie 1
// the league's text too when the league holds the same value. A slot outside
// 0..19 or a missing club changes nothing.
void CheckTeamRecord(int slot, int value, RecordMode mode, TTeam *club, const TTeam *opponent,
                     const std::string &separator, int leagueTie);

// How many times an equalled record's text says it was reached: 1 for a text
// without a count (a record set once), else the number it holds.
int TimesReached(const std::string &recordText);
