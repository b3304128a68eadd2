#pragma once
#include <string>
#include <string_view>

#include "common/table.h"

class TTeam;

// Numbers read from a scenario or data table. A table may hold anything, and
// the generators add, subtract and multiply what they read, so a number is
// kept within +-100 million (far beyond any value a real table holds) and a
// silly value can never overflow the arithmetic that follows.
inline constexpr int kTableNumberLimit = 100000000;

int ClampTableNumber(long long value);
int TableNumber(const TableRow &row, size_t i);
int TextNumber(std::string_view text);
// A decimal field with its fraction dropped toward zero; not a number gives 0.
double TableWholeNumber(const TableRow &row, size_t i);

// The file the rows being read come from, named in warnings; set by a
// table's reader for the length of the read: the file as the player knows it
// (the table's source, else the one an outer reader set, else the table's
// own name).
class TableSourceScope {
public:
    TableSourceScope(const Table &table, std::string_view tableName);
    explicit TableSourceScope(std::string_view source);
    ~TableSourceScope();
    TableSourceScope(const TableSourceScope &) = delete;
    TableSourceScope &operator=(const TableSourceScope &) = delete;

private:
    std::string previous_;
};
// "GameMedia/Data/2020/Leagues.csv, line 3": where a row stands.
std::string RowPlace(const TableRow &row);

// The bounds of what the world holds. Every number read from outside data is
// held to one of these by its reader: clamped where a sensible value exists,
// the row refused where none does, and a warning names the file and the row.
inline constexpr int kMaxId = 9999999;
inline constexpr int kMaxLeagueId = 99999;  // finals ids are the league's id times 1000
inline constexpr int kMaxMoney = 1000000;   // thousands of dollars
inline constexpr int kMaxDay = 366;
inline constexpr int kMaxAge = 60;
inline constexpr int kMaxCount = 1000000;    // members, capacities and such
inline constexpr int kMaxRounds = 52;       // a round a week

// Field i within [lo, hi]: clamped, with a warning, when outside.
int BoundedNumber(const TableRow &row, size_t i, int lo, int hi, std::string_view field);
// A value already read (or derived) within [lo, hi], the same way.
int BoundValue(const TableRow &row, long long value, int lo, int hi, std::string_view field);
// Whether field i lies within [lo, hi]; when not, a warning says the row is
// left out and the reader refuses it.
bool NumberInRange(const TableRow &row, size_t i, int lo, int hi, std::string_view field);
void RefuseRow(const TableRow &row, const std::string &why);
// A warning about the row, naming its file and line; the row is still read.
void WarnRow(const TableRow &row, const std::string &what);

// A warning for each of a person's names (as read from the row) that is
// empty or blank: "the player 12 has no first name". The row is still read.
void WarnNamesMissing(const TableRow &row, const std::string &who, const std::string &first,
                      const std::string &last);

// A definition line composed by the program, cut like a table row.
TableRow RowFromLine(std::string_view line);

// Whether a row is the end marker "//" once blanks and control characters
// around it are dropped (the player tables compare it that way).
bool IsLooseEndMarker(const TableRow &row);

// The number of characters (not bytes) of a UTF-8 text.
size_t Utf8Length(std::string_view text);

// The first club with an id a table names (tables may repeat an id), or none.
TTeam *FirstClubWithId(int id);
// A generated attribute near a table's skill: within 12 either side.
int AroundSkill(int skill);
