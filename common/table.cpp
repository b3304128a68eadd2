#include "common/table.h"

#include "common/builtin_files.h"
#include "common/text.h"

const std::string &TableRow::Text(size_t i) const
{
    static const std::string empty;
    return i < fields_.size() ? fields_[i] : empty;
}

int TableRow::Int(size_t i) const { return StrToInt(Text(i)); }

double TableRow::Double(size_t i) const { return StrToDouble(Text(i)); }

Table ParseTable(const std::string &content, bool hasHeader)
{
    Table table;
    table.opened = true;
    bool headerPending = hasHeader;
    int number = 0;
    for (std::string &line : SplitLines(StripBom(content))) {
        ++number;
        if (line == "//")
            break;
        if (headerPending) {
            table.header = SplitFields(line);
            headerPending = false;
            continue;
        }
        if (line.empty())
            continue;
        table.rows.emplace_back(SplitFields(line), number);
    }
    return table;
}

Table ReadTable(const std::string &path, bool hasHeader)
{
    std::string content;
    if (!ReadFileOrBuiltin(path, content))
        return Table{};
    return ParseTable(content, hasHeader);
}
