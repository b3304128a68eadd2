#pragma once
// Edits of a scratch copy of a scenario table, as a player makes them in a
// text editor: a field set, a row added, lines dropped. Lines end CR LF.
#include "common/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace table_edits {

inline std::string Read(const std::filesystem::path &path)
{
    std::string text;
    ReadWholeFile(path.string(), text);
    return text;
}

inline void Write(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &l : lines) text += l + "\r\n";
    return text;
}

// Field `column` of line `line` (1 the header) of a table set to `value`.
inline void SetField(const std::filesystem::path &table, int line, int column, const std::string &value)
{
    std::vector<std::string> lines = SplitLines(Read(table));
    std::vector<std::string> fields = SplitFields(lines.at(static_cast<size_t>(line - 1)));
    fields.at(static_cast<size_t>(column)) = value;
    std::string row;
    for (size_t i = 0; i < fields.size(); ++i) row += (i ? "\t" : "") + fields[i];
    lines[static_cast<size_t>(line - 1)] = row;
    Write(table, Joined(lines));
}

inline void AddRow(const std::filesystem::path &table, const std::string &row)
{
    Write(table, Read(table) + row + "\r\n");
}

// Lines dropped (1 the header), the last first so the others keep their
// numbers.
inline void DropLines(const std::filesystem::path &table, std::vector<int> lines)
{
    std::vector<std::string> text = SplitLines(Read(table));
    std::sort(lines.rbegin(), lines.rend());
    for (const int line : lines) text.erase(text.begin() + line - 1);
    Write(table, Joined(text));
}

}  // namespace table_edits
