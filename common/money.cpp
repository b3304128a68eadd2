/*
 * Commas go in from the right, so positions still to come stay valid: 1500000 takes them at 4,
 * then 1.
 */
#include "common/money.h"

std::string FormatMoney(int thousands)
{
    const long long dollars = static_cast<long long>(thousands) * 1000;
    std::string digits = std::to_string(dollars < 0 ? -dollars : dollars);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return (dollars < 0 ? "-$" : "$") + digits;
}
