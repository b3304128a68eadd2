#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The settings-style key reader ("Settings/Settings.txt", a scenario's
// "Settings.csv"): a key matches the start of a line without regard to case,
// the first matching line wins, and the value is the rest of the line after
// the key and one separator character. The value keeps its case: callers
// that want lower case ask for it (paths on Linux are case-sensitive).
// The most of a settings file read: its seven lines take a few hundred bytes.
// A longer file is read to the last whole line within the bound.
inline constexpr uint64_t kMostSettingsBytes = 64 * 1024;

class SettingsReader {
public:
    SettingsReader() = default;
    explicit SettingsReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // False when the file cannot be read (the reader is then empty).
    bool Load(const std::string &path);
    bool Loaded() const { return loaded_; }
    // Whether the file went on past kMostSettingsBytes.
    bool Cut() const { return cut_; }

    std::optional<std::string> Value(const std::string &key) const;
    std::string ValueLower(const std::string &key) const;
    // The number clamped to [lo, hi]; a missing key gives lo.
    int Number(const std::string &key, int lo, int hi) const;

private:
    std::vector<std::string> lines_;
    bool loaded_ = false;
    bool cut_ = false;
};
