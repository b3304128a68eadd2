/*
 * Checks how stored numbers become text for display: amounts of money kept in thousands, and codes
 * looked up in fixed tables, with a few entries of the number tables pinned as well.
 */
#include "common/lookup_tables.h"
#include "common/money.h"

#include <gtest/gtest.h>

#include <climits>

TEST(FormatMoney, ThousandsBecomeDollarsWithCommas)
{
    // The sign goes before the dollar sign, and 0 takes no thousands. 2147483 is the last amount
    // whose dollars fit 32 bits; INT_MIN has no positive counterpart in an int, so it must be
    // widened before its sign is dropped.
    const struct {
        int thousands;
        const char *text;
    } cases[] = {
        {1500, "$1,500,000"},    {0, "$0"},          {-25, "-$25,000"},
        {7, "$7,000"},           {1000000, "$1,000,000,000"}, {-1, "-$1,000"},
        {1, "$1,000"},           {999, "$999,000"},  {2147483, "$2,147,483,000"},
        // Beyond what a 32-bit dollar count holds: still right, no overflow.
        {INT_MAX, "$2,147,483,647,000"}, {INT_MIN, "-$2,147,483,648,000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatMoney(c.thousands), c.text) << c.thousands;
}

TEST(LookupTables, CodesTurnIntoTheirTexts)
{
    // An empty text is a proper entry here, so it does not by itself mean a bad code.
    EXPECT_EQ(LookupName(playerStatusNames, 0), "");
    EXPECT_EQ(LookupName(coachRoleNames, 0), "None");
    EXPECT_EQ(LookupName(durabilityLabels, 0), "WRECKED");
    EXPECT_EQ(LookupName(durabilityLabels, 1), "WRECKED");
    EXPECT_EQ(LookupName(durabilityLabels, 9), "No concerns");
    EXPECT_EQ(LookupName(durabilityLabels, 10), "No concerns");
    EXPECT_EQ(LookupName(financesRatingNames, 10), "Exceptional (10)");
    EXPECT_EQ(LookupName(gameStateNames, 23), "OutOfBoundsFree");
    EXPECT_EQ(LookupName(recordTitles, 19), "Fewest disposals in a game");
    // A corrupt code reads as no text instead of reading outside the table.
    EXPECT_EQ(LookupName(coachRoleNames, 9), "");
    EXPECT_EQ(LookupName(coachRoleNames, -1), "");
    EXPECT_EQ(winChanceByMargin.front(), 50);
    EXPECT_EQ(winChanceByMargin.back(), 99);
    EXPECT_EQ(directOpponentSlot[0], 14);
    EXPECT_EQ(slotPositions[17], 3);
}
