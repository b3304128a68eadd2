#pragma once
#include "world/records/registered.h"

// A proposed or completed trade between two clubs.
class TTrade : public Registered<TTrade> {
public:
    int id = 0;
    static inline int sorttype = 0;  // sort code of the trade comparison
};
