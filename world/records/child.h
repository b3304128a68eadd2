#pragma once
#include "world/records/person.h"
#include "world/records/registered.h"

// A player's child.
class TChild : public TPerson, public Registered<TChild> {
public:
    using Registered<TChild>::list;
    using Registered<TChild>::New;
    using Registered<TChild>::Destroy;
    using Registered<TChild>::ClearItems;
};
