/*
 * Helpers that read numbers, cut text into fields and lines, change case and trim, followed by a
 * writer for text files. The readers of numbers accept malformed text and give a fallback or a
 * saturated value instead of an error. TextWriter holds one file handle and a failure flag that is
 * never cleared, so a failure noted by an earlier write or Sync still shows in what Close returns.
 */
#include "common/text.h"

#include "common/text_file.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

long long StrToInt64(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // Tested before multiplying, so that the next step cannot overflow. LLONG_MAX ends in
        // 5807: after the digits up to 580 a 7 still fits, while an 8 lowers the limit to a number
        // ending in 579 and saturates.
        if (value > (LLONG_MAX - digit) / 10) {
            value = LLONG_MAX;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                ++i;
            break;
        }
        value = value * 10 + digit;
    }
    // The value is never negative here, so negating it cannot overflow; a saturated negative gives
    // -LLONG_MAX, one above LLONG_MIN.
    return negative ? -value : value;
}

int StrToInt(std::string_view text)
{
    const long long value = StrToInt64(text);
    // Clamped before the cast, which would otherwise change the number: "3000000000" gives
    // 2147483647.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double StrToDouble(std::string_view text)
{
    // strtod needs a terminating zero, which a view does not promise.
    std::string copy(text);
    char *end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str())
        return 0.0;
    return value;
}

std::string PopField(std::string &line, char separator)
{
    const size_t pos = line.find(separator);
    std::string field;
    // The last field empties the line, so "a" and "a" with a separator after it leave the same
    // empty rest.
    if (pos == std::string::npos) {
        field.swap(line);
        line.clear();
    } else {
        field = line.substr(0, pos);
        line.erase(0, pos + 1);
    }
    return field;
}

std::vector<std::string> SplitFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t pos = line.find(separator, start);
        // The rest is a field even when empty: an empty line gives one empty field, and two
        // separators in a row give an empty one between them.
        if (pos == std::string_view::npos) {
            fields.emplace_back(line.substr(start));
            break;
        }
        fields.emplace_back(line.substr(start, pos - start));
        start = pos + 1;
    }
    return fields;
}

std::string ToLower(std::string_view text)
{
    std::string out(text);
    // Through unsigned char, because tolower is undefined for the negative values a plain char may
    // hold.
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string ToUpper(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Trim(std::string_view text)
{
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    return std::string(text.substr(b, e - b));
}

std::string TrimSpaces(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (prefix.size() > text.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to)
{
    // An empty pattern matches everywhere without moving start on, so the loop below would never
    // end.
    if (from.empty())
        return text;
    // Built by appending: one pass, and no in-place replace (GCC 12 warns
    // falsely about it once inlined under LTO).
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // The search goes on behind each match in the old text, so inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t pos; (pos = text.find(from, start)) != std::string::npos; start = pos + from.size()) {
        out.append(text, start, pos - start);
        out.append(to);
    }
    out.append(text, start, std::string::npos);
    return out;
}

size_t LineCountUpTo(std::string_view text)
{
    size_t count = 1;
    const char *const end = text.data() + text.size();
    for (const char *c = text.data();
         (c = static_cast<const char *>(std::memchr(c, '\n', static_cast<size_t>(end - c)))); ++c)
        ++count;
    return count;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    // Whole segments at a time (a save file has a million lines): find the
    // next LF or NUL, copy the segment, drop its CRs only when it has any.
    std::vector<std::string> lines;
    const char *p = text.data();
    const char *const end = p + text.size();
    // A reservation only: lines ended by NUL are not counted, and the vector grows for them.
    lines.reserve(LineCountUpTo(text));
    const auto cut = [&lines](const char *from, const char *to, bool last) {
        const size_t n = static_cast<size_t>(to - from);
        std::string line;
        if (!std::memchr(from, '\r', n)) {
            line.assign(from, n);
        } else {
            line.reserve(n);
            for (const char *c = from; c != to; ++c)
                if (*c != '\r')
                    line.push_back(*c);
        }
        // Empty lines in the middle are kept so that line numbers stay right. Only an empty
        // remainder is dropped, as after "a", LF, CR, which gives one line.
        if (!last || !line.empty())
            lines.push_back(std::move(line));
    };
    while (p != end) {
        const size_t left = static_cast<size_t>(end - p);
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', left));
        const char *stop = lf ? lf : end;
        // Looked for only as far as the LF, so the nearer of the two ends the line and the text
        // beyond is not scanned again for every line.
        if (const char *nul = static_cast<const char *>(std::memchr(p, '\0', static_cast<size_t>(stop - p))))
            stop = nul;
        if (stop == end) {
            cut(p, end, true);  // a last line without an ending, kept when not empty
            break;
        }
        cut(p, stop, false);
        p = stop + 1;
    }
    return lines;
}

std::string_view StripBom(std::string_view text)
{
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        return text.substr(3);
    return text;
}

bool ReadWholeFile(const std::string &path, std::string &out)
{
    // Never a folder, a pipe or a device, never more than a table can be.
    std::string why;
    return ReadFileChecked(path, kMaxTableFileBytes, out, why) == FileOpen::kOpened;
}

TextWriter::TextWriter(const std::string &path) : file_(std::fopen(path.c_str(), "wb"))
{
    // A file that could not be made is a failure its Close reports too.
    failed_ = file_ == nullptr;
}

TextWriter::~TextWriter() { Close(); }

void TextWriter::Write(std::string_view text)
{
    if (!file_ || text.empty())
        return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
        failed_ = true;
}

void TextWriter::WriteLine(std::string_view line)
{
    Write(line);
    // The file is opened in binary mode and the CR is written out here.
    Write("\r\n");
}

bool TextWriter::Sync()
{
    if (!file_)
        return false;
    // The order matters: fflush hands the buffered bytes to the system, and fsync can put on the
    // disk only what the system already has.
    if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0)
        failed_ = true;
    return !failed_;
}

void TextWriter::StartWriteback()
{
    if (!file_ || std::fflush(file_) != 0)
        return;
#ifdef __linux__
    // A length of 0 means up to the end of the file; the call starts the writing without waiting
    // for it to finish.
    sync_file_range(fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

bool TextWriter::Close()
{
    // A second call, such as the destructor's after an explicit Close, finds no handle and just
    // repeats the result.
    if (file_) {
        if (std::fflush(file_) != 0)
            failed_ = true;
        if (std::fclose(file_) != 0)
            failed_ = true;
        file_ = nullptr;
    }
    return !failed_;
}

std::string FormatDouble(double value)
{
    char buffer[64];
    // Seventeen significant digits bring the same double back when read. The # keeps the point and
    // the trailing zeros: 1 is written as 1.0000000000000000.
    std::snprintf(buffer, sizeof buffer, "%#.17lg", value);
    return buffer;
}
