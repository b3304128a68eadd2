#pragma once
#include <string>
#include <vector>

// One reader serves every tab-separated table: an optional header line, rows
// up to the end of the file or a line "//". Fields are taken left to right;
// a missing field reads as "" (or 0 through the numeric accessors).
class TableRow {
public:
    explicit TableRow(std::vector<std::string> fields, int line = 0) : fields_(std::move(fields)), line_(line) {}
    size_t Size() const { return fields_.size(); }
    // The row's line in its file (the header is line 1); 0 for a composed row.
    int Line() const { return line_; }
    const std::string &Text(size_t i) const;
    int Int(size_t i) const;
    double Double(size_t i) const;
    const std::vector<std::string> &Fields() const { return fields_; }

private:
    std::vector<std::string> fields_;
    int line_ = 0;
};

struct Table {
    bool opened = false;
    // The file as the player knows it, named in warnings; "" when not set.
    std::string source;
    std::vector<std::string> header;
    std::vector<TableRow> rows;
    // Why the text was not read as a table (too many lines or fields), or "".
    std::string problem;
};

// The most lines and fields a table may have: more than any world the game
// can play, and few enough that reading one stays within a few hundred MB.
inline constexpr size_t kMaxTableLines = 1000000;
inline constexpr size_t kMaxTableFields = 8000000;

// Reads a table from disk or from a built-in file ("incbin::...").
// A UTF-8 byte-order mark is skipped; empty lines are skipped. A missing file
// gives a table not opened; a file that holds nothing (no bytes, a
// byte-order mark or blank lines alone) a table of no rows, as its header
// alone would; a file that cannot be a table (a folder, a pipe, too big,
// UTF-16, lines ended by CR alone) ends the load with a
// "Could not load <path>: ..." fatal message.
Table ReadTable(const std::string &path, bool hasHeader = true);
// How messages name a table's file: the data folder sets the name the
// player knows ("GameMedia/Data/..."); the path itself until then.
void SetTableFileLabel(std::string (*label)(const std::string &path));

// The text of a table file on disk for a reader of its own: false when the
// file is missing; "" for a file that holds nothing; a file that cannot be a
// table (as above, or of more lines or fields than a table may have) ends
// the load as above.
bool ReadTableText(const std::string &path, std::string &content);
Table ParseTable(const std::string &content, bool hasHeader = true);

// A table read during play, whose refusal must not end the game: a file that
// holds nothing (no bytes, a byte-order mark or blank lines alone) reads as
// a table of no rows, one that cannot be a table gives a table not opened
// and, in `why`, "Could not load <file>: ..." as ReadTable would have ended
// the load with; a missing file gives a table not opened and no `why`.
Table ReadTableInPlay(const std::string &path, bool hasHeader, std::string &why);
