/*
 * Turns the lines of a save's blocks into record fields and words what is wrong with a line.
 * ReadBlocksApart finds a run of blocks in the list of marked lines, makes their records, then
 * hands chunks of blocks to ApplyDataLine, which checks the key before ReadValues applies the
 * value. The functions ending in Text only build a message; those starting with Note pass it to
 * NoteLoadFault. Line indexes count from 0 here and from 1 in the messages.
 */
#include "career/save/read_apart.h"

#include "career/save/check_save.h"
#include "career/save/load_faults.h"
#include "common/quoted_text.h"

#include <algorithm>
#include <string_view>
#include <utility>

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

std::string Shown(std::string_view text) { return QuotedText(text, 40); }

std::string DamagedKeyText(std::string_view block, std::string_view key)
{
    // An empty line is none.
    if (key.empty() || IsKeyWord(key))
        return "";
    return "a line of the " + std::string(block) + " block is damaged (its key \"" + Shown(key) +
           "\" is no key of the game's).";
}

bool NoteDamagedKey(std::string_view block, std::string_view key, size_t index)
{
    const std::string damaged = DamagedKeyText(block, key);
    if (damaged.empty())
        return false;
    NoteLoadFault(index + 1, damaged);
    return true;
}

// The reader reports through shared state, so the block name is set and both fault holders are
// emptied before it runs; otherwise a fault of the previous value would be blamed on this one.
ValueFault ReadValues(const Section &section, void *record, std::string_view key, std::string_view value)
{
    readingBlock = section.tag;
    badNumber = false;
    fieldCheck = {};
    section.apply(record, key, value);
    return TakeValueFault();
}

void ApplyDataLine(const Section &section, void *record, std::string_view line, size_t index)
{
    // Only the first TAB splits the line, so a value may hold more of them. Without a TAB the
    // whole line is the key and the value is empty.
    const size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    const std::string_view value = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    // A damaged key stops here, before the record is touched.
    if (NoteDamagedKey(section.tag, key, index))
        return;
    if (const ValueFault fault = ReadValues(section, record, key, value); fault.Any())
        NoteLoadFault(index + 1, ValueFaultText(section.tag, key, fault));
}

std::string ValueFaultText(std::string_view block, std::string_view key, const ValueFault &fault)
{
    // An unreadable number is told first; the range is looked at only when the number could be
    // read.
    if (fault.bad)
        return "the " + std::string(block) + " value \"" + std::string(key.substr(0, 40)) +
               "\" is not a number the game can hold.";
    // The key of the row read: on a "values" line, the field's own.
    const FieldCheck &found = fault.found;
    const std::string named = "the " + std::string(block) + " value \"" + std::string(found.key.substr(0, 40)) + "\"";
    // Fields count from 0, so field 2 is shown as "field 3"; for field 0 nothing is added.
    const std::string field = found.field > 0 ? " (field " + std::to_string(found.field + 1) + " of the line)" : "";
    // A lower bound above the upper one is an empty range: no number fits, so there are no limits
    // to show.
    const std::string what = found.held.lo > found.held.hi
                                 ? " holds a number where the game keeps none"
                                 : " " + std::to_string(found.value) + " is outside " + std::to_string(found.held.lo) +
                                       " to " + std::to_string(found.held.hi);
    return named + what + field + ".";
}

bool BlockNeedsId(std::string_view block) { return FindKeyBounds(block, "id") != nullptr; }

std::string BlockWithoutIdText(std::string_view block)
{
    return "the " + std::string(block) +
           " block opened here has no \"id\" line, and the game cannot tell which record it is.";
}

void NoteBlockWithoutId(std::string_view block, size_t openIndex)
{
    NoteLoadFault(openIndex + 1, BlockWithoutIdText(block));
}

std::string LineBetweenBlocksText(std::string_view line)
{
    const size_t tab = line.find('\t');
    if (tab != std::string_view::npos)
        return "the value \"" + std::string(line.substr(0, std::min<size_t>(tab, 40))) +
               "\" stands outside any block (the block it belongs to was closed early).";
    // Without a TAB, only a closing mark or the end of the general block is a fault; other lines
    // pass with an empty text.
    const MarkKind kind = KindOfMark(MarkCodeOf(line));
    if (kind.closes || line == "EndGeneralInfo")
        return "the line \"" + std::string(line) + "\" closes no open block.";
    return "";
}

void NoteLineBetweenBlocks(std::string_view line, size_t index)
{
    if (std::string why = LineBetweenBlocksText(line); !why.empty())
        NoteLoadFault(index + 1, std::move(why));
}

std::string OpenedInGeneralText(std::string_view tag)
{
    return "a " + std::string(tag) + " block opens inside the general block, which has not closed.";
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
    // The marks must be in ascending order for this search; it gives the first mark at or after
    // the starting line.
    size_t mark = static_cast<size_t>(std::lower_bound(marks.begin(), marks.end(), first) - marks.begin());
    size_t i = first;
    while (i < lines.size() && mark < marks.size() && marks[mark] == i && KindOfMark(codes[mark]).opens == &section) {
        ++mark;
        // Marks other than this section's closing one are passed over, so those lines stay in the
        // block as data.
        while (mark < marks.size() && KindOfMark(codes[mark]).closes != &section)
            ++mark;
        // A block that is never closed runs to the end of the file, and the next step then keeps i
        // from going past it.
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
    // The first data line's index, counted from 0, equals the opening line's number counted from
    // 1.
    for (size_t b = 0; b < blocks.size(); ++b)
        NoteRecordLine(records[b], blocks[b].from);
    const bool needsId = BlockNeedsId(section.tag);
    // Chunk k takes the blocks from k * kRecordsPerChunk on, so no two chunks share a record.
    const auto readChunk = [&](size_t k) {
        const size_t end = std::min(blocks.size(), (k + 1) * kRecordsPerChunk);
        for (size_t b = k * kRecordsPerChunk; b < end; ++b) {
            IdSeen id;
            for (size_t l = blocks[b].from; l < blocks[b].to; ++l) {
                ApplyDataLine(section, records[b], lines[l], l);
                id.Note(lines[l]);
            }
            if (needsId && !id.seen)
                NoteBlockWithoutId(section.tag, blocks[b].from - 1);
        }
    };
    // Rounded up: one block more than a full chunk makes two chunks. No blocks make none, and a
    // single chunk is read on the calling thread.
    const size_t chunks = (blocks.size() + kRecordsPerChunk - 1) / kRecordsPerChunk;
    if (chunks < 2)
        for (size_t k = 0; k < chunks; ++k)
            readChunk(k);
    else
        RunChunks(chunks, readChunk);
    return i;
}

}  // namespace save
