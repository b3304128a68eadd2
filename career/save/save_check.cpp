/*
 * Computes the hash a save carries in its last line, writes that line and finds it again. SaveHash
 * runs one chain over the whole text. ChunkedHash and ChunkedHashHex hash pieces of
 * kCheckChunkBytes separately and chain the results in order, so bytes added bit by bit and bytes
 * hashed on several threads give the same value. CheckHolds and CheckHasher compare with the line
 * found, whose chunk field tells which kind it is. The constants and the order of steps belong to
 * the file format: changing either makes existing saves fail their check.
 */
#include "career/save/save_check.h"

#include "career/save/chunk_jobs.h"
#include "career/save/save_io.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace save {

namespace {
// Must stay odd: multiplying by an odd number modulo 2^64 loses nothing, which keeps each step
// one-to-one.
constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;

// Spreads high bits into low ones and back. Each step can be undone, so different inputs never
// give the same output.
uint64_t Mix(uint64_t h)
{
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
    return h;
}

std::string ToHex(uint64_t h)
{
    static const char kDigits[] = "0123456789abcdef";
    // Filled from the last digit backwards, with leading zeros kept: 255 gives fourteen zeros and
    // "ff".
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        hex[static_cast<size_t>(i)] = kDigits[h & 15];
    return hex;
}

// One step of a chain: one-to-one in the state for any word, and in the word
// for any state.
inline uint64_t Step(uint64_t state, uint64_t word)
{
    state = (state ^ word) * kMultiplier;
    // Multiplication carries bits only upwards; this brings the high half back down.
    return state ^ (state >> 32);
}

constexpr uint64_t kChunkedSeed = 0x13198a2e03707344ull;

ChunkedHash::Lanes StartLanes(uint64_t chunk)
{
    ChunkedHash::Lanes lanes;
    // Chunk 0 starts its lanes from 1 to 4 and chunk 1 from 5 to 8, so equal bytes in different
    // chunks hash differently.
    for (uint64_t i = 0; i < 4; ++i)
        lanes.lane[i] = Mix(kChunkedSeed + chunk * 4 + i + 1);
    return lanes;
}

// Whole 32-byte stripes, a word to each lane: four chains side by side.
inline void AddStripes(ChunkedHash::Lanes &lanes, const char *p, size_t stripes)
{
    uint64_t a = lanes.lane[0], b = lanes.lane[1], c = lanes.lane[2], d = lanes.lane[3];
    for (; stripes != 0; --stripes, p += 32) {
        uint64_t w[4];
        // Copying lets the words start at any address.
        std::memcpy(w, p, 32);
        a = Step(a, w[0]);
        b = Step(b, w[1]);
        c = Step(c, w[2]);
        d = Step(d, w[3]);
    }
    lanes.lane[0] = a;
    lanes.lane[1] = b;
    lanes.lane[2] = c;
    lanes.lane[3] = d;
}

// The chunk's last bytes (fewer than a stripe, zero-padded to words) and its
// lanes folded into one word; the chunk's length tells a padded tail apart.
uint64_t EndLanes(ChunkedHash::Lanes lanes, const unsigned char *tail, size_t tailSize, uint64_t chunkBytes)
{
    unsigned char padded[32] = {};
    std::memcpy(padded, tail, tailSize);
    // A tail of 10 bytes fills two words and steps lanes 0 and 1; an empty tail steps none.
    for (size_t i = 0; i * 8 < tailSize; ++i) {
        uint64_t w;
        std::memcpy(&w, padded + i * 8, 8);
        lanes.lane[i] = Step(lanes.lane[i], w);
    }
    // "A" and "A" followed by a zero byte pad to the same word, but start this fold from 1 and 2.
    uint64_t h = chunkBytes;
    for (uint64_t lane : lanes.lane)
        h = Step(h, Mix(lane));
    return h;
}

// The hash of chunk number `chunk`, whole.
uint64_t HashChunk(std::string_view bytes, uint64_t chunk)
{
    ChunkedHash::Lanes lanes = StartLanes(chunk);
    const size_t stripes = bytes.size() / 32;
    AddStripes(lanes, bytes.data(), stripes);
    const size_t done = stripes * 32;
    return EndLanes(lanes, reinterpret_cast<const unsigned char *>(bytes.data() + done), bytes.size() - done,
                    bytes.size());
}

uint64_t EndChunks(uint64_t state, uint64_t length) { return Mix(Step(state, length)); }
}  // namespace

