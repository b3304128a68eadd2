#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Text to integer as every table and save field is read: leading blanks
// skipped, an optional sign, then decimal digits up to the first other
// character. No digits gives 0. Never throws; out-of-range values saturate.
int StrToInt(std::string_view text);
long long StrToInt64(std::string_view text);
// Lenient decimal reading for Double fields: "" or garbage gives 0.
double StrToDouble(std::string_view text);

// Takes the first field off a line (up to the separator, which is dropped).
std::string PopField(std::string &line, char separator = '\t');
std::vector<std::string> SplitFields(std::string_view line, char separator = '\t');

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text);
// Drops only the spaces at both ends (a name joined from two parts, either empty).
std::string TrimSpaces(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Splits text into lines: a line ends at LF or NUL, every CR is dropped.
// A last line without an ending is kept; an empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text);
// One more than the LFs in the text: the line a place just past it is on.
size_t LineCountUpTo(std::string_view text);

// Drops a UTF-8 byte-order mark at the start of a text.
std::string_view StripBom(std::string_view text);

// Reads a whole ordinary file of at most a table's largest size; false when
// it cannot be (text_file.h tells why).
bool ReadWholeFile(const std::string &path, std::string &out);

// Writes text lines ended CR LF. Errors are remembered, never thrown.
class TextWriter {
public:
    explicit TextWriter(const std::string &path);
    ~TextWriter();
    TextWriter(const TextWriter &) = delete;
    TextWriter &operator=(const TextWriter &) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    void WriteLine(std::string_view line);
    void Write(std::string_view text);
    bool Close();  // true when everything reached the file
    // Flushes and asks the system to put the data on the disk (a save
    // renamed over the last one must not be lost to a crash).
    bool Sync();
    // Flushes and lets the system start putting what was written so far on
    // the disk without waiting for it, so that a Sync after a long file
    // waits only for its end.
    void StartWriteback();
    bool Failed() const { return failed_; }

private:
    FILE *file_ = nullptr;
    bool failed_ = false;
};

// "%#.17lg" as the save file writes doubles.
std::string FormatDouble(double value);
