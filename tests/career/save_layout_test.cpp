// The two layouts of the save file: a file of the older layout (a line for
// each value) loads to the same world as the compact one (a line of values
// for each block of the big sections), both ways.
#include "tests/career/save_world.h"

#include "career/save/save_io.h"
#include "world/records/dates.h"
#include "world/records/draft_pick.h"

#include <algorithm>

namespace {
size_t CountLines(const std::string &text, const std::string &start)
{
    size_t n = 0;
    for (const std::string &line : SplitLines(text))
        n += line.rfind(start, 0) == 0;
    return n;
}

class SaveLayout : public SaveWorld {
protected:
    std::string SaveTextIn(int version, const std::string &name)
    {
        std::string message, text;
        EXPECT_TRUE(SaveGameInLayout(Path(name), version, false, &message)) << message;
        EXPECT_TRUE(ReadWholeFile(Path(name), text));
        return text;
    }

    // The world now, in both layouts, read back from each and written in the
    // other: always the same bytes.
    void ExpectBothLayoutsLoadTheSameWorld()
    {
        const std::string keyed = SaveTextIn(save::kKeyedLayout, "keyed.sav");
        const std::string compact = SaveTextIn(save::kCompactLayout, "compact.sav");
        EXPECT_EQ(CountLines(keyed, "values\t"), 0u);
        EXPECT_GT(CountLines(compact, "values\t"), 0u);
        EXPECT_EQ(CountLines(keyed, "saveversion\t1"), 1u);
        EXPECT_EQ(CountLines(compact, "saveversion\t2"), 1u);
        // The same blocks in the same order.
        EXPECT_EQ(CountLines(keyed, "New"), CountLines(compact, "New"));
        EXPECT_LT(compact.size() * 2, keyed.size());

        Load(Path("keyed.sav"));
        const std::string fromKeyed = SaveTextIn(save::kCompactLayout, "from_keyed.sav");
        EXPECT_TRUE(SameGame(fromKeyed, compact));

        Load(Path("compact.sav"));
        const std::string fromCompact = SaveTextIn(save::kKeyedLayout, "from_compact.sav");
        EXPECT_TRUE(SameGame(fromCompact, keyed));
    }
};
}  // namespace

TEST_F(SaveLayout, AnOlderLayoutFileLoadsToTheSameWorldAsACompactOne)
{
    NewTinyGame();
    Advance(DaysInYear(currentYear) - currentDay + 40);
    ASSERT_EQ(currentYear, 2021);
    ExpectBothLayoutsLoadTheSameWorld();

    // A world loaded from the older layout plays on as the compact one does.
    const std::string keyed = Path("keyed.sav"), compact = Path("compact.sav");
    Load(keyed);
    Advance(20);
    const std::string playedFromKeyed = SaveText("played_keyed.sav");
    Load(compact);
    Advance(20);
    const std::string playedFromCompact = SaveText("played_compact.sav");
    EXPECT_TRUE(SameGame(playedFromKeyed, playedFromCompact));
}

// (A field that is no number, at the end as anywhere, refuses the file.)
TEST_F(SaveLayout, AValuesLineCutShortOrRunningOnStillLoads)
{
    NewTinyGame();
    Advance(60);
    const std::string text = SaveTextIn(save::kCompactLayout, "whole.sav");
    std::vector<std::string> lines = SplitLines(text);
    const auto valuesAfter = [&](const std::string &opening) {
        const auto block = std::find(lines.begin(), lines.end(), opening);
        return std::find_if(block, lines.end(), [](const std::string &l) { return l.rfind("values\t", 0) == 0; });
    };
    const auto joined = [&] {
        std::string text;
        for (const std::string &l : lines)
            text += l + "\r\n";
        return text;
    };
    // A match's statistics hold no value the game bounds: short, the rest read 0.
    const auto stats = valuesAfter("NewGameStats");
    ASSERT_NE(stats, lines.end());
    const std::string whole = *stats;
    for (const std::string &changed : {std::string("values"), whole.substr(0, whole.size() / 2), whole + "\t7\t8"}) {
        *stats = changed;
        std::string message;
        EXPECT_TRUE(LoadGameText(joined(), "changed.sav", &message)) << message;
    }
    *stats = whole;
    // A player's line cut short leaves him no height: refused by its line.
    const auto player = valuesAfter("NewPlayer");
    ASSERT_NE(player, lines.end());
    *player = "values";
    std::string message;
    EXPECT_FALSE(LoadGameText(joined(), "changed.sav", &message));
    EXPECT_NE(message.find("changed.sav, line " + std::to_string(player - lines.begin() + 1) + ":"), std::string::npos)
        << message;
}
