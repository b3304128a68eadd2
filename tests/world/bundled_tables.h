#pragma once
// Shared helpers of the structural checks on the bundled tables and the test fixtures.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/table.h"
#include "common/text.h"

namespace bundled {

inline std::string SourcePath(const std::string &rel) { return std::string(KALLENDRA_SOURCE_DIR) + "/" + rel; }
inline std::string FixturePath(const std::string &rel) { return std::string(KALLENDRA_FIXTURES_DIR) + "/" + rel; }
inline std::string DataPath(const std::string &rel) { return SourcePath("GameMedia/Data/" + rel); }

// Reads a table that must exist; the caller asserts on `opened`.
inline Table Load(const std::string &path, bool header = true) { return ReadTable(path, header); }

// Every row holds at least `columns` fields (extra fields are ignored by the game).
inline std::vector<size_t> ShortRows(const Table &t, size_t columns)
{
    std::vector<size_t> bad;
    for (size_t i = 0; i < t.rows.size(); ++i)
        if (t.rows[i].Size() < columns)
            bad.push_back(i + 1);
    return bad;
}

inline std::set<int> Ids(const Table &t, size_t column = 0)
{
    std::set<int> ids;
    for (const TableRow &r : t.rows)
        ids.insert(r.Int(column));
    return ids;
}

inline bool IdsUnique(const Table &t, size_t column = 0) { return Ids(t, column).size() == t.rows.size(); }

// The weekday of a day of the year, 0 Sunday to 6 Saturday (the game's own formula).
inline int Weekday(int year, int day)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    int m = 0;
    for (; m < 12; ++m) {
        int len = lengths[m] + (m == 1 && year % 4 == 0 ? 1 : 0);
        if (day <= len)
            break;
        day -= len;
    }
    int y = m < 2 ? year - 1 : year;
    return (y + y / 4 - y / 100 + y / 400 + offsets[m] + day) % 7;
}

}  // namespace bundled
