#include "career/save/saved_values_check.h"

#include "career/save/check_save.h"
#include "career/save/general_block.h"
#include "career/save/read_apart.h"
#include "career/save/sections.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_lines.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace save {

namespace {
// The readers change nothing but their own record while the check reads.
struct CheckingOnly {
    bool was = checkingOnly;
    CheckingOnly() { checkingOnly = true; }
    ~CheckingOnly() { checkingOnly = was; }
};
}  // namespace

void SavedValuesCheck::Feed(std::string_view text)
{
    const CheckingOnly checking;
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && fault_.empty() && !ended_) {
        // A line ends at LF or NUL, as the load splits it.
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char *stop = lf ? lf : end;
        if (const void *nul = std::memchr(p, '\0', static_cast<size_t>(stop - p)))
            stop = static_cast<const char *>(nul);
        if (stop == end) {
            carry_.append(p, static_cast<size_t>(end - p));
            return;
        }
        std::string_view line(p, static_cast<size_t>(stop - p));
        if (!carry_.empty()) {
            carry_.append(line);
            line = carry_;
        }
        ++line_;
        // Its CRs are dropped: the one before the LF, and any other.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.find('\r') != std::string_view::npos) {
            std::string cleaned;
            for (const char c : line)
                if (c != '\r')
                    cleaned.push_back(c);
            Line(cleaned);
        } else {
            Line(line);
        }
        carry_.clear();
        p = stop + 1;
    }
}

void SavedValuesCheck::Finish()
{
    if (carry_.empty())
        return;
    std::string last;
    last.swap(carry_);
    last.push_back('\n');
    Feed(last);
}

// The line dispatch of the load (load_game.cpp) for the values it reads:
// the general block's lines, and the data lines of each block whose records
// the load makes; the blocks of a tag no reader knows are skipped.
void SavedValuesCheck::Line(std::string_view line)
{
    if (!skipTo_.empty()) {
        if (line == skipTo_) {
            skipTo_.clear();
            return;
        }
        if (!BlockOpenedBy(line) && line != "GeneralInfo" && line != "EndSaveGame")
            return;
        skipTo_.clear();
    }
    if (general_) {
        if (line == "EndGeneralInfo") {
            general_ = false;
            return;
        }
        const size_t tab = line.find('\t');
        const std::string_view key = line.substr(0, tab);
        std::string fault = DamagedKeyText("GeneralInfo", key);
        if (fault.empty())
            fault = ReadGeneralValues(key, tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
        if (!fault.empty())
            fault_ = "line " + std::to_string(line_) + ": " + fault;
        return;
    }
    if (!open_) {
        if (line == "EndSaveGame") {
            ended_ = true;
        } else if (line == "GeneralInfo") {
            general_ = true;
        } else if ((open_ = BlockOpenedBy(line))) {
            needsId_ = open_->create && BlockNeedsId(open_->tag);
            hadId_ = false;
            openedAt_ = line_;
        } else if (line.starts_with("New") && line.size() > 3 && line.find('\t') == std::string_view::npos) {
            skipTo_ = "End" + std::string(line.substr(3));
        }
        return;
    }
    if (ClosesBlock(line, *open_)) {
        if (needsId_ && !hadId_)
            fault_ = "line " + std::to_string(openedAt_) + ": " + BlockWithoutIdText(open_->tag);
        open_ = nullptr;
        return;
    }
    if (open_->create)
        DataLine(line);
}

void SavedValuesCheck::DataLine(std::string_view line)
{
    const size_t tab = line.find('\t');
    const std::string_view key = line.substr(0, tab);
    if (needsId_ && !hadId_) {
        IdSeen id;
        id.Note(line);
        hadId_ = id.seen;
    }
    std::string fault = DamagedKeyText(open_->tag, key);
    if (fault.empty()) {
        const std::string_view value = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
        if (const ValueFault found = ReadValues(*open_, nullptr, key, value); found.Any())
            fault = ValueFaultText(open_->tag, key, found);
    }
    if (!fault.empty())
        fault_ = "line " + std::to_string(line_) + ": " + fault;
}

namespace {
// Texts shorter than this are checked on the calling thread alone.
constexpr size_t kCheckApartFrom = size_t{4} << 20;

// The place after the first line at or past `from` that closes a block of a
// section ("End" + its tag): the text goes on between blocks there.
size_t AfterABlock(std::string_view text, size_t from)
{
    for (size_t at = text.find("\nEnd", from); at != std::string_view::npos; at = text.find("\nEnd", at + 1)) {
        const size_t start = at + 1;
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            return text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (KindOfMark(MarkCodeOf(line)).closes)
            return end + 1;
    }
    return text.size();
}

size_t LineEnds(std::string_view piece)
{
    size_t ends = 0;
    for (const char c : piece)
        ends += c == '\n' || c == '\0';
    return ends;
}
}  // namespace

std::string CheckSavedValues(std::string_view text)
{
    std::vector<size_t> cuts = {0};
    if (text.size() >= kCheckApartFrom) {
        // The general block comes first and is short: no cut falls in it.
        const size_t pieces = 4 * static_cast<size_t>(ChunkThreads());
        for (size_t k = 1; k < pieces; ++k)
            if (const size_t cut = AfterABlock(text, std::max(cuts.back(), k * text.size() / pieces));
                cut < text.size() && cut > cuts.back())
                cuts.push_back(cut);
    }
    cuts.push_back(text.size());
    const size_t pieces = cuts.size() - 1;
    if (pieces == 1) {
        SavedValuesCheck check;
        check.Feed(text);
        check.Finish();
        return check.Fault();
    }
    std::vector<size_t> linesBefore(pieces + 1, 0);
    RunChunks(pieces, [&](size_t k) { linesBefore[k + 1] = LineEnds(text.substr(cuts[k], cuts[k + 1] - cuts[k])); });
    for (size_t k = 0; k < pieces; ++k)
        linesBefore[k + 1] += linesBefore[k];
    std::vector<std::string> faults(pieces);
    RunChunks(pieces, [&](size_t k) {
        SavedValuesCheck check(linesBefore[k]);
        check.Feed(text.substr(cuts[k], cuts[k + 1] - cuts[k]));
        if (k + 1 == pieces)
            check.Finish();
        faults[k] = check.Fault();
    });
    for (const std::string &fault : faults)
        if (!fault.empty())
            return fault;
    return "";
}

}  // namespace save
