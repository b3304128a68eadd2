// The check over a save's bytes in both its forms: the chunked one is the
// same however the bytes are fed and on however many threads, any changed
// byte changes it, and a check line names its own form.
#include <gtest/gtest.h>

#include "career/save/save_check.h"
#include "career/save/save_io.h"

#include <random>
#include <string>
#include <vector>

namespace {
constexpr size_t kChunk = save::kCheckChunkBytes;

// Bytes as a save has them, enough for several chunks (fixed seed).
std::string Bytes(size_t size)
{
    std::mt19937_64 gen(34);
    std::string text(size, '\0');
    for (char &c : text)
        c = static_cast<char>(' ' + gen() % 90);
    return text;
}

std::string FedInPieces(std::string_view text, uint64_t seed, size_t largest)
{
    std::mt19937_64 gen(seed);
    save::ChunkedHash hash;
    while (!text.empty()) {
        const size_t n = std::min<size_t>(text.size(), 1 + gen() % largest);
        hash.Add(text.substr(0, n));
        text.remove_prefix(n);
    }
    return hash.Hex();
}
}  // namespace

TEST(SaveCheck, TheChunkedHashIsTheSameFedInAnyPieces)
{
    const std::string text = Bytes(2 * kChunk + 1000);
    for (const size_t size : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{33}, size_t{1000}, kChunk - 1,
                              kChunk, kChunk + 1, 2 * kChunk + 1000}) {
        SCOPED_TRACE(size);
        const std::string_view part = std::string_view(text).substr(0, size);
        const std::string whole = save::ChunkedHashHex(part);
        save::ChunkedHash once;
        once.Add(part);
        EXPECT_EQ(once.Hex(), whole);
        EXPECT_EQ(FedInPieces(part, size, 70), whole);
        EXPECT_EQ(FedInPieces(part, size + 1, 300000), whole);
    }
}

TEST(SaveCheck, AnyChangedByteOrLengthChangesTheChunkedHash)
{
    const std::string text = Bytes(2 * kChunk + 77);
    const std::string good = save::ChunkedHashHex(text);
    for (const size_t at : {size_t{0}, size_t{7}, size_t{31}, size_t{32}, kChunk - 1, kChunk, kChunk + 8,
                            2 * kChunk + 70, text.size() - 1}) {
        std::string bad = text;
        bad[at] ^= 1;
        EXPECT_NE(save::ChunkedHashHex(bad), good) << at;
    }
    // A chunk's bytes moved into another chunk, a zero byte added or a byte
    // taken off the end.
    std::string swapped = text.substr(kChunk, kChunk) + text.substr(0, kChunk) + text.substr(2 * kChunk);
    EXPECT_NE(save::ChunkedHashHex(swapped), good);
    EXPECT_NE(save::ChunkedHashHex(text + std::string(1, '\0')), good);
    EXPECT_NE(save::ChunkedHashHex(std::string_view(text).substr(0, text.size() - 1)), good);
    // And the two forms differ.
    EXPECT_NE(save::HashHex(text), good);
}

TEST(SaveCheck, ACheckLineNamesItsFormAndHoldsOnlyForItsBytes)
{
    const std::string text = Bytes(kChunk + 5000) + "\r\nEndSaveGame\r\n";
    struct Case {
        int version;
        bool chunked;
    };
    for (const Case c : {Case{save::kCheckedLayout, false}, Case{save::kChunkCheckedLayout, true}}) {
        SCOPED_TRACE(c.version);
        save::CheckHasher hasher(save::ChunkedCheck(c.version));
        hasher.Add(text);
        const std::string file = text + save::CheckLineText(c.version, hasher.Hex());
        const save::CheckLine check = save::FindCheckLine(file);
        ASSERT_EQ(check.at, text.size());
        EXPECT_EQ(check.chunk.empty(), !c.chunked);
        EXPECT_TRUE(save::CheckHolds(text, check));
        EXPECT_TRUE(hasher.Holds(check));
        std::string bad = text;
        bad[kChunk + 3] ^= 4;
        EXPECT_FALSE(save::CheckHolds(bad, check));
    }
    // The hash of one form on the other form's line, or a chunk size this
    // game does not write, never holds.
    const std::string chained = text + save::CheckLineText(save::kChunkCheckedLayout, save::HashHex(text));
    EXPECT_FALSE(save::CheckHolds(text, save::FindCheckLine(chained)));
    const std::string other = text + std::string(save::kCheckKey) + "\t" + save::ChunkedHashHex(text) + "\t65536\r\n";
    EXPECT_FALSE(save::CheckHolds(text, save::FindCheckLine(other)));
    save::CheckHasher chunked(true);
    chunked.Add(text);
    EXPECT_FALSE(chunked.Holds(save::FindCheckLine(other)));
}
