/*
 * Reads the text of a salary box into thousands of dollars. ReadSalaryBox first refuses unsuitable
 * characters, then has ExtractNumber join the digits that remain, and turns either failure into a
 * message quoting the text.
 */
#include "views/money_box.h"

// Must stand before the include: pcre2.h uses it to map the plain pcre2_ names to the 8-bit
// functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "common/money.h"

namespace {
constexpr long long kMaxDollars = static_cast<long long>(kMaxSalaryThousands) * 1000;

// The one pattern, compiled once.
pcre2_code *Digit()
{
    static pcre2_code *code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        return pcre2_compile(reinterpret_cast<PCRE2_SPTR>("[0-9]"), PCRE2_ZERO_TERMINATED, 0, &error, &offset,
                             nullptr);
    }();
    return code;
}

// Typed text quoted in a message, cut when long.
std::string Shown(std::string_view text)
{
    constexpr size_t kLongest = 32;
    if (text.size() <= kLongest) return std::string(text);
    // Steps back over UTF-8 continuation bytes so the cut never splits a character. If a two-byte
    // character fills bytes 31 and 32, the cut moves to 31 and drops it whole.
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}
}  // namespace

bool ExtractNumber(std::string_view text, long long &dollars)
{
    dollars = 0;
    pcre2_code *pattern = Digit();
    if (!pattern) return true;  // cannot happen with a fixed pattern; reads as no digits
    pcre2_match_data *match = pcre2_match_data_create_from_pattern(pattern, nullptr);
    const auto *subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    PCRE2_SIZE at = 0;
    bool fits = true;
    while (at < text.size() && pcre2_match(pattern, subject, text.size(), at, 0, match, nullptr) > 0) {
        const PCRE2_SIZE *found = pcre2_get_ovector_pointer(match);
        const int digit = text[found[0]] - '0';
        // Once over the cap nothing more is added, so a very long row of digits cannot overflow
        // dollars.
        if (fits) {
            dollars = dollars * 10 + digit;
            if (dollars > kMaxDollars) fits = false;
        }
        at = found[1];
    }
    pcre2_match_data_free(match);
    if (!fits) dollars = kMaxDollars + 1;
    return fits;
}

// A refusal leaves thousands as the caller had it; success clears the message.
bool ReadSalaryBox(std::string_view text, int &thousands, std::string &message)
{
    for (char c : text) {
        if (c >= '0' && c <= '9') continue;
        if (c == ' ' || c == '\t' || c == '$' || c == ',') continue;
        // Read digit by digit, "-151000" would be an offer of $151,000.
        message = c == '-' ? "\"" + Shown(text) + "\" has a minus sign: a salary cannot be negative."
                           : "\"" + Shown(text) + "\" is not an amount of money: type whole dollars, such as $250,000.";
        return false;
    }
    long long dollars = 0;
    if (!ExtractNumber(text, dollars)) {
        message = "\"" + Shown(text) + "\" is more than a salary can be (at most " +
                  FormatMoney(kMaxSalaryThousands) + ").";
        return false;
    }
    // The cap holds dollars to 1000000000, so the quotient fits an int. "$250,999" gives 250.
    thousands = static_cast<int>(dollars / 1000);
    message.clear();
    return true;
}
