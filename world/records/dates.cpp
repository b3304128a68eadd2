#include "world/records/dates.h"

#include <climits>

namespace {
constexpr int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Month offsets of the weekday formula, January to December.
constexpr int kWeekdayOffsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};

struct MonthDay {
    int month = 0;  // 1 to 12, 0 when the day lies outside the year
    int day = 0;
};

MonthDay Locate(int year, int dayOfYear)
{
    if (dayOfYear < 1)
        return {};
    int rest = dayOfYear;
    for (int m = 1; m <= 12; ++m) {
        const int len = DaysInMonth(year, m);
        if (rest <= len)
            return {m, rest};
        rest -= len;
    }
    return {};
}
}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0; }

int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

int DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kMonthLengths[month - 1];
}

std::string GetDateString(int year, int dayOfYear)
{
    const MonthDay md = Locate(year, dayOfYear);
    if (md.month == 0)
        return "";
    std::string text = std::to_string(md.day);
    text += ' ';
    text += kMonthNames[md.month - 1];
    return text;
}

std::string GetFullDateString(int year, int dayOfYear, int style)
{
    const std::string date = GetDateString(year, dayOfYear);
    if (date.empty())
        return "";
    const int weekday = GetWeekday(year, dayOfYear);
    if (style == 1)
        return std::string(kWeekdayNames[weekday]) + ", " + date;
    if (style == 2)
        return std::string(kWeekdayShortNames[weekday]) + " " + date;
    return date;
}

int GetWeekday(int year, int dayOfYear)
{
    const MonthDay md = Locate(year, dayOfYear);
    if (md.month == 0)
        return Sunday;
    return GetDayOfWeek(year, md.day, md.month);
}

int GetDayOfWeek(int year, int dayOfMonth, int month)
{
    if (month < 1 || month > 12)
        return Sunday;
    // Wide arithmetic so that no year or day can overflow; the result is
    // always 0 to 6, also for years before 1.
    const long long y = month < 3 ? static_cast<long long>(year) - 1 : year;
    const long long sum = y + y / 4 - y / 100 + y / 400 + kWeekdayOffsets[month - 1] + dayOfMonth;
    const long long w = sum % 7;
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int GetDayOfYear(std::string_view monthName, int dayOfMonth)
{
    for (int m = 0; m < 12; ++m) {
        if (monthName != kMonthNames[m])
            continue;
        if (m == 1 && dayOfMonth == 29)
            dayOfMonth = 28;
        long long day = dayOfMonth;
        for (int before = 0; before < m; ++before)
            day += kMonthLengths[before];
        // The day of the month is not checked against the month; only keep
        // the sum inside int.
        if (day > INT_MAX)
            return INT_MAX;
        return static_cast<int>(day);
    }
    return -1;
}

int DayOfNextMonth(int dayOfYear, int year)
{
    int end = kMonthLengths[0];
    for (int m = 2; m <= 12 && dayOfYear >= end; ++m)
        end += DaysInMonth(year, m);
    // From the last day of the year the next month end is that of January
    // in the following year (the advance stops when the day matches).
    if (dayOfYear >= end)
        return kMonthLengths[0];
    return end;
}
