#include "career/save/saved_values_check.h"

#include "career/save/check_save.h"
#include "career/save/check_world.h"
#include "career/save/general_block.h"
#include "career/save/read_apart.h"
#include "career/save/saved_bounds.h"
#include "career/save/sections.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_file_bytes.h"
#include "career/save/save_lines.h"
#include "common/text.h"
#include "common/text_file.h"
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
}  // namespace

// What the check keeps of each section whose blocks it has read: whether a
// block needs its id line, and the facts reader of a section the world check
// reads.
struct SavedValuesCheck::Reading {
    struct Of {
        bool needsId = false;
        std::unique_ptr<FactsReader> facts;
    };
    std::map<const Section *, Of> sections;
    const Section *last = nullptr;  // blocks of one section come in long runs
    Of *lastOf = nullptr;
    Of &For(const Section &section)
    {
        if (&section == last)
            return *lastOf;
        auto it = sections.find(&section);
        if (it == sections.end())
            it = sections.emplace(&section, Of{BlockNeedsId(section.tag), MakeFactsReader(section)}).first;
        last = &section;
        lastOf = &it->second;
        return *lastOf;
    }
};

SavedValuesCheck::SavedValuesCheck() : SavedValuesCheck(0, false) {}

SavedValuesCheck::SavedValuesCheck(size_t linesBefore, bool piece)
    : line_(linesBefore), reading_(std::make_unique<Reading>())
{
    // What a load in this program keeps when the file leaves a value out.
    GeneralFacts &g = world_.general;
    g = {currentYear, currentDay, 0, TCoach::maxid, injuryWeight};
    // A piece starts after the general block.
    if (piece) {
        g.playerMaxId = g.coachMaxId = kNotRaised;
        hadGeneral_ = true;
    }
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

// Whether quick lines (PlainLine) may pass unseen after the lines given so
// far: inside a block whose values only are checked (the world check reads
// no record of it), and once a fault is found (nothing more is looked at).
bool SavedValuesCheck::QuickAfter() const
{
    return !fault_.empty() || ended_ ||
           (open_ && !facts_ && !general_ && skipTo_.empty() && open_->create);
}

// A data line of a plain reader in a block whose records the world check
// does not read is taken as written: only its key is looked at here. False
// when it must be read back as the load reads it.
bool SavedValuesCheck::TakenAsWritten(std::string_view key)
{
    if (!open_ || facts_ || general_ || !skipTo_.empty() || !open_->create || !IsKeyWord(key))
        return false;
    ++line_;
    if (needsId_ && !hadId_)
        hadId_ = key == "id" || key == kValuesKey;
    return true;
}

bool SavedValuesCheck::Line(std::string_view line, const PlainLine *plain, uint64_t number)
{
    line_ = number - 1;
    // Text alone: no number is read, so none is refused.
    if (!(plain->kind == PlainLine::Kind::kText && TakenAsWritten(line.substr(0, line.find('\t')))))
        TakeLine(line);
    return QuickAfter();
}

bool SavedValuesCheck::Number(std::string_view key, long long value, std::string_view line, const PlainLine *plain,
                              uint64_t number)
{
    line_ = number - 1;
    // One number: held to its bounds as it is.
    if (plain->kind != PlainLine::Kind::kNumber || !TakenAsWritten(key)) {
        TakeLine(line);
        return QuickAfter();
    }
    // The number as written is the number read, unless it is none the game
    // holds (which the reader reads as the largest it holds).
    ValueFault fault;
    fault.bad = value > kMaxSavedNumber || value < -kMaxSavedNumber;
    const int read = static_cast<int>(std::clamp<long long>(value, -kMaxSavedNumber, kMaxSavedNumber));
    if (!plain->held.Holds(read))
        fault.found = {nullptr, 0, 0, key, true, 0, read, plain->held};
    if (fault.Any() && fault_.empty() && !ended_)
        Refuse(line_, ValueFaultText(open_->tag, key, fault));
    return QuickAfter();
}

void SavedValuesCheck::BetweenBlocks(std::string_view line)
{
    if (std::string why = LineBetweenBlocksText(line); !why.empty())
        Refuse(line_, std::move(why));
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

void SavedValuesCheck::OpenBlock(const Section *section, const void *written)
{
    open_ = section;
    hadId_ = false;
    openedAt_ = line_;
    needsId_ = false;
    facts_ = writtenFacts_ = nullptr;
    written_ = nullptr;
    record_ = nullptr;
    if (!open_->create)
        return;
    Reading::Of &of = reading_->For(*open_);
    needsId_ = of.needsId;
    if (of.facts && written) {
        // The writer's record gives the facts: the block's lines are only
        // held to their bounds.
        written_ = written;
        writtenFacts_ = of.facts.get();
    } else if (of.facts) {
        facts_ = of.facts.get();
        record_ = facts_->Begin();
    }
}

void SavedValuesCheck::CloseBlock()
{
    if (needsId_ && !hadId_)
        Refuse(openedAt_, BlockWithoutIdText(open_->tag));
    else if (facts_)
        facts_->End(world_, openedAt_);
    else if (written_)
        writtenFacts_->FromRecord(world_, written_, openedAt_);
    open_ = nullptr;
    facts_ = writtenFacts_ = nullptr;
    record_ = nullptr;
    written_ = nullptr;
}

bool SavedValuesCheck::Open(std::string_view tag, const void *record, std::string_view line, uint64_t number)
{
    line_ = number - 1;
    if (!fault_.empty() || ended_ || open_ || general_ || !skipTo_.empty()) {
        TakeLine(line);
        return QuickAfter();
    }
    // Blocks of one section come in long runs, written with its tag: the
    // section is found once.
    if (tag.data() != openTag_.data() || tag.size() != openTag_.size()) {
        openSection_ = BlockOpenedBy(line);
        openTag_ = tag;
    }
    if (!openSection_) {
        TakeLine(line);
        return QuickAfter();
    }
    ++line_;
    OpenBlock(openSection_, record);
    return QuickAfter();
}

bool SavedValuesCheck::Close(std::string_view tag, std::string_view line, uint64_t number)
{
    line_ = number - 1;
    if (!fault_.empty() || ended_ || !open_ || general_ || !skipTo_.empty() ||
        (tag.data() != open_->tag && tag != open_->tag)) {
        TakeLine(line);
        return QuickAfter();
    }
    ++line_;
    CloseBlock();
    return QuickAfter();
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
        if (!BlockOpenedBy(line) && line != "GeneralInfo" && line != "EndSaveGame") {
            // The end of a block this game reads is no part of another's.
            if (line.starts_with("End"))
                BetweenBlocks(line);
            return;
        }
        skipTo_.clear();
    }
    if (general_) {
        if (line == "EndGeneralInfo") {
            general_ = false;
            return;
        }
        if (const Section *inside = BlockOpenedBy(line)) {
            Refuse(line_, OpenedInGeneralText(inside->tag));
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
            if (hadGeneral_)
                Refuse(line_, std::string(kSecondGeneralText));
            general_ = hadGeneral_ = true;
        } else if (const Section *section = BlockOpenedBy(line)) {
            OpenBlock(section);
        } else if (line.starts_with("New") && line.size() > 3 && line.find('\t') == std::string_view::npos) {
            skipTo_ = "End" + std::string(line.substr(3));
        } else {
            BetweenBlocks(line);
        }
        return;
    }
    if (!line.empty() && line.front() == 'E' && ClosesBlock(line, *open_)) {
        CloseBlock();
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
    const std::string_view value = tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1);
    if (std::string damaged = DamagedKeyText(open_->tag, key); !damaged.empty()) {
        Refuse(line_, std::move(damaged));
        return;
    }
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

}  // namespace

namespace {
// The checks of the pieces of a text, in order (the first a check of the
// whole), merged into the first: each piece began as the check of the whole
// would, when every piece before the last ended between blocks. False, with
// nothing merged, when one did not (a line taken for a block's end was
// none): the text must be checked in one go.
bool MergePieces(std::vector<std::unique_ptr<SavedValuesCheck>> &checks)
{
    // Past a piece with a fault nothing counts: the first fault is found.
    for (size_t k = 0; k + 1 < checks.size() && checks[k]->Fault().empty(); ++k)
        if (!checks[k]->BetweenBlocks())
            return false;
    size_t lines = 0;
    std::vector<size_t> before(checks.size(), 0);
    for (size_t k = 0; k < checks.size(); ++k) {
        before[k] = lines;
        lines += checks[k]->LinesSeen();
    }
    for (size_t k = 1; k < checks.size(); ++k)
        checks[0]->Merge(*checks[k], before[k]);
    return true;
}
}  // namespace

namespace {
// Where a text may be cut into pieces checked apart: after lines that close
// a block, about `pieces` apart; the first cut is 0, the last the end.
std::vector<size_t> Cuts(std::string_view text, size_t pieces)
{
    const size_t size = text.size();
    std::vector<size_t> cuts = {0};
    for (size_t k = 1; k < pieces; ++k)
        if (const size_t cut = AfterABlock(text, std::max(cuts.back(), k * size / pieces)); cut < size && cut > cuts.back())
            cuts.push_back(cut);
    cuts.push_back(size);
    return cuts;
}
}  // namespace

std::string CheckSavedText(std::string_view text)
{
    // The general block comes first and is short: no cut falls in it.
    const size_t pieces = text.size() >= kCheckApartFrom ? 4 * static_cast<size_t>(ChunkThreads()) : 1;
    const std::vector<size_t> cuts = Cuts(text, pieces);
    std::vector<std::unique_ptr<SavedValuesCheck>> checks(cuts.size() - 1);
    RunChunks(checks.size(), [&](size_t k) {
        checks[k] = k == 0 ? std::make_unique<SavedValuesCheck>() : SavedValuesCheck::Piece(0);
        checks[k]->Feed(text.substr(cuts[k], cuts[k + 1] - cuts[k]));
        if (k + 1 == checks.size())
            checks[k]->Finish();
    });
    if (!MergePieces(checks)) {
        checks.clear();
        checks.push_back(std::make_unique<SavedValuesCheck>());
        checks[0]->Feed(text);
        checks[0]->Finish();
    }
    return checks[0]->WorldFault(TextPlaces(text));
}

std::string WhyFileWouldNotLoad(const std::string &path)
{
    FileBytes bytes;
    std::string why;
    if (!ReadFileBytes(path, bytes, &why))
        return why;
    SaveLines lines;
    if (why = CheckSaveText(bytes.View(), lines); !why.empty())
        return why;
    return CheckSavedText(StripBom(bytes.View()));
}

WorldFacts FactsOfText(std::string_view text)
{
    SavedValuesCheck check;
    check.Feed(text);
    check.Finish();
    WorldFacts facts = check.Facts();
    AddWhatRelinkingMakes(facts);
    return facts;
}

}  // namespace save
