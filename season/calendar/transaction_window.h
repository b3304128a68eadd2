#pragma once
#include "world/records/registered.h"

// A dated window of a league: zoning, trade period, free agency, drafts.
class TTransactionWindow : public Registered<TTransactionWindow> {
};
