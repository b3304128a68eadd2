#include "common/quoted_text.h"

namespace {
// The length of the well-formed UTF-8 letter at the start of `text`, or 0.
size_t LetterLength(std::string_view text)
{
    const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = at(0);
    size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0)
            lo = 0xA0;  // no overlong form
        if (c == 0xED)
            hi = 0x9F;  // no surrogate
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0)
            lo = 0x90;
        if (c == 0xF4)
            hi = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < n || at(1) < lo || at(1) > hi)
        return 0;
    for (size_t i = 2; i < n; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF)
            return 0;
    return n;
}
}  // namespace

std::string QuotedText(std::string_view text, size_t letters)
{
    // Blanks are kept: a value that differs from a valid one only by a
    // trailing blank must read differently in the message.
    if (text.empty())
        return "(empty)";
    std::string shown;
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        if (count == letters)
            return shown + "...";
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            shown += text[i++];
            continue;
        }
        const size_t n = c >= 0x80 ? LetterLength(text.substr(i)) : 0;
        if (n == 0) {
            // A broken sequence shows one "?" for each byte it spoils.
            shown += '?';
            ++i;
            continue;
        }
        // C1 controls (U+0080 to U+009F) are control characters too.
        const bool control = c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if (control)
            shown += '?';
        else
            shown.append(text.substr(i, n));
        i += n;
    }
    return shown;
}

std::string BareValueText(std::string_view text, size_t letters)
{
    const std::string shown = QuotedText(text, letters);
    const auto blank = [](char c) { return c == ' '; };
    if (!text.empty() && (blank(shown.front()) || blank(shown.back())))
        return "\"" + shown + "\"";
    return shown;
}
