#include "common/settings_reader.h"

#include "common/builtin_files.h"
#include "common/text.h"

bool SettingsReader::Load(const std::string &path)
{
    std::string content;
    lines_.clear();
    loaded_ = ReadFileOrBuiltin(path, content);
    if (loaded_)
        lines_ = SplitLines(StripBom(content));
    return loaded_;
}

std::optional<std::string> SettingsReader::Value(const std::string &key) const
{
    for (const std::string &line : lines_) {
        if (StartsWithNoCase(line, key)) {
            if (line.size() <= key.size() + 1)
                return std::string();
            return line.substr(key.size() + 1);
        }
    }
    return std::nullopt;
}

std::string SettingsReader::ValueLower(const std::string &key) const
{
    return ToLower(Value(key).value_or(""));
}

int SettingsReader::Number(const std::string &key, int lo, int hi) const
{
    const auto value = Value(key);
    if (!value)
        return lo;
    const int n = StrToInt(*value);
    return n < lo ? lo : (n > hi ? hi : n);
}
