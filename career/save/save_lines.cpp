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
// Texts shorter than this are split on the calling thread alone.
constexpr size_t kSplitApartFrom = size_t{4} << 20;

// The first line end (LF or NUL) in [p, end), or end.
const char *LineEnd(const char *p, const char *end)
{
    const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    const char *stop = lf ? lf : end;
    if (const char *nul = static_cast<const char *>(std::memchr(p, '\0', static_cast<size_t>(stop - p))))
        stop = nul;
    return stop;
}

// The lines of [from, to), each ended by an LF or a NUL: where each starts
// is written from `into` on; a line with a CR elsewhere than before its end
// is noted in `dirty`. The bytes are gone over once, sixteen at a time, for
// the three that matter (lines are a dozen bytes: a search a line costs more).
void SplitEndedLines(const char *text, const char *from, const char *to, uint32_t *into, size_t first,
                     std::vector<size_t> &dirty)
{
    const char *lineStart = from;
    bool crInside = false;
    const auto atByte = [&](const char *p) {
        if (*p == '\r') {
            // [from, to) ends with a line end, so a CR has a byte after it.
            if (p[1] != '\n' && p[1] != '\0')
                crInside = true;
            return;
        }
        if (crInside)
            dirty.push_back(first);
        *into++ = static_cast<uint32_t>(lineStart - text);
        ++first;
        lineStart = p + 1;
        crInside = false;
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
}

// The line ends (LF or NUL) in [from, to).
size_t CountEnds(const char *from, const char *to)
{
    return static_cast<size_t>(std::count(from, to, '\n')) + static_cast<size_t>(std::count(from, to, '\0'));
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

// The start of each piece of the text's ended lines: each piece starts
// after a line end, the last ends at `tail`.
std::vector<const char *> PieceStarts(const char *begin, const char *tail, size_t pieces)
{
    std::vector<const char *> starts{begin};
    const size_t size = static_cast<size_t>(tail - begin);
    for (size_t k = 1; k < pieces; ++k) {
        const char *nominal = std::max(begin + k * size / pieces, starts.back());
        const char *stop = nominal < tail ? LineEnd(nominal, tail) : tail;
        starts.push_back(stop < tail ? stop + 1 : tail);
    }
    starts.push_back(tail);
    return starts;
}
}  // namespace

size_t CountSaveLines(std::string_view text)
{
    size_t ends = 0;
    if (text.size() < kSplitApartFrom) {
        ends = CountEnds(text.data(), text.data() + text.size());
    } else {
        // Counted in pieces on a few threads (any cut will do for counting).
        const size_t pieces = static_cast<size_t>(ChunkThreads()) * 2;
        std::vector<size_t> counts(pieces, 0);
        RunChunks(pieces, [&](size_t k) {
            counts[k] = CountEnds(text.data() + k * text.size() / pieces, text.data() + (k + 1) * text.size() / pieces);
        });
        for (const size_t c : counts)
            ends += c;
    }
    const bool open = !text.empty() && text.back() != '\n' && text.back() != '\0';
    return ends + (open ? 1 : 0);
}

std::string_view SaveLines::CleanedLine(size_t i) const
{
    const auto it = std::lower_bound(cleaned_.begin(), cleaned_.end(), i,
                                     [](const auto &c, size_t line) { return c.first < line; });
    return it->second;
}

void SplitSaveLines(std::string_view text, SaveLines &out)
{
    out.text_ = text.data();
    out.count_ = 0;
    out.cleaned_.clear();
    if (text.size() > SaveLines::kMaxText)
        throw std::length_error("a save's text is too long to split into lines");
    const char *const begin = text.data(), *const end = begin + text.size();
    // The ended lines, then what follows the last line end.
    const char *tail = begin;
    for (const char *c = end; c != begin; --c)
        if (c[-1] == '\n' || c[-1] == '\0') {
            tail = c;
            break;
        }

    // Counted first and written in place: four bytes a line is all the
    // memory the lines take.
    const size_t pieces = text.size() < kSplitApartFrom ? 1 : static_cast<size_t>(ChunkThreads()) * 2;
    const std::vector<const char *> starts = PieceStarts(begin, tail, pieces);
    std::vector<size_t> offsets(pieces + 1, 0);
    std::vector<std::vector<size_t>> dirty(pieces);
    if (pieces == 1) {
        offsets[1] = CountEnds(begin, tail);
    } else {
        RunChunks(pieces, [&](size_t k) { offsets[k + 1] = CountEnds(starts[k], starts[k + 1]); });
        for (size_t k = 0; k < pieces; ++k)
            offsets[k + 1] += offsets[k];
    }
    out.memory_ = BigBuffer((offsets[pieces] + 2) * sizeof(uint32_t));
    out.starts_ = reinterpret_cast<uint32_t *>(out.memory_.Data());
    const auto split = [&](size_t k) {
        SplitEndedLines(begin, starts[k], starts[k + 1], out.starts_ + offsets[k], offsets[k], dirty[k]);
    };
    if (pieces == 1)
        split(0);
    else
        RunChunks(pieces, split);

    // A last line without an ending is kept when it is not empty (read as
    // if it had one).
    out.count_ = offsets[pieces];
    out.starts_[out.count_] = static_cast<uint32_t>(tail - begin);
    if (tail != end) {
        const std::string_view last(tail, static_cast<size_t>(end - tail));
        const size_t cr = last.find('\r');
        const bool cleaned = cr != std::string_view::npos && cr != last.size() - 1;
        if (cleaned ? !Cleaned(last).empty() : last.size() > (cr == last.size() - 1 ? 1u : 0u)) {
            if (cleaned)
                dirty.back().push_back(out.count_);
            out.starts_[++out.count_] = static_cast<uint32_t>(text.size() + 1);
        }
    }

    // The lines with a CR inside keep a copy without their CRs.
    for (const auto &piece : dirty)
        for (const size_t d : piece) {
            const size_t stop = (out.starts_[d + 1] & ~SaveLines::kCleaned) - 1;
            out.cleaned_.emplace_back(d, Cleaned(std::string_view(begin + out.starts_[d], stop - out.starts_[d])));
        }
    for (const auto &c : out.cleaned_)
        out.starts_[c.first] |= SaveLines::kCleaned;
}

}  // namespace save
