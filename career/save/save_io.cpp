#include "career/save/save_io.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <future>
#include <system_error>

namespace save {

namespace {
constexpr size_t kHashApartBytes = size_t{1} << 20;

void AppendInt(std::string &out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendClean(std::string &out, std::string_view text)
{
    const size_t from = out.size();
    out.append(text);
    for (size_t i = from; i < out.size(); ++i)
        if (out[i] == '\t' || out[i] == '\r' || out[i] == '\n')
            out[i] = ' ';
}
}  // namespace

std::string CleanText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendClean(out, text);
    return out;
}

// The key's length is only looked at when it is written.
void SaveOut::Key(const char *key)
{
    if (!onOneLine_)
        pending_.append(key);
}

void SaveOut::BeginValues()
{
    pending_.append(kValuesKey);
    onOneLine_ = true;
}

void SaveOut::EndValues()
{
    onOneLine_ = false;
    End();
}

void SaveOut::End()
{
    if (onOneLine_)
        return;
    pending_.append("\r\n");
    if (writer_ && pending_.size() >= (1 << 16))
        Flush();
}

void SaveOut::Flush()
{
    if (!writer_)
        return;
    Write(pending_);
    pending_.clear();
}

void SaveOut::Append(std::string_view lines)
{
    if (!writer_) {
        pending_.append(lines);
        return;
    }
    Flush();
    Write(lines);
}

void SaveOut::Write(std::string_view text)
{
    bytes_ += text.size();
    if (overflowed_ || bytes_ > limit_) {
        overflowed_ = true;
        return;
    }
    // A big piece is hashed on a thread of its own while it is copied to
    // the file.
    std::future<void> hashed;
    if (text.size() >= kHashApartBytes) {
        try {
            hashed = std::async(std::launch::async, [this, text] { hash_.Add(text); });
        } catch (const std::system_error &) {
            // No thread to be had: hashed below.
        }
    }
    writer_->Write(text);
    if (hashed.valid())
        hashed.get();
    else
        hash_.Add(text);
    // The disk starts on each few megabytes while the rest is made: the
    // sync at the end then waits only for the last of them.
    unsynced_ += text.size();
    if (unsynced_ >= (size_t{8} << 20)) {
        writer_->StartWriteback();
        unsynced_ = 0;
    }
}

void SaveOut::Line(std::string_view text)
{
    pending_.append(text);
    End();
}

void SaveOut::Open(std::string_view tag)
{
    pending_.append("New");
    pending_.append(tag);
    End();
}

void SaveOut::Close(std::string_view tag)
{
    pending_.append("End");
    pending_.append(tag);
    End();
}

void SaveOut::Int(const char *key, long long value)
{
    Key(key);
    pending_.push_back('\t');
    AppendInt(pending_, value);
    End();
}

void SaveOut::Text(const char *key, std::string_view value)
{
    Key(key);
    pending_.push_back('\t');
    AppendClean(pending_, value);
    End();
}

void SaveOut::Texts(const char *key, std::string_view a, std::string_view b)
{
    Key(key);
    pending_.push_back('\t');
    AppendClean(pending_, a);
    pending_.push_back('\t');
    AppendClean(pending_, b);
    End();
}

void SaveOut::Double(const char *key, double value) { Raw(key, FormatDouble(value)); }

void SaveOut::Float(const char *key, float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    Raw(key, buffer);
}

void SaveOut::Ints(const char *key, const int *values, size_t count, Layout layout)
{
    if (onOneLine_)
        layout = Layout::Joined;
    Key(key);
    for (size_t i = 0; i < count; ++i) {
        if (layout == Layout::Joined)
            pending_.push_back('\t');
        else if (i == 0)
            pending_.push_back('\t');
        AppendInt(pending_, values[i]);
        if (layout == Layout::Trailing)
            pending_.push_back('\t');
    }
    End();
}

void SaveOut::TextList(const char *key, const std::string *values, size_t count)
{
    Key(key);
    for (size_t i = 0; i < count; ++i) {
        pending_.push_back('\t');
        AppendClean(pending_, values[i]);
    }
    End();
}

void SaveOut::Raw(const char *key, std::string_view value)
{
    Key(key);
    pending_.push_back('\t');
    pending_.append(value);
    End();
}

std::string_view PopView(std::string_view &value)
{
    const size_t tab = value.find('\t');
    std::string_view field = value.substr(0, tab);
    value.remove_prefix(tab == std::string_view::npos ? value.size() : tab + 1);
    return field;
}

namespace {
// A field without its blanks (some writers put one before the TAB).
std::string_view Trimmed(std::string_view field)
{
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    return field;
}
}  // namespace

// An empty field is 0 (a short values line); anything but an optional sign
// and digits is no number.
int PopIntSlow(std::string_view &value)
{
    std::string_view field = Trimmed(PopView(value));
    if (field.empty())
        return 0;
    const bool negative = field.front() == '-';
    if (field.front() == '-' || field.front() == '+')
        field.remove_prefix(1);
    long long number = 0;
    bool digits = !field.empty();
    for (char c : field) {
        if (c < '0' || c > '9') {
            digits = false;
            break;
        }
        number = std::min(number * 10 + (c - '0'), kMaxSavedNumber + 1);
    }
    if (!digits) {
        badNumber = true;
        return 0;
    }
    if (number > kMaxSavedNumber) {
        badNumber = true;
        number = kMaxSavedNumber;
    }
    return static_cast<int>(negative ? -number : number);
}

std::string PopText(std::string_view &value) { return std::string(PopView(value)); }

double PopDouble(std::string_view &value)
{
    const std::string_view field = Trimmed(PopView(value));
    if (field.empty())
        return 0.0;
    const std::string copy(field);
    char *end = nullptr;
    const double number = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !(std::fabs(number) <= 1e15)) {
        badNumber = true;
        return 0.0;
    }
    return number;
}

}  // namespace save
