#include "career/save/save_check.h"

#include <cstring>

namespace save {

namespace {
constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;

uint64_t Mix(uint64_t h)
{
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
    return h;
}
}  // namespace

void SaveHash::Word(uint64_t word)
{
    state_ = (state_ ^ word) * kMultiplier;
    state_ ^= state_ >> 32;
}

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
    uint64_t h = state_;
    if (tailSize_ != 0) {
        unsigned char last[8] = {};
        std::memcpy(last, tail_, tailSize_);
        uint64_t w;
        std::memcpy(&w, last, 8);
        h = (h ^ w) * kMultiplier;
    }
    h = Mix(h ^ length_);
    static const char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4)
        hex[static_cast<size_t>(i)] = kDigits[h & 15];
    return hex;
}

std::string HashHex(std::string_view bytes)
{
    SaveHash hash;
    hash.Add(bytes);
    return hash.Hex();
}

CheckLine FindCheckLine(std::string_view text)
{
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r'))
        --end;
    if (end == 0)
        return {};
    const size_t lf = text.rfind('\n', end - 1);
    const size_t start = lf == std::string_view::npos ? 0 : lf + 1;
    const std::string_view last = text.substr(start, end - start);
    CheckLine found;
    if (last.size() > kCheckKey.size() && last.starts_with(kCheckKey) && last[kCheckKey.size()] == '\t') {
        found.at = start;
        found.hex = last.substr(kCheckKey.size() + 1);
    }
    return found;
}

}  // namespace save
