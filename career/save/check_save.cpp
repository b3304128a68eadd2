#include "career/save/check_save.h"

#include "career/save/general_block.h"
#include "career/save/save_check.h"
#include "career/save/sections.h"
#include "common/text.h"
#include "common/text_file.h"

#include <algorithm>
#include <future>
#include <unordered_map>

namespace save {

namespace {
const Section *SectionOfTag(std::string_view tag)
{
    static const std::unordered_map<std::string_view, const Section *> byTag = [] {
        std::unordered_map<std::string_view, const Section *> map;
        for (const Section &s : Sections())
            map.emplace(s.tag, &s);
        return map;
    }();
    const auto it = byTag.find(tag);
    return it == byTag.end() ? nullptr : it->second;
}
}  // namespace

const Section *BlockOpenedBy(std::string_view line)
{
    if (line.size() <= 3 || line.compare(0, 3, "New") != 0)
        return nullptr;
    // Blocks of one section come in long runs: the last one found is tried
    // first (each thread reading lines keeps its own).
    static thread_local const Section *last = nullptr;
    const std::string_view tag = line.substr(3);
    if (last && tag == last->tag)
        return last;
    const Section *found = SectionOfTag(tag);
    if (found)
        last = found;
    return found;
}

bool ClosesBlock(std::string_view line, const Section &section)
{
    return line.size() > 3 && line.compare(0, 3, "End") == 0 && line.substr(3) == section.tag;
}

namespace {
// A code is the opened section's place in Sections() + 1 (0: none), and
// above it the closed one's the same way, or kEndsSave.
constexpr uint16_t kEndsSave = 0xfe;

uint16_t PlaceOf(const Section *section)
{
    return section ? static_cast<uint16_t>(section - Sections().data() + 1) : 0;
}
}  // namespace

uint16_t MarkCodeOf(std::string_view line)
{
    uint16_t closes = 0;
    if (line.size() > 3 && line.compare(0, 3, "End") == 0)
        closes = line == "EndSaveGame" ? kEndsSave : PlaceOf(SectionOfTag(line.substr(3)));
    return static_cast<uint16_t>(PlaceOf(BlockOpenedBy(line)) | closes << 8);
}

MarkKind KindOfMark(uint16_t code)
{
    const auto section = [](unsigned place) { return place ? &Sections()[place - 1] : nullptr; };
    const unsigned closes = code >> 8;
    return {section(code & 0xff), closes == kEndsSave ? nullptr : section(closes), closes == kEndsSave};
}

std::string CheckSaveLines(const SaveLines &lines)
{
    size_t i = 0;
    while (i < lines.size() && lines[i].empty())
        ++i;
    if (i == lines.size())
        return "the file is empty.";
    if (lines[i] != "GeneralInfo")
        return "the file is not a saved game.";
    bool generalClosed = false;
    int version = 0;  // 0: no version line, a file written by another program
    for (++i; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line == "EndGeneralInfo") {
            generalClosed = true;
            break;
        }
        if (line.starts_with("saveversion\t"))
            version = StrToInt(line.substr(12));
    }
    if (version > kSaveVersion)
        return "it was saved by a newer version of the game.";
    if (!generalClosed)
        return "the file ends before its general block is complete.";

    // Only the lines that may open or close a block change what is open:
    // the others are skipped.
    const Section *open = nullptr;  // the open block's section, nullptr between blocks
    size_t openedAt = 0;            // its opening line
    const std::vector<uint32_t> &marks = lines.Marks();
    auto mark = std::upper_bound(marks.begin(), marks.end(), i);
    for (i = lines.size(); mark != marks.end(); ++mark) {
        const MarkKind kind = KindOfMark(lines.MarkCodes()[static_cast<size_t>(mark - marks.begin())]);
        if (!open) {
            if (kind.endsSave) {
                i = *mark;
                break;
            }
            open = kind.opens;
            openedAt = *mark;
            continue;
        }
        if (kind.closes == open)
            open = nullptr;
        else if (kind.opens)
            return "line " + std::to_string(openedAt + 1) + ": a " + std::string(open->tag) +
                   " block does not close (line " + std::to_string(*mark + 1) + " opens a " +
                   std::string(kind.opens->tag) + " block inside it).";
    }
    if (open)
        return "line " + std::to_string(openedAt + 1) + ": the file ends inside the " + std::string(open->tag) +
               " block opened here.";
    // A file of another program ends after its last block; one of this game
    // carries the end line, so a copy cut between blocks is seen.
    if (i == lines.size())
        return version == 0 ? "" : "the file ends before the save is complete.";
    bool checked = false;
    for (++i; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        if (!checked && lines[i].starts_with(kCheckKey) && lines[i].substr(kCheckKey.size()).starts_with("\t")) {
            checked = true;
            continue;
        }
        return "the file goes on after the end of the save.";
    }
    if (version >= kCheckedLayout && !checked)
        return "the file has lost its check line, so a change to it cannot be ruled out.";
    return "";
}

namespace {
// Every line of a save holds a key, a block's tag or a closing, and its CR LF.
constexpr size_t kMinSaveBytesPerLine = 4;

// The check line, when the text has one, against the bytes before it.
std::string CheckBytes(std::string_view content)
{
    const CheckLine check = FindCheckLine(content);
    if (check.at == std::string_view::npos || CheckHolds(content.substr(0, check.at), check))
        return "";
    return "the file was changed or damaged after the game saved it (its check line does not match its contents).";
}
}  // namespace

std::string CheckSaveText(std::string_view content, SaveLines &lines)
{
    // What the file is as text, before it is split: a line costs more in
    // memory than its bytes in the file, and no save has lines this short.
    if (content.size() > kMaxSaveFileBytes) {
        const auto [sizeText, mostText] = SizeTexts(content.size(), kMaxSaveFileBytes);
        return "the file is " + sizeText + ", larger than any the game can hold (at most " + mostText + ").";
    }
    // The check over the bytes is found on a thread of its own while the
    // lines are counted and split; the text's shape comes from the same count
    // (its LFs and CRs). The faults are told in the same order as when found
    // one after the other.
    const std::string_view whole = content;
    content = StripBom(content);
    std::future<std::string> bytesProblem = std::async(std::launch::async, [content] { return CheckBytes(content); });
    const LineCount count = CountSaveLines(content);
    if (const std::string shape = TextShapeProblem(whole, count.lfs, count.crs); !shape.empty())
        return shape + ".";
    if (count.lines > content.size() / kMinSaveBytesPerLine + 64)
        return "the file is not a saved game (" + std::to_string(count.lines) + " lines in " +
               SizeText(content.size()) + ").";
    SplitSaveLines(content, count, lines);
    std::string problem = CheckSaveLines(lines);
    if (problem.empty())
        problem = bytesProblem.get();
    return problem;
}

}  // namespace save
