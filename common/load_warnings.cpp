/*
 * Keeps load warnings in one shared store until they are cleared.
 */
#include "common/load_warnings.h"

namespace {
constexpr size_t kKept = 200;

struct Warnings {
    std::vector<std::string> kept;
    size_t count = 0;
};

Warnings &State()
{
    static Warnings warnings;
    return warnings;
}
}  // namespace

void AddLoadWarning(std::string text)
{
    Warnings &w = State();
    // Counted before the limit is tested: 250 warnings leave 200 texts and a count of 250.
    ++w.count;
    if (w.kept.size() < kKept)
        w.kept.push_back(std::move(text));
}

const std::vector<std::string> &LoadWarnings() { return State().kept; }

size_t LoadWarningCount() { return State().count; }

void ClearLoadWarnings()
{
    State().kept.clear();
    State().count = 0;
}
