/*
 * Keeps one fault, the one with the lowest line, and a list pairing each record's address with its
 * opening line, both in a single shared state. The fault is guarded by a mutex; the list is not
 * locked when added to or searched.
 */
#include "career/save/load_faults.h"

#include <mutex>
#include <utility>
#include <vector>

namespace save {

namespace {
struct Faults {
    std::mutex mutex;
    size_t line = 0;  // 0: none
    std::string what;
    std::vector<std::pair<const void *, size_t>> records;
};

Faults &FaultState()
{
    static Faults faults;
    return faults;
}
}  // namespace

void ClearLoadFaults()
{
    Faults &f = FaultState();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.line = 0;
    f.what.clear();
    // Swapping with an empty vector also releases the memory, which clear() would keep.
    std::vector<std::pair<const void *, size_t>>().swap(f.records);
}

void NoteLoadFault(size_t line, const std::string &what)
{
    Faults &f = FaultState();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (f.line == 0 || line < f.line) {
        f.line = line;
        f.what = what;
    }
}

bool HasLoadFault()
{
    Faults &f = FaultState();
    std::lock_guard<std::mutex> lock(f.mutex);
    return f.line != 0;
}

std::string FirstLoadFault()
{
    Faults &f = FaultState();
    std::lock_guard<std::mutex> lock(f.mutex);
    return f.line == 0 ? "" : "line " + std::to_string(f.line) + ": " + f.what;
}

void NoteRecordLine(const void *record, size_t line)
{
    // Only the reading thread makes records, so no lock is taken here.
    FaultState().records.emplace_back(record, line);
}

size_t RecordLine(const void *record)
{
    for (const auto &[r, line] : FaultState().records)
        if (r == record)
            return line;
    return 0;
}

}  // namespace save
