#pragma once
#include "world/records/registered.h"

#include <array>

// An injury type.
class TInjury : public Registered<TInjury> {
public:
    int id = 0;

    // Totals kept while the table is read, by gender (0, 1) and by body part.
    static inline std::array<int, 8> bodypartcount{};
    static inline std::array<int, 2> allinjuries{};
    static inline std::array<int, 2> ingameinjuries{};

    // Also zeroes the two weight totals by gender.
    static void ClearItems();
};
