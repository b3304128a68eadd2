#pragma once
// What a check of a loaded world finds, by the line of the file it stands on:
// the first fault is kept, the checks after it do nothing. The world's checks
// (check_world.cpp) and the tables of value bounds (value_checks.cpp) share it.
#include "career/save/load_faults.h"
#include "career/save/save_lines.h"
#include "world/newgame/value_bounds.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace save {

class Checker {
public:
    explicit Checker(const SaveLines &lines) : lines_(lines) {}

    const std::string &Fault() const { return fault_; }
    bool Ok() const { return fault_.empty(); }

    // A value of the general block.
    void General(const char *key, long long value, long long lo, long long hi, const char *what)
    {
        if (!Ok() || (value >= lo && value <= hi))
            return;
        size_t line = 0;
        for (size_t i = 0; i < lines_.size() && !line; ++i) {
            if (lines_[i] == "EndGeneralInfo")
                break;
            if (KeyOf(lines_[i]) == key)
                line = i + 1;
        }
        Fail(line, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                       std::to_string(hi) + ".");
    }

    // A value of a record's block.
    void Value(const void *record, const char *block, const char *key, long long value, long long lo, long long hi)
    {
        if (!Ok() || (value >= lo && value <= hi))
            return;
        Fail(LineOf(record, key), "the " + std::string(block) + " value \"" + key + "\" " + std::to_string(value) +
                                      " is outside " + std::to_string(lo) + " to " + std::to_string(hi) + ".");
    }

    // An id that must name an object and names none.
    void Link(const void *record, const char *block, const char *key, int id, bool found, const char *kind)
    {
        if (!Ok() || found)
            return;
        Fail(LineOf(record, key), "the " + std::string(block) + " value \"" + key + "\" " + std::to_string(id) +
                                      " names no " + kind + ".");
    }

    // Ids of one kind within [lo, hi], each above 0 used once.
    template <class T>
    void UniqueIds(const char *block, int lo, int hi)
    {
        std::unordered_map<int, const T *> seen;
        for (const T *r : T::list) {
            Value(r, block, "id", r->id, lo, hi);
            if (!Ok())
                return;
            if (r->id <= 0)
                continue;
            const auto [it, fresh] = seen.emplace(r->id, r);
            if (!fresh) {
                Twice(r, it->second, block, "id " + std::to_string(r->id), "id");
                return;
            }
        }
    }

    // A record that repeats an earlier one: "a second <block> with <what>".
    void Twice(const void *second, const void *first, const char *block, const std::string &what,
               std::string_view key = {})
    {
        if (!Ok())
            return;
        const size_t firstLine = RecordLine(first);
        Fail(key.empty() ? RecordLine(second) : LineOf(second, key),
             "a second " + std::string(block) + " with " + what +
                 (firstLine ? " (the first is at line " + std::to_string(firstLine) + ")." : "."));
    }

    void Whole(const std::string &what)
    {
        if (Ok())
            fault_ = what;
    }

private:
    static std::string_view KeyOf(std::string_view line) { return line.substr(0, line.find('\t')); }

    // The key's line in the record's block; the block's first data line when
    // the key has none (a values line), or 0 when the record's place is unknown.
    size_t LineOf(const void *record, std::string_view key) const
    {
        const size_t open = RecordLine(record);
        if (open == 0)
            return 0;
        for (size_t i = open; i < lines_.size(); ++i) {
            if (lines_[i].starts_with("End"))
                break;
            if (KeyOf(lines_[i]) == key)
                return i + 1;
        }
        return open + 1 <= lines_.size() ? open + 1 : open;
    }

    void Fail(size_t line, const std::string &what)
    {
        fault_ = line ? "line " + std::to_string(line) + ": " + what : what;
    }

    const SaveLines &lines_;
    std::string fault_;
};

// A value of a record held to its bounds, as data: the key it is saved under.
template <class T>
struct BoundedValue {
    const char *key;
    int T::*member;
    ValueBounds bounds;
};

// Every record of T against every row.
template <class T>
void CheckValues(Checker &c, const char *block, std::span<const BoundedValue<T>> rows)
{
    for (const T *r : T::list) {
        for (const BoundedValue<T> &row : rows)
            c.Value(r, block, row.key, r->*row.member, row.bounds.lo, row.bounds.hi);
        if (!c.Ok())
            return;
    }
}

// The records' values held to the bounds the data tables keep.
void CheckBoundedValues(Checker &c);

}  // namespace save
