#pragma once
#include <string>
#include <string_view>

#include "common/table.h"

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

// A definition line composed by the program, cut like a table row.
TableRow RowFromLine(std::string_view line);

// Whether a row is the end marker "//" once blanks and control characters
// around it are dropped (the player tables compare it that way).
bool IsLooseEndMarker(const TableRow &row);

// The number of characters (not bytes) of a UTF-8 text.
size_t Utf8Length(std::string_view text);
