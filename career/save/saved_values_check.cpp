#include "career/save/saved_values_check.h"

#include "career/save/check_save.h"
#include "career/save/check_world.h"
#include "career/save/general_block.h"
#include "career/save/read_apart.h"
#include "career/save/saved_bounds.h"
#include "career/save/sections.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_lines.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <vector>

namespace save {

namespace {
// The readers change nothing but their own record while the check reads.
struct CheckingOnly {
    bool was = checkingOnly;
    CheckingOnly() { checkingOnly = true; }
    ~CheckingOnly() { checkingOnly = was; }
};

// A counter a piece of a text has not raised.
constexpr long long kNotRaised = LLONG_MIN;

// Keys are words of letters, digits, "_" and ":" (as DamagedKeyText has them).
bool PlainKey(std::string_view key)
{
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':'))
            return false;
    return !key.empty() && !(key.front() >= '0' && key.front() <= '9') && key.front() != '_' && key.front() != ':';
}
}  // namespace

// The facts readers of the sections whose blocks the world check reads.
struct SavedValuesCheck::Reading {
    std::map<const Section *, std::unique_ptr<FactsReader>> readers;
    FactsReader *For(const Section &section)
    {
        auto it = readers.find(&section);
        if (it == readers.end())
            it = readers.emplace(&section, MakeFactsReader(section)).first;
        return it->second.get();
    }
};

SavedValuesCheck::SavedValuesCheck() : SavedValuesCheck(0, false) {}

SavedValuesCheck::SavedValuesCheck(size_t linesBefore, bool piece)
    : line_(linesBefore), reading_(std::make_unique<Reading>())
{
    // What a load in this program keeps when the file leaves a value out.
    GeneralFacts &g = world_.general;
    g = {currentYear, currentDay, 0, TCoach::maxid, injuryWeight};
    if (piece)
        g.playerMaxId = g.coachMaxId = kNotRaised;
}

std::unique_ptr<SavedValuesCheck> SavedValuesCheck::Piece(size_t linesBefore)
{
    return std::unique_ptr<SavedValuesCheck>(new SavedValuesCheck(linesBefore, true));
}

SavedValuesCheck::~SavedValuesCheck() = default;

