#include "world/newgame/table_fields.h"

#include <algorithm>
#include <cmath>

#include "common/text.h"

int ClampTableNumber(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, -kTableNumberLimit, kTableNumberLimit));
}

int TextNumber(std::string_view text) { return ClampTableNumber(StrToInt64(text)); }

int TableNumber(const TableRow &row, size_t i) { return TextNumber(row.Text(i)); }

double TableWholeNumber(const TableRow &row, size_t i)
{
    const double value = std::trunc(row.Double(i));
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp<double>(value, -kTableNumberLimit, kTableNumberLimit);
}

TableRow RowFromLine(std::string_view line) { return TableRow(SplitFields(line)); }

bool IsLooseEndMarker(const TableRow &row)
{
    std::string joined;
    for (size_t i = 0; i < row.Size(); ++i) {
        if (i)
            joined.push_back('\t');
        joined += row.Text(i);
    }
    size_t b = 0, e = joined.size();
    while (b < e && static_cast<unsigned char>(joined[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(joined[e - 1]) <= ' ')
        --e;
    return joined.compare(b, e - b, "//") == 0;
}

size_t Utf8Length(std::string_view text)
{
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}
