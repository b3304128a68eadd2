#pragma once
#include "world/records/person.h"
#include "world/records/registered.h"

class TPlayer;

// A player's child.
class TChild : public TPerson, public Registered<TChild> {
public:
    TChild();
    ~TChild();
    using Registered<TChild>::list;
    using Registered<TChild>::New;
    using Registered<TChild>::Destroy;
    using Registered<TChild>::ClearItems;

    TPlayer *parent = nullptr;
    int parentid = 0;
    int height = 0;  // cm, 150..187
    int footballinterest = 0;   // 0..9
    int footballpotential = 0;  // 0..9

    // ---- Family (season/people/family.cpp) ----
    // A child of the parent (may be null); gender and age -1 draw them.
    static TChild *CreateChild(TPlayer *parent, int gender, int age);
};

extern template class Registry<TChild>;