void SaveHash::Word(uint64_t word)
{
    state_ = (state_ ^ word) * kMultiplier;
    state_ ^= state_ >> 32;
}

// The result does not depend on how the bytes are cut. After 3 bytes, a piece of 10 gives 5 to
// complete the word and leaves 5 in the tail.
void SaveHash::Add(std::string_view bytes)
{
    length_ += bytes.size();
    const char *p = bytes.data();
    size_t n = bytes.size();
    // Bytes left from the last piece are made up to a word first.
    if (tailSize_ != 0) {
        while (tailSize_ < 8 && n != 0) {
            tail_[tailSize_++] = static_cast<unsigned char>(*p++);
            --n;
        }
        // Still no full word: the bytes wait in the tail for the next piece.
        if (tailSize_ < 8)
            return;
        uint64_t w;
        std::memcpy(&w, tail_, 8);
        Word(w);
        tailSize_ = 0;
    }
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        Word(w);
    }
    std::memcpy(tail_, p, n);
    tailSize_ = n;
}

std::string SaveHash::Hex() const
{
    // Works on a copy of the state, so more bytes can be added after asking for the hash.
    uint64_t h = state_;
    if (tailSize_ != 0) {
        unsigned char last[8] = {};
        std::memcpy(last, tail_, tailSize_);
        uint64_t w;
        std::memcpy(&w, last, 8);
        // Unlike Word, no shift follows here. That is part of the hash, and adding one would
        // change it for every text whose length is no multiple of 8.
        h = (h ^ w) * kMultiplier;
    }
    return ToHex(Mix(h ^ length_));
}

std::string HashHex(std::string_view bytes)
{
    SaveHash hash;
    hash.Add(bytes);
    return hash.Hex();
}

ChunkedHash::ChunkedHash() : state_(kChunkedSeed), lanes_(StartLanes(0)) {}

// The caller must not pass more than the chunk has room for. With 20 bytes waiting, a piece of 50
// gives 12 to finish the stripe, then one whole stripe, and 6 are kept.
void ChunkedHash::AddToChunk(const char *p, size_t n)
{
    inChunk_ += n;
    if (stripeSize_ != 0) {
        const size_t take = std::min(n, 32 - stripeSize_);
        std::memcpy(stripe_ + stripeSize_, p, take);
        stripeSize_ += take;
        p += take;
        n -= take;
        if (stripeSize_ < 32)
            return;
        AddStripes(lanes_, reinterpret_cast<const char *>(stripe_), 1);
        stripeSize_ = 0;
    }
    AddStripes(lanes_, p, n / 32);
    std::memcpy(stripe_, p + n / 32 * 32, n % 32);
    stripeSize_ = n % 32;
}

void ChunkedHash::EndChunk()
{
    state_ = Step(state_, EndLanes(lanes_, stripe_, stripeSize_, inChunk_));
    ++chunks_;
    // chunks_ is raised first, because the new lanes are seeded with the number of the chunk about
    // to start.
    lanes_ = StartLanes(chunks_);
    inChunk_ = 0;
    stripeSize_ = 0;
}

void ChunkedHash::Add(std::string_view bytes)
{
    length_ += bytes.size();
    while (!bytes.empty()) {
        const size_t take = std::min(bytes.size(), kCheckChunkBytes - inChunk_);
        AddToChunk(bytes.data(), take);
        bytes.remove_prefix(take);
        // A full chunk is closed at once, so an open chunk always has room and take is never 0.
        if (inChunk_ == kCheckChunkBytes)
            EndChunk();
    }
}

