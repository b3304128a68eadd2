#pragma once
// What a check of a save's world finds, by the line of the file it stands on:
// the first fault is kept, the checks after it do nothing. The world's checks
// (check_world.cpp) and the tables of value bounds (value_checks.cpp) share it.
#include "career/save/world_facts.h"
#include "world/newgame/value_bounds.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace save {

class Checker {
public:
    explicit Checker(const LinePlaces &places) : places_(places) {}

    const std::string &Fault() const { return fault_; }
    bool Ok() const { return fault_.empty(); }

    // A value of the general block.
    void General(const char *key, long long value, long long lo, long long hi, const char *what)
    {
        if (!Ok() || (value >= lo && value <= hi))
            return;
        Fail(places_.GeneralLine(key), std::string(what) + " " + std::to_string(value) + " is outside " +
                                           std::to_string(lo) + " to " + std::to_string(hi) + ".");
    }

    // A value of a record's block.
    void Value(const Place &at, const char *block, const char *key, long long value, long long lo, long long hi)
    {
        if (!Ok() || (value >= lo && value <= hi))
            return;
        Fail(places_.KeyLine(at, key), "the " + std::string(block) + " value \"" + key + "\" " +
                                           std::to_string(value) + " is outside " + std::to_string(lo) + " to " +
                                           std::to_string(hi) + ".");
    }

    // An id that must name an object and names none.
    void Link(const Place &at, const char *block, const char *key, int id, bool found, const char *kind)
    {
        if (!Ok() || found)
            return;
        Fail(places_.KeyLine(at, key), "the " + std::string(block) + " value \"" + key + "\" " + std::to_string(id) +
                                           " names no " + kind + ".");
    }

    // Ids of one kind within [lo, hi], each above 0 used once.
    template <class Facts>
    void UniqueIds(const std::vector<Facts> &records, const char *block, int lo, int hi)
    {
        std::unordered_map<int, const Facts *> seen;
        for (const Facts &r : records) {
            Value(r.at, block, "id", r.id, lo, hi);
            if (!Ok())
                return;
            if (r.id <= 0)
                continue;
            const auto [it, fresh] = seen.emplace(r.id, &r);
            if (!fresh) {
                Twice(r.at, it->second->at, block, "id " + std::to_string(r.id), "id");
                return;
            }
        }
    }

    // A record that repeats an earlier one: "a second <block> with <what>".
    void Twice(const Place &second, const Place &first, const char *block, const std::string &what,
               std::string_view key = {})
    {
        if (!Ok())
            return;
        const size_t firstLine = places_.BlockLine(first);
        Fail(key.empty() ? places_.BlockLine(second) : places_.KeyLine(second, key),
             "a second " + std::string(block) + " with " + what +
                 (firstLine ? " (the first is at line " + std::to_string(firstLine) + ")." : "."));
    }

    void Whole(const std::string &what)
    {
        if (Ok())
            fault_ = what;
    }

private:
    void Fail(size_t line, const std::string &what)
    {
        fault_ = line ? "line " + std::to_string(line) + ": " + what : what;
    }

    const LinePlaces &places_;
    std::string fault_;
};

// A value of a record held to its bounds, as data: the key it is saved under.
template <class T>
struct BoundedValue {
    const char *key;
    int T::*member;
    ValueBounds bounds;
};

// Every record's values (taken in the rows' order) against the rows.
template <class Facts, class T, size_t N>
void CheckValues(Checker &c, const std::vector<Facts> &records, const char *block,
                 std::span<const BoundedValue<T>, N> rows)
{
    for (const Facts &r : records) {
        for (size_t i = 0; i < N; ++i)
            c.Value(r.at, block, rows[i].key, r.bounded[i], rows[i].bounds.lo, rows[i].bounds.hi);
        if (!c.Ok())
            return;
    }
}

// The values a record's row of bounds reads, in the rows' order.
template <class T, size_t N>
std::array<int, N> ValuesOf(const T &record, std::span<const BoundedValue<T>, N> rows)
{
    std::array<int, N> values{};
    for (size_t i = 0; i < N; ++i)
        values[i] = record.*rows[i].member;
    return values;
}

// The records' values held to the bounds the data tables keep.
void CheckBoundedValues(Checker &c, const WorldFacts &facts);
// The values each class's rows read.
std::array<int, kLeagueRows> BoundedValuesOf(const TLeague &l);
std::array<int, kPlayerRows> BoundedValuesOf(const TPlayer &p);
std::array<int, kGroundRows> BoundedValuesOf(const TStadium &s);

}  // namespace save
