#pragma once
// The line forms of the save file: a block opens with "New" + tag and closes
// with "End" + tag; a data line is a key, a TAB and the value, whose fields
// are TAB-separated. Lines end CR LF. Texts are written with every TAB, CR
// and LF turned into a blank, so no text can shift the fields after it or
// split a line (a news body's line breaks are written as "|" by its block).
#include "common/text.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace save {

// How an array is laid out after its key: each element preceded by a TAB,
// or each element followed by one (the line then ends with a TAB).
enum class Layout { Joined, Trailing };

class SaveOut {
public:
    explicit SaveOut(TextWriter &writer) : writer_(writer) {}
    ~SaveOut() { Flush(); }
    SaveOut(const SaveOut &) = delete;
    SaveOut &operator=(const SaveOut &) = delete;

    void Line(std::string_view text);
    // Hands the lines gathered so far to the writer (they go in big pieces).
    void Flush();
    void Open(std::string_view tag);
    void Close(std::string_view tag);
    void Int(std::string_view key, long long value);
    void Text(std::string_view key, std::string_view value);
    // The second text field of "name" lines (first name, last name).
    void Texts(std::string_view key, std::string_view a, std::string_view b);
    void Double(std::string_view key, double value);  // "%#.17lg"
    void Float(std::string_view key, float value);    // "%#.9g"
    void Ints(std::string_view key, const int *values, size_t count, Layout layout);
    template <size_t N>
    void Ints(std::string_view key, const std::array<int, N> &values, Layout layout)
    {
        Ints(key, values.data(), N, layout);
    }
    void TextList(std::string_view key, const std::string *values, size_t count);
    // A data line whose value is already in its final form.
    void Raw(std::string_view key, std::string_view value);

private:
    void End();  // ends the line being written at the back of pending_

    TextWriter &writer_;
    std::string pending_;  // whole lines, then the line being written
};

// A text as it may stand in a field: TAB, CR and LF become blanks.
std::string CleanText(std::string_view text);

// Takes the fields of a data line's value one by one, left to right.
int PopInt(std::string &value);
std::string PopText(std::string &value);
double PopDouble(std::string &value);
template <size_t N>
void PopInts(std::string &value, std::array<int, N> &out)
{
    for (int &v : out)
        v = PopInt(value);
}

}  // namespace save
