/*
 * Turns typed text into numbers and words the messages for text that is refused. The Read
 * functions parse through ParseWholeNumber and return an empty string on success, otherwise a
 * message built by RefusalMessage. The caller's value is written only on success, so a refused
 * entry leaves it as it was. ShowEditorMessage then puts the text on the page.
 */
#include "views/editor_input.h"

#include <algorithm>
#include <string>

#include "kit/kit.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/layout.h"

namespace {
// Beyond this many digits no field can hold the number, and reading more
// could overflow.
constexpr size_t kMostDigits = 15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::string QuotedTyped(std::string_view text)
{
    constexpr size_t kLongest = 24;
    if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
    // The length limit counts bytes of the typed text, so the dots and quotes come on top of it.
    return "\"" + std::string(text.substr(0, cut)) + "...\"";
}

bool ParseWholeNumber(std::string_view text, long long &value)
{
    size_t at = 0, end = text.size();
    while (at < end && IsBlank(text[at])) ++at;
    while (end > at && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (at < end && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // Refuses blank text and a lone sign. Leading zeros count towards the digit limit.
    if (at == end || end - at > kMostDigits) return false;
    long long n = 0;
    for (size_t i = at; i < end; ++i) {
        // A second sign, an inner blank or a decimal point fails here, before `value` is touched.
        if (text[i] < '0' || text[i] > '9') return false;
        n = n * 10 + (text[i] - '0');
    }
    value = negative ? -n : n;
    return true;
}

std::string GroupedNumber(long long n)
{
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

std::string RefusalMessage(std::string_view field, std::string_view text, std::string_view rule)
{
    const std::string typed = text.find_first_not_of(" \t") == std::string_view::npos ? "An empty box" : QuotedTyped(text);
    return std::string(field) + ": " + typed + " was not taken; " + std::string(rule) + ". The old value was kept.";
}

std::string RangeMessage(std::string_view text, const FieldRange &range)
{
    return RefusalMessage(range.field, text,
                          "type a whole number from " + GroupedNumber(range.lo) + " to " + GroupedNumber(range.hi));
}

std::string ReadFieldNumber(std::string_view text, const FieldRange &range, long long &value)
{
    long long n = 0;
    // Both limits are allowed values: with a range of 14 to 60, 14 and 60 pass and 61 is refused.
    if (!ParseWholeNumber(text, n) || n < range.lo || n > range.hi) return RangeMessage(text, range);
    value = n;
    return std::string();
}

std::string ReadAnyNumber(std::string_view text, std::string_view field, long long &value)
{
    long long n = 0;
    if (!ParseWholeNumber(text, n)) return RefusalMessage(field, text, "type a whole number");
    value = n;
    return std::string();
}

void ShowEditorMessage(const char *box, const std::string &message, const ifsoGUI_Base *near)
{
    auto *text = shell::GadgetAs<ifsoGUI_MLTextBox>(box);
    if (!text) return;
    text->SetValue(message);
    // The place the page was built with, kept the first time it moves.
    constexpr const char *kHome = "homeY";
    if (text->GetProperty(kHome).empty()) text->SetProperty(kHome, std::to_string(text->y));
    const int home = std::stoi(text->GetProperty(kHome));
    // Rows can be compared only when both gadgets have the same parent. Otherwise, or when the
    // message is cleared, the box returns to its stored home.
    const bool beside = !message.empty() && near && near->Parent == text->Parent;
    text->Move(text->x, beside ? std::max(home, near->y) : home);
    if (beside) text->BringIntoView();
}
