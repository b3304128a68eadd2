/*
 * Pins the calendar helpers of dates.h to fixed answers: a day of the year to its text or weekday,
 * a month name back to its day, the next month's end and the month tables. The tests share no
 * state, and most walk a local table and stream the failing row into the message. Input outside a
 * helper's range must give a defined fallback rather than an error, and that fallback differs from
 * helper to helper.
 */
#include "world/records/dates.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct DateCase {
    int year;
    int day;
    const char *text;
};

TEST(Dates, DateStringLocatesTheDayInItsYear)
{
    // Day 60 tells the two kinds of year apart: 31 + 29 makes it 29 February in 2020, while 31 +
    // 28 = 59 makes it 1 March in 2021. A day outside the year gives empty text and doesn't run on
    // into the next year.
    const DateCase cases[] = {
        {2020, 1, "1 January"},    {2020, 31, "31 January"},  {2020, 32, "1 February"},
        {2020, 60, "29 February"}, {2021, 60, "1 March"},      {2021, 64, "5 March"},
        {2021, 59, "28 February"}, {2020, 366, "31 December"}, {2021, 365, "31 December"},
        {2021, 366, ""},           {2020, 0, ""},              {2020, -5, ""},
        {2020, 367, ""},           {2020, INT_MIN, ""},        {2020, INT_MAX, ""},
        {1900, 60, "29 February"},  // every year divisible by 4 is a leap year here
    };
    for (const DateCase &c : cases)
        EXPECT_EQ(GetDateString(c.year, c.day), c.text) << c.year << " day " << c.day;
}

TEST(Dates, FullDateStringStyles)
{
    // Style 1 puts the full weekday in front, 2 the short one; 0 and an unknown style such as 7
    // give the bare date.
    EXPECT_EQ(GetFullDateString(2020, 1, 1), "Wednesday, 1 January");
    EXPECT_EQ(GetFullDateString(2020, 1, 2), "Wed 1 January");
    EXPECT_EQ(GetFullDateString(2020, 1, 0), "1 January");
    EXPECT_EQ(GetFullDateString(2020, 1, 7), "1 January");
    EXPECT_EQ(GetFullDateString(2021, 185, 1), "Sunday, 4 July");
    // The whole text is empty here, with no weekday left in front.
    for (int style : {0, 1, 2, 3}) {
        EXPECT_EQ(GetFullDateString(2021, 366, style), "") << style;
        EXPECT_EQ(GetFullDateString(2021, 0, style), "") << style;
    }
}

struct WeekdayCase {
    int year;
    int day;
    int weekday;
};

TEST(Dates, WeekdayOfADayOfTheYear)
{
    // Sunday is also the answer for a day outside the year, so a caller can't tell the two apart.
    const WeekdayCase cases[] = {
        {2020, 1, Wednesday},   {2020, 60, Saturday}, {2020, 366, Thursday},
        {2021, 1, Friday},      {2021, 365, Friday},  {2024, 60, Thursday},
        {2000, 60, Tuesday},    {1999, 365, Friday},  {2021, 366, Sunday},
        {2021, 0, Sunday},      {2021, -1, Sunday},   {2021, INT_MIN, Sunday},
    };
    for (const WeekdayCase &c : cases)
        EXPECT_EQ(GetWeekday(c.year, c.day), c.weekday) << c.year << " day " << c.day;
}

TEST(Dates, DayOfWeekFollowsTheGregorianRuleAndStaysInRange)
{
    // The arguments run year, day, month: 29, 2 is 29 February.
    EXPECT_EQ(GetDayOfWeek(2020, 1, 1), Wednesday);
    EXPECT_EQ(GetDayOfWeek(2020, 29, 2), Saturday);
    EXPECT_EQ(GetDayOfWeek(2021, 25, 12), Saturday);
    EXPECT_EQ(GetDayOfWeek(1900, 1, 3), Thursday);  // 1900 is no Gregorian leap year
    // Odd input gives a weekday, never a crash or a negative number.
    for (int year : {INT_MIN, -1, 0, 1, INT_MAX})
        for (int month : {-3, 0, 1, 2, 12, 13})
            for (int day : {INT_MIN, -1, 0, 31, INT_MAX}) {
                // In C++ the remainder of a negative number is negative, and weekdays index the
                // name tables.
                const int w = GetDayOfWeek(year, day, month);
                EXPECT_GE(w, 0);
                EXPECT_LE(w, 6);
            }
}

