#pragma once
#include "world/records/registered.h"

// A charge laid in a match.
class TTribunal : public Registered<TTribunal> {
public:
    int id = 0;
};
