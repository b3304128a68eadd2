#pragma once
#include "world/records/registered.h"

// A pending contract offer to a player.
class TContract : public Registered<TContract> {
public:
    int id = 0;
};

// The year-by-year salary schedule of an agreed contract extension.
class TContractStructure : public Registered<TContractStructure> {
};
