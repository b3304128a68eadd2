#pragma once
// The sections of the save file, in the order they are written: each a tag,
// the heading line some carry, the save bar's value after it, its writer, and
// how a block of it is read back (a new record, then one call per data line).
#include "career/save/chunk_jobs.h"
#include "career/save/field_table.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace save {

struct Section {
    const char *tag;
    const char *heading;  // nullptr: none
    int progress;         // the save bar after the section
    void (*write)(SaveOut &out, const char *tag);
    void *(*create)();  // nullptr: written only, its blocks are skipped on reading
    void (*apply)(void *record, std::string_view key, std::string_view value);
    // Makes `count` records at once, as `count` calls of create would (nullptr:
    // made one by one).
    void (*createRun)(void **records, size_t count);
};

// Every section after the general block, in file order.
std::span<const Section> Sections();

// The generic pieces a section is made of.
template <class T>
bool KeepAll(const T &)
{
    return true;
}

// The table's PlainRows, found once.
template <class T, const auto &Table>
const std::vector<PlainLine> *PlainRowsOf(const char *tag)
{
    static const std::vector<PlainLine> rows = PlainRows<T>(tag, Table);
    return &rows;
}

template <class T, const auto &Table, bool (*Keep)(const T &) = KeepAll<T>>
void WriteAll(SaveOut &out, const char *tag)
{
    const auto *plain = PlainRowsOf<T, Table>(tag);
    for (T *record : T::list)
        if (Keep(*record))
            WriteBlock<T>(out, tag, Table, *record, false, plain);
}

// Records a chunk of a big section reads on one thread, and the most a chunk
// formats on one thread.
constexpr size_t kRecordsPerChunk = 4096;
// A section of some thousand records (the players: 10 MB in a long career)
// is still formatted in a few chunks a thread: chunks of at least this many.
constexpr size_t kMinRecordsPerChunk = 256;

// Records a chunk of a section of `count` records formats: about four chunks
// a thread.
inline size_t RecordsPerWrittenChunk(size_t count)
{
    return std::clamp(count / (4 * static_cast<size_t>(ChunkThreads())), kMinRecordsPerChunk, kRecordsPerChunk);
}

// The same with each block's values on one line (the sections of many
// records: a line for each value made them most of the file). A big section
// is formatted in chunks on a few threads, each into a part of its own, and
// the parts are written in order: the same bytes as on one thread.
template <class T, const auto &Table, bool (*Keep)(const T &) = KeepAll<T>>
void WriteAllOnOneLine(SaveOut &out, const char *tag)
{
    // A table with a row written for other readers only keeps a line a value.
    static const bool oneLine = ReadsEveryRowWritten(Table);
    const auto *plain = PlainRowsOf<T, Table>(tag);
    if (T::list.Count() < 2 * kMinRecordsPerChunk) {
        for (T *record : T::list)
            if (Keep(*record))
                WriteBlock<T>(out, tag, Table, *record, oneLine, plain);
        return;
    }
    const std::vector<T *> records = T::list.Snapshot();
    const size_t perChunk = RecordsPerWrittenChunk(records.size());
    const size_t chunks = (records.size() + perChunk - 1) / perChunk;
    std::vector<std::string> parts(chunks);
    std::vector<uint64_t> lines(chunks);
    // Each part's lines are checked as they are made, on its own thread.
    std::vector<std::unique_ptr<LineCheck>> checks(chunks);
    RunChunks(
        chunks,
        [&](size_t k) {
            SaveOut part(out.Version());
            if (out.Checking()) {
                checks[k] = out.Checking()->PieceCheck();
                part.CheckWith(checks[k].get());
            }
            // The room of a part already written is used again: fresh memory
            // costs more at its first use than the formatting. Room for the
            // longest blocks at once: growing the text would copy it, and
            // room never written costs no memory.
            part.Text() = out.TakeRoom();
            part.Text().reserve(perChunk * 1024);
            const size_t end = std::min(records.size(), (k + 1) * perChunk);
            for (size_t i = k * perChunk; i < end; ++i)
                if (Keep(*records[i]))
                    WriteBlock<T>(part, tag, Table, *records[i], oneLine, plain);
            lines[k] = part.Lines();
            parts[k].swap(part.Text());
        },
        // The file's own thread copies each part while formatting goes on.
        [&](size_t k) {
            out.HandPart(parts[k], lines[k], checks[k].get());
            checks[k].reset();
        });
}

// A line read into no record (nullptr) goes to a record of this thread's
// own that no registry holds: a check of a save's values reads them as the
// load does without building a world.
template <class T, const auto &Table>
void ApplyLine(void *record, std::string_view key, std::string_view value)
{
    static const FieldIndex<T> index(Table);
    if (!record) {
        static thread_local T scratch;
        index.Apply(scratch, key, value);
        return;
    }
    index.Apply(*static_cast<T *>(record), key, value);
}

template <class T>
void *CreateRecord()
{
    return T::New();
}

// For a class whose New() appends to its registry: the records of a big
// section are built on a few threads (building them is mostly the first
// use of their memory).
template <class T>
void CreateRecordRun(void **records, size_t count)
{
    std::vector<T *> made(count);
    T::list.CreateRun(made.data(), count, ChunkThreads());
    std::copy(made.begin(), made.end(), records);
}

// The sections of each block group (their files).
Section PlayerSection();
Section ClubSection();
Section LeagueSection();
Section CoachSection();
Section ChildSection();
Section GroundSection();
Section GameStatsSection();
Section SeasonStatsSection();
Section TeamCareerStatsSection();
Section CareerStatsSection();
Section TeamGameStatsSection();
Section HistoricalGameSection();
Section TeamHistorySection();
Section AwardSection();
Section PlayerLogSection();
Section FixtureSection();
Section PlayoffSection();
Section PromotionSection();
Section ForecastSection();
Section NewsSection();
Section WindowSection();
Section TransactionLogSection();
Section ScoutingReportSection();
Section DraftPickSection();
Section ContractSection();
Section ContractStructureSection();
Section TradeSection();
Section TribunalSection();
Section ShortlistSection();

}  // namespace save
