#pragma once
// The check over a save's bytes: the last line of a file this game writes is
// "SaveCheck", a TAB and a hash of every byte before that line, so that a
// byte changed anywhere (a bad disk, a hand edit, a copy cut short) is seen on
// loading. It guards against damage, not against someone who means harm.
#include <cstdint>
#include <string>
#include <string_view>

namespace save {

constexpr std::string_view kCheckKey = "SaveCheck";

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

// Where the text's check line starts (npos when its last line is none) and
// the hash it holds.
struct CheckLine {
    size_t at = std::string_view::npos;
    std::string_view hex;
};
CheckLine FindCheckLine(std::string_view text);

}  // namespace save
