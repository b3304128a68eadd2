// A short seeded fuzz run of the table readers (ASan and UBSan watch it in
// the test build); the libFuzzer target in tests/fuzz runs longer.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "common/text.h"
#include "tests/fuzz/table_readers_input.h"

namespace {
// Seeds: the tables shipped with the game and the fixtures, where present,
// and small rows of every table otherwise.
std::vector<std::string> Seeds()
{
    // These rows keep the run useful when no data folder is found. Several carry edge values such
    // as -1 ids and a birthday on 29 February.
    std::vector<std::string> seeds = {
        "0\tAlan\n1\tBeth\n",
        "h\n1\tTop\tT\t1\t22\t80\t50\t2\t0\t0\t0\t0\t0\t20\t330\t335\t4\t0\t10000\t8000\t1200\t300\t200\t90\t67\n",
        "h\n10\t7\t0\tSam\tReed\t1\t6\t0\t-1\t29 February\t-1\t-1\t-60\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\t-1\n",
        "h\nsprain\ts\t7\t14\t1\t1\t6\t10\t5\n",
        "h\n1\tMild\t20\t5\t30\t40\t9\t90\t40\t9\t90\t40\t9\t90\n",
        "h\nNEWS_MATCH\tH\t%team1 %ctrSalary <br>%year\n",
        "h\n8\tEight\t5\t3\t1\t9\t7\t6\t2\tSemi\n",
        "h\n3\tJo\tKing\t-1\t1\t1\t-1\t10\t5\t1\t4\t0\t-1\t-1\t-1\t0\t0\t0\t0\t2\n",
    };
    const std::filesystem::path source = KALLENDRA_SOURCE_DIR;
    for (const auto &folder : {source / "GameMedia/Data", source / "GameMedia/Data/2020", source / "tests/fixtures/tiny"}) {
        // With an error code passed in, a missing folder gives an empty walk instead of an
        // exception.
        std::error_code ec;
        for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
            std::string content;
            if (entry.path().extension() == ".csv" && ReadWholeFile(entry.path().string(), content))
                seeds.push_back(content.substr(0, 4000));  // the head of big tables is enough
        }
    }
    return seeds;
}

std::string Mutate(std::string s, std::mt19937 &rng)
{
    // Pieces that readers tend to trip over: separators, the end marker, a byte-order mark, both
    // int limits, a number too large for 64 bits and nan.
    static const char *const tokens[] = {"\t", "\n", "-1", "99", "//", "\xEF\xBB\xBF", "2147483647", "-2147483648",
                                         "99999999999999999999", "nan", "\r\n", "", " ", "%", "<br>", "0"};
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        // The position may equal the size, which means the end of the text and is valid for
        // insert, erase and resize.
        const size_t pos = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 5) {
        case 0: s.insert(pos, tokens[rng() % std::size(tokens)]); break;
        case 1:
            // An empty text has no character to overwrite, and the remainder by a size of 0 would
            // be undefined.
            if (!s.empty())
                s[rng() % s.size()] = static_cast<char>(rng());
            break;
        case 2: s.erase(pos, rng() % 16); break;
        // The position is at most the size, so this cuts the tail and never lengthens the text.
        case 3: s.resize(pos); break;
        default: s.insert(pos, std::string(1, "\t\n-0123456789"[rng() % 13])); break;
        }
    }
    return s;
}
}  // namespace

TEST(TableFuzz, SeededMutationsNeverCrashTheReaders)
{
    const std::vector<std::string> seeds = Seeds();
    std::mt19937 rng(20200101);
    for (int i = 0; i < 3000; ++i) {
        // The first byte picks the table and the rest is its text. The seed is picked separately,
        // so a reader also gets rows of other tables.
        std::string input(1, static_cast<char>(rng() % fuzzing::kTables));
        input += Mutate(seeds[rng() % seeds.size()], rng);
        // Nothing is compared here; the test fails through a crash, an escaping exception or a
        // sanitizer report.
        fuzzing::FeedTableReaders(reinterpret_cast<const uint8_t *>(input.data()), input.size());
    }
    ResetToProgramStart();
}

TEST(TableFuzz, EveryTableTakesEverySeedUnchanged)
{
    // Pairs each seed with each table, which the random run does not guarantee.
    for (const std::string &seed : Seeds())
        for (int which = 0; which < fuzzing::kTables; ++which) {
            const std::string input = std::string(1, static_cast<char>(which)) + seed;
            fuzzing::FeedTableReaders(reinterpret_cast<const uint8_t *>(input.data()), input.size());
        }
    ResetToProgramStart();
}
