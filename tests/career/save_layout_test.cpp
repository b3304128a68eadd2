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
        EXPECT_TRUE(fromKeyed == compact) << FirstDifference(fromKeyed, compact);

        Load(Path("compact.sav"));
        const std::string fromCompact = SaveTextIn(save::kKeyedLayout, "from_compact.sav");
        EXPECT_TRUE(fromCompact == keyed) << FirstDifference(fromCompact, keyed);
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
    EXPECT_TRUE(playedFromKeyed == playedFromCompact) << FirstDifference(playedFromKeyed, playedFromCompact);
}

// (A field that is no number, at the end as anywhere, refuses the file.)
TEST_F(SaveLayout, AValuesLineCutShortOrRunningOnStillLoads)
{
    NewTinyGame();
    Advance(60);
    const std::string text = SaveTextIn(save::kCompactLayout, "whole.sav");
    std::vector<std::string> lines = SplitLines(text);
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string &l) { return l.rfind("values\t", 0) == 0; });
    ASSERT_NE(first, lines.end());
    for (const std::string &changed : {std::string("values"), first->substr(0, first->size() / 2), *first + "\t7\t8"}) {
        *first = changed;
        std::string joined;
        for (const std::string &l : lines)
            joined += l + "\r\n";
        std::string message;
        EXPECT_TRUE(LoadGameText(joined, "changed.sav", &message)) << message;
    }
}
