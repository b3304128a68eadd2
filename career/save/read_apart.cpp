#include "career/save/read_apart.h"

#include "career/save/check_save.h"
#include "career/save/load_faults.h"

#include <algorithm>
#include <string_view>

namespace save {

namespace {
// Their readers set the record's own fields only: no pending links, no
// counters, no other record.
constexpr std::string_view kReadApart[] = {
    "GameStats",     "SeasonStats",        "TeamCareerStats", "CareerStats",    "TeamGameStats",
    "TeamHistoricalGame", "News",          "TransactionLog",  "PlayerLog",
};

struct Block {
    size_t from, to;  // its data lines
};
}  // namespace

void ApplyDataLine(const Section &section, void *record, std::string_view line, size_t index)
{
    const size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    const std::string_view value = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    badNumber = false;
    section.apply(record, key, value);
    if (badNumber)
        NoteBadValue(section.tag, key, index);
}

void NoteBadValue(std::string_view block, std::string_view key, size_t index)
{
    badNumber = false;
    NoteLoadFault(index + 1, "the " + std::string(block) + " value \"" + std::string(key.substr(0, 40)) +
                                 "\" is not a number the game can hold.");
}

void NoteLineBetweenBlocks(std::string_view line, size_t index)
{
    const size_t tab = line.find('\t');
    if (tab != std::string_view::npos) {
        NoteLoadFault(index + 1, "the value \"" + std::string(line.substr(0, std::min<size_t>(tab, 40))) +
                                     "\" stands outside any block (the block it belongs to was closed early).");
        return;
    }
    const MarkKind kind = KindOfMark(MarkCodeOf(line));
    if (kind.closes || line == "EndGeneralInfo")
        NoteLoadFault(index + 1, "the line \"" + std::string(line) + "\" closes no open block.");
}

bool ReadsBlocksApart(const Section &section)
{
    return section.create && std::find(std::begin(kReadApart), std::end(kReadApart), section.tag) != std::end(kReadApart);
}

size_t ReadBlocksApart(const SaveLines &lines, size_t first, const Section &section)
{
    // The blocks' ends are found among the marked lines, by their codes: a
    // line that is no mark opens and closes nothing.
    std::vector<Block> blocks;
    const std::vector<uint32_t> &marks = lines.Marks();
    const std::vector<uint16_t> &codes = lines.MarkCodes();
    size_t mark = static_cast<size_t>(std::lower_bound(marks.begin(), marks.end(), first) - marks.begin());
    size_t i = first;
    while (i < lines.size() && mark < marks.size() && marks[mark] == i && KindOfMark(codes[mark]).opens == &section) {
        ++mark;
        while (mark < marks.size() && KindOfMark(codes[mark]).closes != &section)
            ++mark;
        const size_t end = mark == marks.size() ? lines.size() : marks[mark];
        blocks.push_back({i + 1, end});
        i = std::min(end + 1, lines.size());
        if (mark < marks.size())
            ++mark;
    }

    std::vector<void *> records(blocks.size());
    if (section.createRun) {
        section.createRun(records.data(), records.size());
    } else {
        for (size_t b = 0; b < blocks.size(); ++b)
            records[b] = section.create();
    }
    for (size_t b = 0; b < blocks.size(); ++b)
        NoteRecordLine(records[b], blocks[b].from);
    const auto readChunk = [&](size_t k) {
        const size_t end = std::min(blocks.size(), (k + 1) * kRecordsPerChunk);
        for (size_t b = k * kRecordsPerChunk; b < end; ++b)
            for (size_t l = blocks[b].from; l < blocks[b].to; ++l)
                ApplyDataLine(section, records[b], lines[l], l);
    };
    const size_t chunks = (blocks.size() + kRecordsPerChunk - 1) / kRecordsPerChunk;
    if (chunks < 2)
        for (size_t k = 0; k < chunks; ++k)
            readChunk(k);
    else
        RunChunks(chunks, readChunk);
    return i;
}

}  // namespace save
