#pragma once
#include <string>
#include <vector>

class TLeague;

// The check of a scenario's world once its tables are read, before the game
// starts: every league that plays has at least two clubs, a finals series it
// can run, a calendar that fits in the year and fixture files (when it has
// any) that give every club its games; every club is in a known league; ids
// are unique. Each returns "" or the problem, naming the file and, where one
// row is at fault, its line ("GameMedia/Data/x/Clubs.csv, line 3: ...").

// Leagues, clubs, grounds, finals games and ladder rows, fixture files.
std::string CheckScenarioStructure();
// Players and coaches, once read.
std::string CheckScenarioPeople();
// The days the leagues' windows give (drafts, periods), once the windows
// are read, with the offseason starting on any day it can (the weekdays
// move the grand final by up to six days, and one past the year's end
// comes round to the next): each comes within the year, and a period
// closes after it opens.
std::string CheckScenarioCalendar();
// A day the league's windows give in a season whose offseason starts on
// `offseasonStart`, as the calendar works it out: what comes ("the close of
// free agency"), the window that gives it ("file, line N: days 12 to 20 of
// the offseason", or the game's own window) and the day. In the order of
// Transactions.csv, then the windows the season start adds (a period's
// opening, then its close); the check refuses a day outside the year.
struct ScenarioCalendarDay {
    std::string what;
    std::string where;
    int day = 0;
};
std::vector<ScenarioCalendarDay> ScenarioCalendarDays(const TLeague &league, int offseasonStart);
// The tables read during play (the draft pool): each can be read.
std::string CheckScenarioInPlayTables();
