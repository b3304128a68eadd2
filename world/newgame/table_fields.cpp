/*
 * Turns table fields into numbers within known limits and reports the rows whose values do not
 * fit. A reader opens a TableSourceScope before walking its rows; the scope sets one shared source
 * name, which RowPlace puts in front of each warning until the scope ends. Plain reads clamp to
 * the table limit silently, while the bounded ones test the full 64-bit value and warn.
 */
#include "world/newgame/table_fields.h"

#include <algorithm>
#include <cmath>

#include "common/load_warnings.h"
#include "common/quoted_text.h"
#include "common/random.h"
#include "common/text.h"
#include "world/records/team.h"

namespace {
std::string &CurrentSource()
{
    static std::string source;
    return source;
}
}  // namespace

void WarnRow(const TableRow &row, const std::string &what)
{
    // A row the program composed itself has no file to name.
    if (row.Line() == 0 && CurrentSource().empty())
        return;
    AddLoadWarning(RowPlace(row) + ": " + what);
}

void WarnNamesMissing(const TableRow &row, const std::string &who, const std::string &first, const std::string &last)
{
    // Lists, news and saves would show him nameless.
    if (Trim(first).empty())
        WarnRow(row, who + " has no first name");
    if (Trim(last).empty())
        WarnRow(row, who + " has no last name");
}

TableSourceScope::TableSourceScope(const Table &table, std::string_view tableName) : previous_(CurrentSource())
{
    // The table's own source wins. Without one, a name set by an outer scope stays, so a nested
    // read is still reported under the file the outer reader opened.
    if (!table.source.empty())
        CurrentSource() = table.source;
    else if (previous_.empty())
        CurrentSource() = std::string(tableName);
}

TableSourceScope::TableSourceScope(std::string_view source) : previous_(CurrentSource())
{
    CurrentSource() = std::string(source);
}

// Scopes must end in the reverse order of their creation, or a stale name comes back.
TableSourceScope::~TableSourceScope() { CurrentSource() = previous_; }

std::string RowPlace(const TableRow &row)
{
    const std::string file = CurrentSource().empty() ? std::string("a table") : CurrentSource();
    return row.Line() > 0 ? file + ", line " + std::to_string(row.Line()) : file;
}

int BoundValue(const TableRow &row, long long value, int lo, int hi, std::string_view field)
{
    if (value >= lo && value <= hi)
        return static_cast<int>(value);
    const int used = value < lo ? lo : hi;
    WarnRow(row, std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                     std::to_string(hi) + "; " + std::to_string(used) + " is used");
    return used;
}

int BoundedNumber(const TableRow &row, size_t i, int lo, int hi, std::string_view field)
{
    // An age of 75 held to 14 to 60 gives 60 and a warning that quotes the field's text.
    const long long value = StrToInt64(row.Text(i));
    if (value >= lo && value <= hi)
        return static_cast<int>(value);
    const int used = value < lo ? lo : hi;
    WarnRow(row, std::string(field) + " " + BareValueText(row.Text(i)) + " is outside " + std::to_string(lo) + " to " +
                     std::to_string(hi) + "; " + std::to_string(used) + " is used");
    return used;
}

bool NumberInRange(const TableRow &row, size_t i, int lo, int hi, std::string_view field)
{
    // Parsed without TableNumber's clamp: an id of 200000000 would otherwise become 100000000 and
    // pass a check whose upper bound is kTableNumberLimit.
    const long long value = StrToInt64(row.Text(i));
    if (value >= lo && value <= hi)
        return true;
    RefuseRow(row, std::string(field) + " " + BareValueText(row.Text(i)) + " is outside " + std::to_string(lo) + " to " +
                       std::to_string(hi));
    return false;
}

void RefuseRow(const TableRow &row, const std::string &why) { WarnRow(row, why + "; the row is left out"); }

int ClampTableNumber(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, -kTableNumberLimit, kTableNumberLimit));
}

int TextNumber(std::string_view text) { return ClampTableNumber(StrToInt64(text)); }

int TableNumber(const TableRow &row, size_t i) { return TextNumber(row.Text(i)); }

double TableWholeNumber(const TableRow &row, size_t i)
{
    const double value = std::trunc(row.Double(i));
    // Infinity gives 0 too, not the limit; a NaN would pass through the clamp unchanged.
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp<double>(value, -kTableNumberLimit, kTableNumberLimit);
}

TableRow RowFromLine(std::string_view line) { return TableRow(SplitFields(line)); }

bool IsLooseEndMarker(const TableRow &row)
{
    // The tab between fields keeps "/" and "/" in two columns from reading as the marker, while
    // empty columns around a real "//" are trimmed away.
    std::string joined;
    for (size_t i = 0; i < row.Size(); ++i) {
        if (i)
            joined.push_back('\t');
        joined += row.Text(i);
    }
    size_t b = 0, e = joined.size();
    // The cast keeps UTF-8 bytes above 127 from counting as negative and being trimmed as blanks.
    while (b < e && static_cast<unsigned char>(joined[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(joined[e - 1]) <= ' ')
        --e;
    return joined.compare(b, e - b, "//") == 0;
}

size_t Utf8Length(std::string_view text)
{
    size_t n = 0;
    // Continuation bytes (10xxxxxx) are skipped, so the two bytes of "é" count once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

TTeam *FirstClubWithId(int id)
{
    for (TTeam *t : TTeam::list)
        if (t->id == id)
            return t;
    return nullptr;
}

int AroundSkill(int skill) { return Rand(skill - 12, skill + 12); }
