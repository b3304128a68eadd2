#pragma once
// The check over a save's bytes: the last line of a file this game writes is
// "SaveCheck", a TAB and a hash of every byte before that line, so that a
// byte changed anywhere (a bad disk, a hand edit, a copy cut short) is seen on
// loading. It guards against damage, not against someone who means harm.
//
// Two forms: files of save version 3 hold one chain over every byte
// (SaveHash); from version 4 on the bytes are hashed in chunks of
// kCheckChunkBytes, each on its own (so a big file is hashed on several
// threads), and the chunk hashes are chained in turn. The chunked form's line
// carries the chunk size as a second field, so the line itself says which
// form it is. In both, every step over a word is one-to-one, so a single
// changed word always changes the hash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace save {

constexpr std::string_view kCheckKey = "SaveCheck";
constexpr size_t kCheckChunkBytes = size_t{1} << 22;

class SaveHash {
public:
    void Add(std::string_view bytes);
    // 16 hex digits of the bytes added so far.
    std::string Hex() const;

private:
    void Word(uint64_t word);
    uint64_t state_ = 0x243f6a8885a308d3ull;
    uint64_t length_ = 0;
    unsigned char tail_[8] = {};
    size_t tailSize_ = 0;
};

std::string HashHex(std::string_view bytes);

// The chunked form, fed piece by piece (the pieces need not meet the chunks'
// edges): the same hash as ChunkedHashHex of all the pieces together.
class ChunkedHash {
public:
    ChunkedHash();
    void Add(std::string_view bytes);
    std::string Hex() const;

    // The state of the chunk being hashed (four lanes side by side).
    struct Lanes {
        uint64_t lane[4];
    };

private:
    void AddToChunk(const char *p, size_t n);
    void EndChunk();

    uint64_t state_;
    uint64_t length_ = 0;
    uint64_t chunks_ = 0;
    Lanes lanes_;
    size_t inChunk_ = 0;  // bytes of the chunk being hashed so far
    unsigned char stripe_[32] = {};
    size_t stripeSize_ = 0;
};

// The chunked form of all of `bytes`, its chunks hashed on a few threads.
std::string ChunkedHashHex(std::string_view bytes);

// Where the text's check line starts (npos when its last line is none), the
// hash it holds and, in the chunked form, the chunk size (empty otherwise).
struct CheckLine {
    size_t at = std::string_view::npos;
    std::string_view hex;
    std::string_view chunk;
};
CheckLine FindCheckLine(std::string_view text);

// Whether the check line holds for `before`, the bytes before it (a chunk
// size this game does not write never holds).
bool CheckHolds(std::string_view before, const CheckLine &check);

// The check line (ended CR LF) for a file of `version` whose bytes before it
// hash to `hex` in the form of that version.
std::string CheckLineText(int version, std::string_view hex);
// Whether a file of `version` carries the chunked form.
bool ChunkedCheck(int version);

// The check of a file fed piece by piece, in the form of its version or the
// one its check line names.
class CheckHasher {
public:
    explicit CheckHasher(bool chunked) : chunked_(chunked) {}
    explicit CheckHasher(const CheckLine &check) : chunked_(!check.chunk.empty()) {}
    void Add(std::string_view bytes)
    {
        if (chunked_)
            chunkedHash_.Add(bytes);
        else
            chain_.Add(bytes);
    }
    std::string Hex() const { return chunked_ ? chunkedHash_.Hex() : chain_.Hex(); }
    // Whether the bytes added match the line (the same test as CheckHolds).
    bool Holds(const CheckLine &check) const;

private:
    bool chunked_;
    SaveHash chain_;
    ChunkedHash chunkedHash_;
};

}  // namespace save
