#pragma once
#include <string>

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
// are read: each comes within the year.
std::string CheckScenarioCalendar();
// The tables read during play (the draft pool): each can be read.
std::string CheckScenarioInPlayTables();
