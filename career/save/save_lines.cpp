#include "career/save/save_lines.h"

#include "career/save/chunk_jobs.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace save {

namespace {
// Texts shorter than this are counted and split on the calling thread alone.
constexpr size_t kSplitApartFrom = size_t{4} << 20;

bool IsEnd(char c) { return c == '\n' || c == '\0'; }

// Whether a line starting at p (before end) may open or close a block.
bool MayMark(const char *p, const char *end)
{
    return end - p >= 3 && ((p[0] == 'N' && p[1] == 'e' && p[2] == 'w') || (p[0] == 'E' && p[1] == 'n' && p[2] == 'd'));
}

// The pieces a text is counted and split in: cut anywhere (a line may run
// over a cut), each piece's line ends counted apart.
size_t PiecesOf(size_t size) { return size < kSplitApartFrom ? 1 : static_cast<size_t>(ChunkThreads()) * 2; }
size_t PieceStart(size_t size, size_t pieces, size_t k) { return k * size / pieces; }

struct PieceCount {
    size_t ends = 0, lfs = 0, crs = 0;
};

// The LFs, NULs and CRs of [p, end), sixteen bytes at a time.
PieceCount CountPiece(const char *p, const char *end)
{
    PieceCount c;
    size_t nuls = 0;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
    while (end - p >= 16) {
        // Byte counters, added up before any can pass 255.
        __m128i lfAcc = _mm_setzero_si128(), crAcc = _mm_setzero_si128(), nulAcc = _mm_setzero_si128();
        for (int round = 0; round < 255 && end - p >= 16; ++round, p += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            lfAcc = _mm_sub_epi8(lfAcc, _mm_cmpeq_epi8(v, lf));
            crAcc = _mm_sub_epi8(crAcc, _mm_cmpeq_epi8(v, cr));
            nulAcc = _mm_sub_epi8(nulAcc, _mm_cmpeq_epi8(v, nul));
        }
        const auto sum = [&nul](__m128i acc) {
            const __m128i s = _mm_sad_epu8(acc, nul);
            return static_cast<size_t>(_mm_cvtsi128_si32(s)) + static_cast<size_t>(_mm_cvtsi128_si32(_mm_srli_si128(s, 8)));
        };
        c.lfs += sum(lfAcc);
        c.crs += sum(crAcc);
        nuls += sum(nulAcc);
    }
#endif
    for (; p != end; ++p) {
        c.lfs += *p == '\n';
        c.crs += *p == '\r';
        nuls += *p == '\0';
    }
    c.ends = c.lfs + nuls;
    return c;
}

// A mark's code not yet known (its line runs over a cut, or is cleaned).
constexpr uint16_t kCodeLater = 0xffff;

// Splits [from, to) of the text, ended lines only (before `tail`): the line
// after each line end starts at starts[line], `line` counting from `ends` + 1;
// a line with a CR elsewhere than before its end is noted in `dirty`, a line
// that may open or close a block in `marks` with its code in `codes`. The
// bytes are gone over once, sixteen at a time, for the three that matter
// (lines are a dozen bytes: a search a line costs more).
void SplitPiece(const char *text, const char *from, const char *to, const char *tail, const char *end, size_t ends,
                uint32_t *starts, std::vector<uint32_t> &dirty, std::vector<uint32_t> &marks,
                std::vector<uint16_t> &codes)
{
    size_t line = ends;  // the line the next byte is in
    // Where that line starts, when it starts in this piece, and whether it
    // is marked and waits for its code.
    const char *lineStart = from == text ? text : nullptr;
    bool waiting = false;
    if (lineStart && MayMark(text, end)) {
        marks.push_back(0);
        waiting = true;
    }
    const auto atByte = [&](const char *p) {
        if (*p == '\r') {
            // In the ended lines a CR has a byte after it.
            if (p < tail && !IsEnd(p[1]) && (dirty.empty() || dirty.back() != line))
                dirty.push_back(static_cast<uint32_t>(line));
            return;
        }
        if (waiting) {
            size_t n = static_cast<size_t>(p - lineStart);
            if (n != 0 && lineStart[n - 1] == '\r')
                --n;
            codes.push_back(MarkCodeOf(std::string_view(lineStart, n)));
        }
        ++line;
        lineStart = p + 1;
        starts[line] = static_cast<uint32_t>(lineStart - text);
        waiting = MayMark(lineStart, end);
        if (waiting)
            marks.push_back(static_cast<uint32_t>(line));
    };
    const char *p = from;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
    for (; to - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)), _mm_cmpeq_epi8(v, nul));
        for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits)); mask != 0; mask &= mask - 1)
            atByte(p + __builtin_ctz(mask));
    }
#endif
    for (; p != to; ++p)
        if (*p == '\n' || *p == '\r' || *p == '\0')
            atByte(p);
    if (waiting)
        codes.push_back(kCodeLater);
}

std::string Cleaned(std::string_view raw)
{
    std::string copy;
    copy.reserve(raw.size());
    for (const char c : raw)
        if (c != '\r')
            copy.push_back(c);
    return copy;
}
}  // namespace

