#pragma once
// Whether a text shown in lines is whole and readable: what a box that breaks
// lines only where the text does (the system's message box), or a word-wrapped
// text box, shows of it.
#include "common/text_wrap.h"

#include <string>
#include <string_view>
#include <vector>

namespace wrapped_lines_detail {
inline bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The bytes a UTF-8 sequence that starts with `lead` has.
inline size_t SequenceLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

// A line that starts inside a sequence or ends before one is complete.
inline bool SplitsASequence(std::string_view line)
{
    if (line.empty())
        return false;
    if (Continues(line.front()))
        return true;
    size_t lead = line.size() - 1;
    while (lead > 0 && Continues(line[lead]))
        --lead;
    return line.size() - lead < SequenceLength(line[lead]);
}
}  // namespace wrapped_lines_detail

// What is wrong with `lines` as `text` laid out in lines of `room`: a line
// wider than the room (one of a single character excepted); a UTF-8 sequence
// split; the lines not giving back the text but for the spaces where it was
// broken; a word broken that a line could hold; a longer word broken
// elsewhere than after a "/" when the name there fits a line. None: whole.
inline std::vector<std::string> LayoutFaults(std::string_view text, const std::vector<std::string> &lines, int room,
                                             const TextMeasure &measure)
{
    using namespace wrapped_lines_detail;
    std::string plain;  // the text with its line ends as LF
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        plain += text[i] == '\r' ? '\n' : text[i];
    }
    std::vector<std::string> faults;
    const auto isGap = [&](size_t i) { return i < plain.size() && (plain[i] == ' ' || plain[i] == '\n'); };
    size_t at = 0;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string &line = lines[n];
        const std::string where = "line " + std::to_string(n + 1) + " \"" + line + "\"";
        if (measure(line) > room && CharacterCount(line) > 1)
            faults.push_back(where + " is " + std::to_string(measure(line)) + " wide, more than " +
                             std::to_string(room));
        if (SplitsASequence(line))
            faults.push_back(where + " splits a character");
        if (n == 0 && (line.empty() || line.front() != ' ')) {
            while (at < plain.size() && plain[at] == ' ')
                ++at;  // an indent that did not fit goes
        } else if (n > 0) {
            // The break before the line: the text's own line end, spaces, or inside a word.
            const size_t before = at;
            while (at < plain.size() && plain[at] == ' ')
                ++at;
            if (at < plain.size() && plain[at] == '\n') {
                ++at;
                if (line.empty() || line.front() != ' ')
                    while (at < plain.size() && plain[at] == ' ')
                        ++at;  // an indent that did not fit goes
            } else if (at == before && before > 0 && plain[before - 1] != ' ' && !isGap(before)) {
                size_t start = before, end = before;
                while (start > 0 && !isGap(start - 1))
                    --start;
                while (end < plain.size() && !isGap(end))
                    ++end;
                const std::string_view word = std::string_view(plain).substr(start, end - start);
                if (measure(word) <= room) {
                    faults.push_back(where + " breaks the word \"" + std::string(word) + "\", which a line holds");
                } else if (plain[before - 1] != '/') {
                    // The name between the slashes around the break.
                    size_t from = plain.rfind('/', before - 1);
                    from = from == std::string::npos || from < start ? start : from + 1;
                    size_t to = plain.find('/', before);
                    to = to == std::string::npos || to >= end ? end : to + 1;
                    const std::string_view name = std::string_view(plain).substr(from, to - from);
                    if (measure(name) <= room)
                        faults.push_back(where + " breaks \"" + std::string(name) + "\", which a line holds");
                }
            }
        }
        if (plain.compare(at, line.size(), line) != 0) {
            faults.push_back(where + " is not the text's \"" + plain.substr(at, line.size()) + "\"");
            return faults;
        }
        at += line.size();
    }
    while (at < plain.size() && plain[at] == ' ')
        ++at;
    if (at < plain.size())
        faults.push_back("the lines lose \"" + plain.substr(at) + "\"");
    return faults;
}