std::string ChunkedHash::Hex() const
{
    uint64_t state = state_;
    // An exact multiple of the chunk size leaves nothing open, and no empty chunk is added;
    // ChunkedHashHex counts its chunks the same way.
    if (inChunk_ != 0)
        state = Step(state, EndLanes(lanes_, stripe_, stripeSize_, inChunk_));
    return ToHex(EndChunks(state, length_));
}

std::string ChunkedHashHex(std::string_view bytes)
{
    const size_t chunks = (bytes.size() + kCheckChunkBytes - 1) / kCheckChunkBytes;
    std::vector<uint64_t> hashes(chunks);
    // Each job writes only its own slot. The chain is made afterwards in file order, whichever
    // chunk finishes first.
    const auto hashOne = [&](size_t k) { hashes[k] = HashChunk(bytes.substr(k * kCheckChunkBytes, kCheckChunkBytes), k); };
    if (chunks > 1)
        RunChunks(chunks, hashOne);
    else if (chunks == 1)
        hashOne(0);
    uint64_t state = kChunkedSeed;
    for (uint64_t h : hashes)
        state = Step(state, h);
    return ToHex(EndChunks(state, bytes.size()));
}

bool ChunkedCheck(int version) { return version >= kChunkCheckedLayout; }

std::string CheckLineText(int version, std::string_view hex)
{
    std::string line(kCheckKey);
    line += '\t';
    line += hex;
    if (ChunkedCheck(version)) {
        line += '\t';
        line += std::to_string(kCheckChunkBytes);
    }
    line += "\r\n";
    return line;
}

namespace {
bool KnownChunk(std::string_view chunk) { return chunk == std::to_string(kCheckChunkBytes); }
}  // namespace

bool CheckHolds(std::string_view before, const CheckLine &check)
{
    // No chunk size means the single-chain hash. A size other than kCheckChunkBytes fails without
    // hashing.
    if (check.chunk.empty())
        return HashHex(before) == check.hex;
    return KnownChunk(check.chunk) && ChunkedHashHex(before) == check.hex;
}

bool CheckHasher::Holds(const CheckLine &check) const
{
    // The hasher has already run one kind of hash, so a line of the other kind cannot be compared
    // and fails.
    if (chunked_ != !check.chunk.empty() || (chunked_ && !KnownChunk(check.chunk)))
        return false;
    return Hex() == check.hex;
}

CheckLine FindCheckLine(std::string_view text)
{
    // A line ends at LF or NUL, as the reader splits them.
    constexpr std::string_view kLineEnds("\n\0", 2);
    size_t end = text.size();
    // Line ends after the last line are skipped, so the check line is found with or without them;
    // a text of nothing else has none.
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r' || text[end - 1] == '\0'))
        --end;
    if (end == 0)
        return {};
    const size_t lf = text.find_last_of(kLineEnds, end - 1);
    const size_t start = lf == std::string_view::npos ? 0 : lf + 1;
    const std::string_view last = text.substr(start, end - start);
    const auto isCheck = [](std::string_view line) {
        // The TAB must follow directly, so a longer word that begins with the key does not count.
        return line.size() > kCheckKey.size() && line.starts_with(kCheckKey) && line[kCheckKey.size()] == '\t';
    };
    CheckLine found;
    if (last.find('\r') != std::string_view::npos) {
        // The reader drops a line's CRs, so with them gone this may still be
        // the check line: found, with no hash, it holds for no bytes.
        std::string clean(last);
        std::erase(clean, '\r');
        if (isCheck(clean))
            found.at = start;
        return found;
    }
    if (isCheck(last)) {
        found.at = start;
        found.hex = last.substr(kCheckKey.size() + 1);
        // The text after the key is the hash, then perhaps a TAB and the chunk size. Without that
        // second TAB, chunk stays empty and CheckHolds takes the single-chain hash.
        const size_t tab = found.hex.find('\t');
        if (tab != std::string_view::npos) {
            found.chunk = found.hex.substr(tab + 1);
            found.hex = found.hex.substr(0, tab);
        }
    }
    return found;
}

}  // namespace save
