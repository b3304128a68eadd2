// A short seeded fuzz run of the save reader (ASan and UBSan watch it in the
// test build); the libFuzzer target in tests/fuzz runs longer. The seed is a
// real save cut down to a few blocks of each kind; the mutations cut,
// reorder, repeat and swell whole blocks as well as bytes.
#include "tests/career/save_world.h"
#include "tests/fuzz/save_reader_input.h"
#include "tests/fuzz/save_seeds.h"
#include "tests/fuzz/seeded_run.h"

#include "career/save/save_check.h"

#include <map>
#include <random>
#include <vector>

namespace {
using Blocks = std::vector<std::vector<std::string>>;

// The general block, then every other block, each with its lines.
Blocks SplitBlocks(const std::string &text)
{
    Blocks blocks;
    std::vector<std::string> current;
    for (const std::string &line : SplitLines(text)) {
        // A heading line between blocks is a block of its own.
        if (current.empty() && line.rfind("New", 0) != 0 && line != "GeneralInfo") {
            blocks.push_back({line});
            continue;
        }
        current.push_back(line);
        if (line.rfind("End", 0) == 0) {
            blocks.push_back(current);
            current.clear();
        }
    }
    if (!current.empty())
        blocks.push_back(current);
    return blocks;
}

std::string JoinBlocks(const Blocks &blocks)
{
    std::string out;
    for (const auto &block : blocks)
        for (const std::string &line : block) {
            out += line;
            out += "\r\n";
        }
    return out;
}

// At most two blocks of each kind, but every league, club, ground and coach
// (the reader refuses links to them that find nothing), without the check line
// and in the version of an earlier build (the check would refuse any change).
std::string CutDown(const std::string &text)
{
    Blocks kept;
    std::map<std::string, int> seen;
    for (auto &block : SplitBlocks(text)) {
        const std::string &first = block.front();
        if (first.rfind("SaveCheck\t", 0) == 0)
            continue;
        for (std::string &line : block)
            if (line.rfind("saveversion\t", 0) == 0)
                line = "saveversion\t1";
        if (++seen[first] <= 2 || first == "NewTeam" || first == "NewLeague" || first == "NewStadium" ||
            first == "NewCoach")
            kept.push_back(block);
    }
    return JoinBlocks(kept);
}

std::string Mutate(const Blocks &seed, std::mt19937 &rng)
{
    static const char *const tokens[] = {"\t", "\r\n", "-1", "0", "2147483647", "-2147483648", "99999999999999999999",
                                         "NewPlayer", "EndPlayer", "NewTeam", "GeneralInfo", "EndGeneralInfo",
                                         "EndSaveGame", "|", "saveversion\t9", "teamid\t1", "playerid\t1"};
    Blocks blocks = seed;
    const int edits = 1 + static_cast<int>(rng() % 6);
    for (int e = 0; e < edits && !blocks.empty(); ++e) {
        const size_t at = rng() % blocks.size();
        switch (rng() % 6) {
        case 0: blocks.erase(blocks.begin() + static_cast<long>(at)); break;                  // dropped
        case 1: blocks.insert(blocks.begin() + static_cast<long>(at), blocks[at]); break;     // repeated
        case 2: std::swap(blocks[at], blocks[rng() % blocks.size()]); break;                  // reordered
        case 3:                                                                             // swollen
            for (int i = 0; i < 50; ++i)
                blocks[at].insert(blocks[at].begin() + 1, blocks[at].size() > 2 ? blocks[at][1] : "id\t1");
            break;
        case 4:
            if (blocks[at].size() > 1)
                blocks[at][1 + rng() % (blocks[at].size() - 1)] += tokens[rng() % std::size(tokens)];
            break;
        default:
            if (blocks[at].size() > 1)
                blocks[at].erase(blocks[at].begin() + 1 + static_cast<long>(rng() % (blocks[at].size() - 1)));
            break;
        }
    }
    std::string out = JoinBlocks(blocks);
    if (rng() % 4 == 0 && !out.empty())
        out.resize(rng() % out.size());  // cut short anywhere
    if (rng() % 4 == 0 && !out.empty())
        out[rng() % out.size()] = static_cast<char>(rng());
    return out;
}

class SaveFuzz : public SaveWorld {};
}  // namespace

