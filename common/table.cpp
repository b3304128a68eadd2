/*
 * Turns tab-separated text into a header and rows, and decides which files are refused. A file on
 * disk passes a checked read, a test for holding nothing, a test of its text's shape and a count
 * of lines and fields before it is split. ReadTable and ReadTableText answer a refusal with a
 * fatal message and an exception, while ReadTableInPlay hands the same wording back to its caller.
 * A built-in file goes straight to ParseTable, which leaves its reason in the table's problem.
 */
#include "common/table.h"

#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/text.h"
#include "common/text_file.h"

#include <algorithm>

const std::string &TableRow::Text(size_t i) const
{
    // Static, because a reference to it is returned and must outlive the call.
    static const std::string empty;
    return i < fields_.size() ? fields_[i] : empty;
}

int TableRow::Int(size_t i) const { return StrToInt(Text(i)); }

double TableRow::Double(size_t i) const { return StrToDouble(Text(i)); }

namespace {
// Counted before anything is split: a line or a field costs tens of bytes
// in memory however short it is in the file.
std::string TooLarge(std::string_view content)
{
    // NULs count as well, since SplitLines ends a line at either.
    const size_t lines = static_cast<size_t>(std::count(content.begin(), content.end(), '\n')) +
                         static_cast<size_t>(std::count(content.begin(), content.end(), '\0'));
    if (lines > kMaxTableLines)
        return "it has " + std::to_string(lines) + " lines, more than any world the game can hold (at most " +
               std::to_string(kMaxTableLines) + ")";
    // A line has one field more than it has tabs: two lines with three tabs between them hold five
    // fields.
    const size_t fields = lines + static_cast<size_t>(std::count(content.begin(), content.end(), '\t'));
    if (fields > kMaxTableFields)
        return "it has " + std::to_string(fields) + " fields, more than any world the game can hold (at most " +
               std::to_string(kMaxTableFields) + ")";
    return "";
}
}  // namespace

Table ParseTable(const std::string &content, bool hasHeader)
{
    Table table;
    table.opened = true;
    if (table.problem = TooLarge(content); !table.problem.empty())
        return table;
    bool headerPending = hasHeader;
    int number = 0;
    for (std::string &line : SplitLines(StripBom(content))) {
        // Counted before anything is skipped, so that a row's number is its line in the file,
        // blank lines and header included.
        ++number;
        if (line == "//")
            break;
        // Comes before the test for empty lines: a blank first line is taken as the header, not
        // passed over.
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

namespace {
std::string (*fileLabel)(const std::string &) = nullptr;

// No bytes, a byte-order mark or blank lines alone: a table of no rows, as
// one of its header alone, so every way of holding no rows reads alike.
bool HoldsNothing(std::string_view content)
{
    const std::string_view text = StripBom(content);
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; });
}

std::string RefusalText(const std::string &path, const std::string &why)
{
    return "Could not load " + (fileLabel ? fileLabel(path) : path) + ": " + why + ".";
}

[[noreturn]] void Refuse(const std::string &path, const std::string &why)
{
    const std::string text = RefusalText(path, why);
    FE().FatalMessage(text);
    // A frontend that came back must still not let the reader go on.
    throw FatalLoadError(text);
}
}  // namespace

void SetTableFileLabel(std::string (*label)(const std::string &path)) { fileLabel = label; }

bool ReadTableText(const std::string &path, std::string &content)
{
    std::string why;
    const FileOpen outcome = ReadFileChecked(path, kMaxTableFileBytes, content, why);
    if (outcome == FileOpen::kMissing)
        return false;
    // Must come before TextShapeProblem, which reports a text of blanks alone as a problem.
    if (outcome == FileOpen::kOpened && HoldsNothing(content)) {
        content.clear();
        return true;
    }
    if (outcome == FileOpen::kOpened)
        why = TextShapeProblem(content);
    // Readers that split the text themselves get the same bounds as tables.
    if (why.empty())
        why = TooLarge(content);
    // Holds the reason of whichever step failed first: the read, the shape or the count.
    if (!why.empty())
        Refuse(path, why);
    return true;
}

Table ReadTableInPlay(const std::string &path, bool hasHeader, std::string &why)
{
    why.clear();
    std::string content;
    const FileOpen outcome = ReadFileChecked(path, kMaxTableFileBytes, content, why);
    if (outcome == FileOpen::kMissing) {
        // The read gives a reason for a missing file too; it is cleared so that the caller can
        // tell missing from refused.
        why.clear();
        return Table{};
    }
    if (outcome == FileOpen::kOpened) {
        if (HoldsNothing(content)) {
            Table none;
            none.opened = true;
            return none;
        }
        why = TextShapeProblem(content);
    }
    if (why.empty())
        why = TooLarge(content);
    Table table;
    if (why.empty()) {
        table = ParseTable(content, hasHeader);
        why = table.problem;
    }
    if (!why.empty()) {
        // Only here does the bare reason become the full message, so the file is named once.
        why = RefusalText(path, why);
        return Table{};
    }
    return table;
}

Table ReadTable(const std::string &path, bool hasHeader)
{
    std::string content;
    if (IsBuiltinPath(path))
        return ReadFileOrBuiltin(path, content) ? ParseTable(content, hasHeader) : Table{};
    if (!ReadTableText(path, content))
        return Table{};
    Table table = ParseTable(content, hasHeader);
    if (!table.problem.empty())
        Refuse(path, table.problem);
    return table;
}
