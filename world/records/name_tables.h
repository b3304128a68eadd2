#pragma once
#include "world/records/registered.h"

// The name, nickname, city and state tables. Each reader fills its registry;
// the rows' fields come with the readers.

class TFirstName : public Registered<TFirstName> {
public:
    static inline int malenames = 0;    // rows of gender 0
    static inline int femalenames = 0;  // rows of gender 1

    // Also forgets the counts, which belong to the rows.
    static void ClearItems();
};

class TLastName : public Registered<TLastName> {
};

class TNickname : public Registered<TNickname> {
public:
    static inline int nickctr = 0;  // nicknames handed out
};

class TCities : public Registered<TCities> {
public:
    static inline int size_sort = 0;  // 1 while the cities are sorted by size
};

class TState : public Registered<TState> {
public:
    static inline int domesticweight = 0;  // sum of the domestic rows' weights
};
