#pragma once
#include "world/records/registered.h"

#include <array>

// A pending contract offer to a player.
class TContract : public Registered<TContract> {
public:
    int id = 0;

    // ---- Read by the news templates ----
    int salary = 0;  // thousands a year
    int years = 0;
};

// The year-by-year salary schedule of an agreed contract extension.
class TContractStructure : public Registered<TContractStructure> {
public:
    // ---- Read by the salary estimates (season/market/salaries.cpp) ----
    std::array<int, 20> salary{};  // entry 0 this season, 1 the next, ...
};
