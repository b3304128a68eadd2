#pragma once
#include "world/records/registered.h"

#include <string>

class TLeague;

// A dated window of a league: zoning, trade period, free agency, drafts.
// Its days are offsets from the league's offseason start, so the same rows
// serve every year.
class TTransactionWindow : public Registered<TTransactionWindow> {
public:
    TLeague *league = nullptr;
    int leagueid = 0;
    std::string transaction;  // a TransactionType text
    int startdate = 0;        // 1 is the offseason start day itself
    int enddate = 0;          // closes on the offseason start plus this; 0 for drafts
};
