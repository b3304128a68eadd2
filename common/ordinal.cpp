/*
 * Chooses the suffix from the last decimal digit, so 22 gives "nd" and -1 gives "st".
 */
#include "common/ordinal.h"

std::string GetOrdinalSuffix(int n)
{
    if (n == 11 || n == 12 || n == 13)
        return "th";
    const std::string text = std::to_string(n);
    switch (text.back()) {
    case '1':
        return "st";
    case '2':
        return "nd";
    case '3':
        return "rd";
    default:
        return "th";
    }
}
