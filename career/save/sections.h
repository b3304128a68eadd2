#pragma once
// The sections of the save file, in the order they are written: each a tag,
// the heading line some carry, the save bar's value after it, its writer, and
// how a block of it is read back (a new record, then one call per data line).
#include "career/save/field_table.h"

#include <span>
#include <string>
#include <string_view>

namespace save {

struct Section {
    const char *tag;
    const char *heading;  // nullptr: none
    int progress;         // the save bar after the section
    void (*write)(SaveOut &out, const char *tag);
    void *(*create)();  // nullptr: written only, its blocks are skipped on reading
    void (*apply)(void *record, std::string_view key, std::string_view value);
};

// Every section after the general block, in file order.
std::span<const Section> Sections();

// The generic pieces a section is made of.
template <class T>
bool KeepAll(const T &)
{
    return true;
}

template <class T, const auto &Table, bool (*Keep)(const T &) = KeepAll<T>>
void WriteAll(SaveOut &out, const char *tag)
{
    for (T *record : T::list)
        if (Keep(*record))
            WriteBlock<T>(out, tag, Table, *record);
}

// The same with each block's values on one line (the sections of many
// records: a line for each value made them most of the file).
template <class T, const auto &Table, bool (*Keep)(const T &) = KeepAll<T>>
void WriteAllOnOneLine(SaveOut &out, const char *tag)
{
    // A table with a row written for other readers only keeps a line a value.
    static const bool oneLine = ReadsEveryRowWritten(Table);
    for (T *record : T::list)
        if (Keep(*record))
            WriteBlock<T>(out, tag, Table, *record, oneLine);
}

template <class T, const auto &Table>
void ApplyLine(void *record, std::string_view key, std::string_view value)
{
    static const FieldIndex<T> index(Table);
    index.Apply(*static_cast<T *>(record), key, value);
}

template <class T>
void *CreateRecord()
{
    return T::New();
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