TEST_F(SaveFuzz, SeededMutationsNeverCrashTheReader)
{
    NewTinyGame();
    Advance(70);
    const std::string seed = CutDown(SaveText("seed.sav"));
    // The cut-down save itself is a whole save the reader takes.
    {
        std::string message;
        ResetToProgramStart();
        EXPECT_TRUE(LoadGameText(seed, "seed.sav", &message, false)) << message;
    }
    std::mt19937 rng(20201231);
    const Blocks seedBlocks = SplitBlocks(seed);
    int taken = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string input = Mutate(seedBlocks, rng);
        std::string message;
        ResetToProgramStart();
        taken += LoadGameText(input, "fuzz.sav", &message, false) ? 1 : 0;
        fuzzing::FeedSaveReader(reinterpret_cast<const uint8_t *>(input.data()), input.size());
    }
    // Some mutations keep a whole save, most break it: both roads ran.
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, 400);
    std::error_code ec;
    std::filesystem::remove(fuzzing::SaveAgainPath(), ec);
}

// The fuzz target starts from real saves of every layout the reader takes,
// the checked one among them: each is a whole save that loads and plays on.
// Beside them, damaged copies ("refused_" + the rule they break), each
// refused by its rule.
TEST_F(SaveFuzz, EverySeedOfTheCorpusIsASaveTheReaderTakes)
{
    const std::vector<fuzzing::CorpusFile> corpus = fuzzing::CorpusFilesOf("save_fuzz");
    bool checked = false;
    int whole = 0, refused = 0;
    for (const fuzzing::CorpusFile &seed : corpus) {
        SCOPED_TRACE(seed.name);
        std::string message;
        ResetToProgramStart();
        if (seed.name.starts_with("refused_")) {
            ++refused;
            EXPECT_FALSE(LoadGameText(seed.content, seed.name, &message, false));
            EXPECT_TRUE(message.starts_with("Could not load " + seed.name)) << message;
        } else {
            ++whole;
            EXPECT_TRUE(LoadGameText(seed.content, seed.name, &message, false)) << message;
            checked = checked || save::FindCheckLine(seed.content).at != std::string::npos;
        }
        fuzzing::FeedSaveReader(reinterpret_cast<const uint8_t *>(seed.content.data()), seed.content.size());
    }
    EXPECT_GE(whole, 3);
    EXPECT_GE(refused, 1);
    EXPECT_TRUE(checked);
    std::error_code ec;
    std::filesystem::remove(fuzzing::SaveAgainPath(), ec);
}

// The fuzz build writes the save target's seeds with the game itself
// (tests/fuzz/save_seeds.h): one of each layout, each a save that loads and
// plays its first round.
TEST_F(SaveFuzz, TheSeedsTheGameWritesAreOneOfEachLayoutAndLoad)
{
    const std::vector<fuzzing::SaveSeed> seeds = fuzzing::MakeSaveSeeds(KALLENDRA_SOURCE_DIR, Path("seeds"), 28);
    ASSERT_EQ(seeds.size(), 3u);
    for (const fuzzing::SaveSeed &seed : seeds) {
        SCOPED_TRACE(seed.name);
        const bool checked = save::FindCheckLine(seed.text).at != std::string::npos;
        const bool compact = seed.text.find("\r\nvalues\t") != std::string::npos;
        EXPECT_EQ(checked, seed.name.find("checked") != std::string::npos);
        EXPECT_EQ(compact, seed.name.find("compact") != std::string::npos);
        std::string message;
        ResetToProgramStart();
        EXPECT_TRUE(LoadGameText(seed.text, seed.name, &message, false)) << message;
        fuzzing::FeedSaveReader(reinterpret_cast<const uint8_t *>(seed.text.data()), seed.text.size());
    }
    std::error_code ec;
    std::filesystem::remove(fuzzing::SaveAgainPath(), ec);
}
