#pragma once
// Edits of a save's text for the tests that refuse damaged files: the check
// taken away, a value changed, and the form of the message that names a line.
#include "career/save/save_check.h"
#include "career/save/save_io.h"
#include "common/text.h"

#include <fstream>
#include <string>

// A file's bytes ("" when it cannot be read).
inline std::string SavedBytes(const std::string &path)
{
    std::string text;
    return ReadWholeFile(path, text) ? text : "";
}

// A file made of `bytes` in place of what stood there; false when it could not be written.
inline bool WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return out.good();
}

// The text with a check line that holds, as this game writes it: only its
// values can keep it from loading.
inline std::string WithItsCheckLine(std::string text)
{
    const save::CheckLine check = save::FindCheckLine(text);
    if (check.at != std::string::npos)
        text.resize(check.at);
    return text + save::CheckLineText(save::kSaveVersion, save::ChunkedHashHex(text));
}

// The text without its check line and with the version of an earlier build,
// as a hand-edited file of an older game would be: only its values guard it.
inline std::string Unchecked(std::string text)
{
    const save::CheckLine check = save::FindCheckLine(text);
    if (check.at != std::string::npos)
        text.resize(check.at);
    const std::string from = "saveversion\t" + std::to_string(save::kSaveVersion);
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), "saveversion\t1");
    return text;
}

// Replaces the value of the n-th line starting with `key` + TAB (after the
// first line starting with `after`).
inline std::string SetValue(std::string text, const std::string &after, const std::string &key, const std::string &value)
{
    const size_t from = text.find("\n" + after);
    size_t at = text.find("\n" + key + "\t", from == std::string::npos ? 0 : from);
    if (at == std::string::npos)
        return "";
    at += 1 + key.size() + 1;
    text.replace(at, text.find('\r', at) - at, value);
    return text;
}

// The same within the first fixture still to be played.
inline std::string SetInGameToPlay(const std::string &text, const std::string &key, const std::string &value)
{
    for (size_t at = text.find("\nNewFixture\r\n"); at != std::string::npos;
         at = text.find("\nNewFixture\r\n", at + 1)) {
        const size_t end = text.find("\nEndFixture", at);
        if (text.substr(at, end - at).find("\nfinished\t0\r") == std::string::npos)
            continue;
        std::string changed = text;
        size_t line = changed.find("\n" + key + "\t", at);
        if (line == std::string::npos || line > end)
            return "";
        line += 1 + key.size() + 1;
        changed.replace(line, changed.find('\r', line) - line, value);
        return changed;
    }
    return "";
}

// "Could not load <file>, line N: ..."
inline bool NamesALine(const std::string &message, const std::string &file)
{
    const std::string start = "Could not load " + file + ", line ";
    if (message.rfind(start, 0) != 0)
        return false;
    size_t i = start.size();
    const size_t digits = i;
    while (i < message.size() && message[i] >= '0' && message[i] <= '9')
        ++i;
    return i > digits && message.compare(i, 2, ": ") == 0;
}
