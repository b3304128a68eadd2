#pragma once
// The short seeded fuzz runs kept in ctest: every file of a target's
// committed corpus, then seeded mutations of them (ASan and UBSan watch in
// the test build; the libFuzzer targets run far longer).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/text.h"

namespace fuzzing {

struct CorpusFile {
    std::string name;  // the file's name in the corpus folder
    std::string content;
};

inline std::vector<CorpusFile> CorpusFilesOf(const std::string &target)
{
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto &entry :
         std::filesystem::directory_iterator(std::string(KALLENDRA_SOURCE_DIR) + "/tests/fuzz/corpus/" + target, ec))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<CorpusFile> corpus;
    for (const auto &f : files) {
        std::string content;
        if (ReadWholeFile(f.string(), content))
            corpus.push_back({f.filename().string(), content});
    }
    return corpus;
}

inline std::vector<std::string> CorpusOf(const std::string &target)
{
    std::vector<std::string> corpus;
    for (CorpusFile &f : CorpusFilesOf(target))
        corpus.push_back(std::move(f.content));
    return corpus;
}

// A few edits anywhere in the input: inserted tokens, flipped bytes, cuts.
inline std::string Mutate(std::string s, std::mt19937 &rng)
{
    static const char *const tokens[] = {"\t", "\n", "-1", "99", "//", "\xEF\xBB\xBF", "2147483647", "-2147483648",
                                         "99999999999999999999", "nan", "\r\n", "", " ", "0", "=", "-5", "400"};
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        const size_t pos = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 5) {
        case 0: s.insert(pos, tokens[rng() % std::size(tokens)]); break;
        case 1:
            if (!s.empty())
                s[rng() % s.size()] = static_cast<char>(rng());
            break;
        case 2: s.erase(pos, rng() % 16); break;
        case 3: s.erase(pos, rng() % 400); break;
        default: s.insert(pos, std::string(1, "\t\n-0123456789"[rng() % 13])); break;
        }
    }
    return s;
}

template <class Feed>
void SeededRun(const std::string &target, int mutations, uint32_t seed, Feed feed)
{
    const std::vector<std::string> corpus = CorpusOf(target);
    const auto run = [&](const std::string &input) {
        feed(reinterpret_cast<const uint8_t *>(input.data()), input.size());
    };
    for (const std::string &input : corpus)
        run(input);
    std::mt19937 rng(seed);
    for (int i = 0; i < mutations && !corpus.empty(); ++i)
        run(Mutate(corpus[rng() % corpus.size()], rng));
}

}  // namespace fuzzing