void SavedValuesCheck::Feed(std::string_view text)
{
    const char *p = text.data();
    const char *const end = p + text.size();
    // A line ends at LF or NUL, as the load splits it; a piece without a NUL
    // is searched for LFs alone.
    const bool nuls = std::memchr(p, '\0', text.size()) != nullptr;
    while (p != end && fault_.empty() && !ended_) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char *stop = lf ? lf : end;
        if (nuls)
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
        // Its CRs are dropped: the one before the LF, and any other.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (std::memchr(line.data(), '\r', line.size())) {
            std::string cleaned(line);
            std::erase(cleaned, '\r');
            TakeLine(cleaned);
        } else {
            TakeLine(line);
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

void SavedValuesCheck::Line(std::string_view line) { TakeLine(line); }

void SavedValuesCheck::Number(std::string_view key, long long value, std::string_view line,
                              const PlainNumber *plain)
{
    // A number of a block whose records the world check does not read,
    // which the load reads as one plain number: held to its bounds as it is.
    if (!plain || !open_ || facts_ || general_ || !skipTo_.empty() || !open_->create || !PlainKey(key)) {
        TakeLine(line);
        return;
    }
    ++line_;
    if (!fault_.empty() || ended_)
        return;
    if (needsId_ && !hadId_)
        hadId_ = key == "id";
    ValueFault fault;
    if (value > kMaxSavedNumber || value < -kMaxSavedNumber) {
        fault.bad = true;
    } else if (plain->bounds) {
        const KeyBounds &b = *plain->bounds;
        const ValueBounds held = b.count == 0 ? ValueBounds{1, 0} : b.fields[0];
        if (!held.Holds(value)) {
            fault.found.outside = true;
            fault.found.key = key;
            fault.found.value = static_cast<int>(value);
            fault.found.held = held;
        }
    }
    if (fault.Any())
        Refuse(line_, ValueFaultText(open_->tag, key, fault));
}

void SavedValuesCheck::Refuse(size_t line, std::string what)
{
    if (!fault_.empty())
        return;
    faultLine_ = line;
    fault_ = std::move(what);
}

std::string SavedValuesCheck::Fault() const
{
    if (fault_.empty() || faultLine_ == 0)
        return fault_;
    return "line " + std::to_string(faultLine_) + ": " + fault_;
}

void SavedValuesCheck::OpenBlock(const Section *section)
{
    open_ = section;
    needsId_ = open_->create && BlockNeedsId(open_->tag);
    hadId_ = false;
    openedAt_ = line_;
    facts_ = open_->create ? reading_->For(*open_) : nullptr;
    record_ = facts_ ? facts_->Begin() : nullptr;
}

// The line dispatch of the load (load_game.cpp) for the values it reads:
// the general block's lines, and the data lines of each block whose records
// the load makes; the blocks of a tag no reader knows are skipped.
void SavedValuesCheck::TakeLine(std::string_view line)
{
    ++line_;
    if (!fault_.empty() || ended_)
        return;
    const CheckingOnly checking;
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
        GeneralLine(line.substr(0, tab), tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
        return;
    }
    if (!open_) {
        if (line == "EndSaveGame") {
            ended_ = true;
        } else if (line == "GeneralInfo") {
            general_ = true;
        } else if (const Section *section = BlockOpenedBy(line)) {
            OpenBlock(section);
        } else if (line.starts_with("New") && line.size() > 3 && line.find('\t') == std::string_view::npos) {
            skipTo_ = "End" + std::string(line.substr(3));
        }
        return;
    }
    if (!line.empty() && line.front() == 'E' && ClosesBlock(line, *open_)) {
        if (needsId_ && !hadId_)
            Refuse(openedAt_, BlockWithoutIdText(open_->tag));
        else if (facts_)
            facts_->End(world_, openedAt_);
        open_ = nullptr;
        facts_ = nullptr;
        record_ = nullptr;
        return;
    }
    if (open_->create)
        DataLine(line);
}

void SavedValuesCheck::GeneralLine(std::string_view key, std::string_view value)
{
    std::string fault = DamagedKeyText("GeneralInfo", key);
    if (fault.empty())
        fault = ReadGeneralValues(key, value);
    if (!fault.empty()) {
        Refuse(line_, std::move(fault));
        return;
    }
    // The values the world check reads, as the load sets them.
    GeneralFacts &g = world_.general;
    std::string_view rest = value;
    if (key == "day")
        g.day = PopInt(rest);
    else if (key == "year")
        g.year = PopInt(rest);
    else if (key == "injuryWeight")
        g.injuryWeight = PopInt(rest);
    else if (key == "TPlayer::maxid")
        g.playerMaxId = PopInt(rest);
    else if (key == "TCoach::maxid")
        g.coachMaxId = std::max<long long>(g.coachMaxId, PopInt(rest));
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
    if (!PlainKey(key) && !key.empty()) {
        Refuse(line_, DamagedKeyText(open_->tag, key));
        return;
    }
    const std::string_view value = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    if (const ValueFault found = ReadValues(*open_, record_, key, value); found.Any()) {
        Refuse(line_, ValueFaultText(open_->tag, key, found));
        return;
    }
    if (facts_)
        facts_->Line(world_, key);
}

void SavedValuesCheck::Merge(LineCheck &piece, size_t lines)
{
    auto &p = static_cast<SavedValuesCheck &>(piece);
    if (fault_.empty() && !p.fault_.empty() && !ended_) {
        faultLine_ = p.faultLine_ ? p.faultLine_ + lines : 0;
        fault_ = std::move(p.fault_);
    }
    line_ = lines + p.line_;
    const auto shifted = [lines](auto &from, auto &into) {
        for (auto &f : from) {
            f.at.line += lines;
            into.push_back(std::move(f));
        }
    };
    shifted(p.world_.leagues, world_.leagues);
    shifted(p.world_.clubs, world_.clubs);
    shifted(p.world_.players, world_.players);
    shifted(p.world_.coaches, world_.coaches);
    shifted(p.world_.grounds, world_.grounds);
    shifted(p.world_.fixtures, world_.fixtures);
    shifted(p.world_.contracts, world_.contracts);
    shifted(p.world_.playoffs, world_.playoffs);
    shifted(p.world_.promotions, world_.promotions);
    shifted(p.world_.windows, world_.windows);
    world_.general.playerMaxId = std::max(world_.general.playerMaxId, p.world_.general.playerMaxId);
    world_.general.coachMaxId = std::max(world_.general.coachMaxId, p.world_.general.coachMaxId);
}

std::string SavedValuesCheck::WorldFault(const LinePlaces &places)
{
    if (!fault_.empty())
        return Fault();
    AddWhatRelinkingMakes(world_);
    return CheckWorld(world_, places);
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

std::string CheckSavedText(std::string_view text)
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
    SavedValuesCheck whole;
    if (pieces == 1) {
        whole.Feed(text);
        whole.Finish();
        return whole.WorldFault(TextPlaces(text));
    }
    std::vector<size_t> linesBefore(pieces + 1, 0);
    RunChunks(pieces, [&](size_t k) { linesBefore[k + 1] = LineEnds(text.substr(cuts[k], cuts[k + 1] - cuts[k])); });
    for (size_t k = 0; k < pieces; ++k)
        linesBefore[k + 1] += linesBefore[k];
    std::vector<std::unique_ptr<SavedValuesCheck>> checks(pieces);
    RunChunks(pieces, [&](size_t k) {
        SavedValuesCheck *check = k == 0 ? &whole : (checks[k] = SavedValuesCheck::Piece(0)).get();
        check->Feed(text.substr(cuts[k], cuts[k + 1] - cuts[k]));
        if (k + 1 == pieces)
            check->Finish();
    });
    for (size_t k = 1; k < pieces; ++k)
        whole.Merge(*checks[k], linesBefore[k]);
    return whole.WorldFault(TextPlaces(text));
}

}  // namespace save