struct DayOfYearCase {
    const char *month;
    int day;
    int expected;
};

TEST(Dates, DayOfYearFromAMonthName)
{
    // No year is passed, so months have their common-year lengths and 29 February counts as the
    // 28th. Names must match exactly, or the result is -1; a sum too large for an int stops at
    // INT_MAX.
    const DayOfYearCase cases[] = {
        {"January", 1, 1},    {"February", 28, 59}, {"February", 29, 59}, {"March", 1, 60},
        {"December", 31, 365}, {"July", 4, 185},    {"April", 31, 121},   // not checked against the month
        {"march", 1, -1},     {"Sept", 1, -1},      {"", 1, -1},          {"January ", 1, -1},
        {"December", INT_MAX, INT_MAX},
    };
    for (const DayOfYearCase &c : cases)
        EXPECT_EQ(GetDayOfYear(c.month, c.day), c.expected) << c.month << " " << c.day;
}

TEST(Dates, DateTextAndDayOfYearRoundTripOutsideLeapYears)
{
    for (int day = 1; day <= 365; ++day) {
        const std::string text = GetDateString(2021, day);
        const size_t blank = text.find(' ');
        // Must stop the test: without a blank, empty text would reach std::stoi, which throws.
        ASSERT_NE(blank, std::string::npos);
        EXPECT_EQ(GetDayOfYear(text.substr(blank + 1), std::stoi(text.substr(0, blank))), day);
    }
}

struct NextMonthCase {
    int day;
    int year;
    int expected;
};

TEST(Dates, DayOfNextMonthGivesTheNextMonthEnd)
{
    // The month end returned lies strictly after the day: 59 is 28 February, so 2021 gives 90 but
    // 2020 gives 60. Days below 1 count as January.
    const NextMonthCase cases[] = {
        {1, 2021, 31},    {1, 2020, 31},    {0, 2021, 31},    {-7, 2021, 31},
        {30, 2021, 31},   {31, 2021, 59},   {31, 2020, 60},   {59, 2021, 90},
        {59, 2020, 60},   {60, 2020, 91},   {333, 2021, 334}, {333, 2020, 335},
        // Past the end of November the ladder goes on to the end of December,
        // and from the year's last day to the end of the next January.
        {334, 2021, 365}, {335, 2020, 366}, {364, 2021, 365}, {365, 2021, 31},
        {365, 2020, 366}, {366, 2020, 31},  {500, 2021, 31},
    };
    for (const NextMonthCase &c : cases)
        EXPECT_EQ(DayOfNextMonth(c.day, c.year), c.expected) << c.day << " in " << c.year;
}

TEST(Dates, MonthLengthsAndNameTables)
{
    EXPECT_EQ(DaysInYear(2020), 366);
    EXPECT_EQ(DaysInYear(2021), 365);
    EXPECT_EQ(DaysInMonth(2020, 2), 29);
    EXPECT_EQ(DaysInMonth(2021, 2), 28);
    EXPECT_EQ(DaysInMonth(2021, 0), 0);
    EXPECT_EQ(DaysInMonth(2021, 13), 0);
    // The name table counts months from 0, whereas DaysInMonth counts them from 1.
    EXPECT_EQ(kMonthNames[8], "September");
    EXPECT_EQ(kWeekdayNames[Thursday], "Thursday");
    EXPECT_EQ(kWeekdayShortNames[Saturday], "Sat");
}

}  // namespace