LineCount CountSaveLines(std::string_view text)
{
    LineCount count;
    const size_t pieces = PiecesOf(text.size());
    std::vector<PieceCount> counts(pieces);
    const auto countPiece = [&](size_t k) {
        counts[k] = CountPiece(text.data() + PieceStart(text.size(), pieces, k),
                               text.data() + PieceStart(text.size(), pieces, k + 1));
    };
    if (pieces == 1)
        countPiece(0);
    else
        RunChunks(pieces, countPiece);
    count.endsBefore.assign(pieces + 1, 0);
    for (size_t k = 0; k < pieces; ++k) {
        count.endsBefore[k + 1] = count.endsBefore[k] + counts[k].ends;
        count.lfs += counts[k].lfs;
        count.crs += counts[k].crs;
    }
    const bool open = !text.empty() && !IsEnd(text.back());
    count.lines = count.endsBefore[pieces] + (open ? 1 : 0);
    return count;
}

std::string_view SaveLines::CleanedLine(size_t i) const
{
    const auto it = std::lower_bound(cleaned_.begin(), cleaned_.end(), i,
                                     [](const auto &c, size_t line) { return c.first < line; });
    return it->second;
}

void SplitSaveLines(std::string_view text, SaveLines &out) { SplitSaveLines(text, CountSaveLines(text), out); }

void SplitSaveLines(std::string_view text, const LineCount &count, SaveLines &out)
{
    out.text_ = text.data();
    out.count_ = 0;
    out.cleaned_.clear();
    out.marks_.clear();
    out.codes_.clear();
    if (text.size() > SaveLines::kMaxText)
        throw std::length_error("a save's text is too long to split into lines");
    const char *const begin = text.data(), *const end = begin + text.size();
    const size_t pieces = count.endsBefore.size() - 1;
    const size_t ended = count.endsBefore[pieces];
    // What follows the last line end.
    const char *tail = begin;
    for (const char *c = end; c != begin; --c)
        if (IsEnd(c[-1])) {
            tail = c;
            break;
        }

    // Written in place from the count: four bytes a line is all the memory
    // the lines take.
    out.memory_ = BigBuffer((ended + 2) * sizeof(uint32_t));
    out.starts_ = reinterpret_cast<uint32_t *>(out.memory_.Data());
    out.starts_[0] = 0;
    std::vector<std::vector<uint32_t>> dirty(pieces), marks(pieces);
    std::vector<std::vector<uint16_t>> codes(pieces);
    const auto split = [&](size_t k) {
        SplitPiece(begin, begin + PieceStart(text.size(), pieces, k), begin + PieceStart(text.size(), pieces, k + 1),
                   tail, end, count.endsBefore[k], out.starts_, dirty[k], marks[k], codes[k]);
    };
    if (pieces == 1)
        split(0);
    else
        RunChunks(pieces, split);

    // A last line without an ending is kept when it is not empty (read as
    // if it had one).
    out.count_ = ended;
    std::vector<uint32_t> cleanedLines;
    for (const auto &piece : dirty)
        for (const uint32_t d : piece)
            if (cleanedLines.empty() || cleanedLines.back() != d)  // a line over a cut is seen by both pieces
                cleanedLines.push_back(d);
    if (tail != end) {
        const std::string_view last(tail, static_cast<size_t>(end - tail));
        const size_t cr = last.find('\r');
        const bool cleaned = cr != std::string_view::npos && cr != last.size() - 1;
        if (cleaned ? !Cleaned(last).empty() : last.size() > (cr == last.size() - 1 ? 1u : 0u)) {
            if (cleaned)
                cleanedLines.push_back(static_cast<uint32_t>(out.count_));
            out.starts_[++out.count_] = static_cast<uint32_t>(text.size() + 1);
        }
    }

    // The lines with a CR inside keep a copy without their CRs.
    for (const uint32_t d : cleanedLines) {
        const size_t stop = out.starts_[d + 1] - 1;
        out.cleaned_.emplace_back(d, Cleaned(std::string_view(begin + out.starts_[d], stop - out.starts_[d])));
    }
    for (const auto &c : out.cleaned_)
        out.starts_[c.first] |= SaveLines::kCleaned;

    size_t marked = cleanedLines.size();
    for (const auto &piece : marks)
        marked += piece.size();
    out.marks_.reserve(marked);
    out.codes_.reserve(marked);
    for (size_t k = 0; k < pieces; ++k) {
        out.marks_.insert(out.marks_.end(), marks[k].begin(), marks[k].end());
        out.codes_.insert(out.codes_.end(), codes[k].begin(), codes[k].end());
    }
    if (!cleanedLines.empty()) {
        // A cleaned line is looked at whatever its bytes start with.
        std::vector<std::pair<uint32_t, uint16_t>> both;
        both.reserve(marked);
        for (size_t k = 0; k < out.marks_.size(); ++k)
            both.emplace_back(out.marks_[k], out.codes_[k]);
        for (const uint32_t d : cleanedLines)
            both.emplace_back(d, kCodeLater);
        std::stable_sort(both.begin(), both.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        out.marks_.clear();
        out.codes_.clear();
        for (const auto &[line, code] : both) {
            if (!out.marks_.empty() && out.marks_.back() == line) {
                out.codes_.back() = kCodeLater;  // read again once cleaned
                continue;
            }
            out.marks_.push_back(line);
            out.codes_.push_back(code);
        }
    }
    // A mark past the last line (an empty line after the last ending) is none.
    while (!out.marks_.empty() && out.marks_.back() >= out.count_) {
        out.marks_.pop_back();
        out.codes_.pop_back();
    }
    // The codes of lines over a cut, and of cleaned lines, from the lines.
    for (size_t k = 0; k < out.marks_.size(); ++k)
        if (out.codes_[k] == kCodeLater)
            out.codes_[k] = MarkCodeOf(out[out.marks_[k]]);
}

}  // namespace save
