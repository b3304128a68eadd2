/*
 * Checks that the suffix follows the last digit while 11, 12 and 13 take "th"; a minus sign
 * changes nothing for -1, which reads as 1 does.
 */
#include <gtest/gtest.h>

#include "common/ordinal.h"

TEST(Ordinal, SuffixByLastDigitWithTheTeensAsExceptions)
{
    struct Case {
        int n;
        const char *suffix;
    } cases[] = {{1, "st"},  {2, "nd"},   {3, "rd"},   {4, "th"},   {0, "th"},   {11, "th"},
                 {12, "th"}, {13, "th"},  {21, "st"},  {22, "nd"},  {23, "rd"},  {111, "st"},
                 {112, "nd"}, {113, "rd"}, {-1, "st"}, {100, "th"}};
    for (const Case &c : cases)
        EXPECT_EQ(GetOrdinalSuffix(c.n), c.suffix) << c.n;
}
