#pragma once
// The days a league's transaction windows give, as the season start and the
// daily step work them out. The calendar keeps its windows by these rules,
// and the scenario check reckons with the same ones, so the two cannot drift
// apart.
#include <cstddef>
#include <string>
#include <vector>

#include "world/newgame/table_fields.h"

class TLeague;

// What a window's start or end in Transactions.csv may be; the reader holds
// a field to it, with a warning.
inline constexpr int kWindowOffsetLow = 0;
inline constexpr int kWindowOffsetHigh = kTableNumberLimit;

// An offset as a window keeps it: one past a year comes round again.
int KeptWindowOffset(int days);
// Field `i` of a Transactions.csv row as the window read from it keeps it
// (held to the reader's bounds, without its warning).
int WindowOffsetOfField(const TableRow &row, size_t i);

// A window type that gives one day, a draft's, rather than a period that
// opens and closes.
bool IsDraftWindow(const std::string &type);
// The league's day field of a draft window type; null for any other type.
int TLeague::*DraftDayField(const std::string &type);
// A draft counted from the season's start (the midseason draft), else from
// the offseason's.
bool DraftFromSeasonStart(const std::string &type);
// A draft window's day with the offseason starting on `offseasonStart`: not
// wrapped, as a day past the year's end never comes.
int DraftWindowDay(const TLeague &league, const std::string &type, int offset, int offseasonStart);

// A period's opening day (it opens at that day's end) and its closing day,
// with the offseason starting on `offseasonStart`.
int PeriodOpeningDay(int offseasonStart, int start);
int PeriodClosingDay(int offseasonStart, int end);

// The offseason starts two days after the grand final, in the next year
// when that is past this one.
int OffseasonStartAfter(int grandFinalDay);

// A window the season start gives a league that has its period switched on
// but no window of its type: offsets from the offseason start.
struct SeasonStartWindow {
    const char *type;
    int start;
    int end;
};
// Those the league's switches call for, in the order the season start adds
// them (each only when the league has no window of the type).
std::vector<SeasonStartWindow> SeasonStartWindows(const TLeague &league);
