#include "career/save/save_io.h"

#include <charconv>
#include <cstdio>

namespace save {

namespace {
void AppendInt(std::string &out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendClean(std::string &out, std::string_view text)
{
    for (char c : text)
        out.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
}
}  // namespace

std::string CleanText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendClean(out, text);
    return out;
}

void SaveOut::End()
{
    pending_.append("\r\n");
    if (pending_.size() >= (1 << 16))
        Flush();
}

void SaveOut::Flush()
{
    writer_.Write(pending_);
    pending_.clear();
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

void SaveOut::Int(std::string_view key, long long value)
{
    pending_.append(key);
    pending_.push_back('\t');
    AppendInt(pending_, value);
    End();
}

void SaveOut::Text(std::string_view key, std::string_view value)
{
    pending_.append(key);
    pending_.push_back('\t');
    AppendClean(pending_, value);
    End();
}

void SaveOut::Texts(std::string_view key, std::string_view a, std::string_view b)
{
    pending_.append(key);
    pending_.push_back('\t');
    AppendClean(pending_, a);
    pending_.push_back('\t');
    AppendClean(pending_, b);
    End();
}

void SaveOut::Double(std::string_view key, double value) { Raw(key, FormatDouble(value)); }

void SaveOut::Float(std::string_view key, float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
    Raw(key, buffer);
}

void SaveOut::Ints(std::string_view key, const int *values, size_t count, Layout layout)
{
    pending_.append(key);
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

void SaveOut::TextList(std::string_view key, const std::string *values, size_t count)
{
    pending_.append(key);
    for (size_t i = 0; i < count; ++i) {
        pending_.push_back('\t');
        AppendClean(pending_, values[i]);
    }
    End();
}

void SaveOut::Raw(std::string_view key, std::string_view value)
{
    pending_.append(key);
    pending_.push_back('\t');
    pending_.append(value);
    End();
}

int PopInt(std::string &value) { return StrToInt(PopField(value)); }

std::string PopText(std::string &value) { return PopField(value); }

double PopDouble(std::string &value) { return StrToDouble(PopField(value)); }

}  // namespace save
