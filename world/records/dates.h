#pragma once
#include <array>
#include <string>
#include <string_view>

// The game's date is a year and a day of that year (1 to 365, or 366 in a
// year divisible by 4: the game has no century rule). These functions turn
// day numbers into the texts the screens and the news show. They keep no
// state.

enum Weekday { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline constexpr std::array<std::string_view, 7> kWeekdayShortNames = {
    "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

bool IsLeapYear(int year);             // every year divisible by 4
int DaysInYear(int year);              // 365 or 366
int DaysInMonth(int year, int month);  // month 1 to 12; 0 for any other month

// "5 March"; "" for a day outside the year.
std::string GetDateString(int year, int dayOfYear);
// Style 1 "Wednesday, 1 January", style 2 "Wed 1 January", any other style
// the plain date text; "" for a day outside the year whatever the style.
std::string GetFullDateString(int year, int dayOfYear, int style);
// The weekday of a day of the year; Sunday for a day outside the year.
int GetWeekday(int year, int dayOfYear);
// The weekday of a calendar date (month 1 to 12), by the Gregorian rule.
int GetDayOfWeek(int year, int dayOfMonth, int month);
// The day of the year of a month name (exact, case included) and a day of
// the month, February always counted as 28 days; -1 for an unknown name.
int GetDayOfYear(std::string_view monthName, int dayOfMonth);
// The first month end after the given day: the target of "Next Month".
int DayOfNextMonth(int dayOfYear, int year);
