#pragma once
#include "world/records/registered.h"

// One game of a league's calendar.
class TFixture : public Registered<TFixture> {
public:
    static inline int sortby = 0;  // sort code of the fixture comparison
};
