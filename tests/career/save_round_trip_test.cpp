// A played world saved, loaded and saved again gives the same file, and a
// loaded world plays on exactly as the world that was never saved.
#include "tests/career/save_world.h"

#include "world/records/dates.h"
#include "world/records/fixture.h"
#include "world/records/news.h"
#include "world/records/team.h"

namespace {
// The first line where two files differ (readable where a whole file is not).
std::string FirstDifference(const std::string &a, const std::string &b)
{
    const auto la = SplitLines(a), lb = SplitLines(b);
    for (size_t i = 0; i < la.size() || i < lb.size(); ++i) {
        const std::string x = i < la.size() ? la[i] : "<end>", y = i < lb.size() ? lb[i] : "<end>";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": '" + x + "' / '" + y + "'";
    }
    return a == b ? "" : "line ends differ";
}

int FinishedFixtures()
{
    int n = 0;
    for (const TFixture *f : TFixture::list)
        n += f->finished;
    return n;
}

bool MatchesToday()
{
    for (const TFixture *f : TFixture::list)
        if (f->year == currentYear && f->week == currentDay && !f->finished && !f->isDeleted)
            return true;
    return false;
}

class SaveRoundTrip : public SaveWorld {
protected:
    // Saves, plays `days` on, then loads the save and plays the same days:
    // both worlds must be the same file.
    void ExpectLoadPlaysOnTheSame(int days, bool expectMatches)
    {
        const std::string saved = Path("point.sav");
        std::string message;
        ASSERT_TRUE(SaveGameTo(saved, false, &message)) << message;
        const int finishedBefore = FinishedFixtures();
        const size_t newsBefore = TNews::list.Count();
        Advance(days);
        if (expectMatches) {
            EXPECT_GT(FinishedFixtures(), finishedBefore);
        }
        EXPECT_GT(TNews::list.Count(), newsBefore);
        const std::string unsaved = SaveText("unsaved.sav");

        Load(saved);
        Advance(days);
        const std::string loaded = SaveText("loaded.sav");
        EXPECT_TRUE(unsaved == loaded) << FirstDifference(unsaved, loaded);
    }
};
}  // namespace

TEST_F(SaveRoundTrip, AMatchDaySavedPlaysOnAsIfNeverSaved)
{
    NewTinyGame();
    HeadlessRun run;
    while (!MatchesToday() && currentDay < 200)
        ASSERT_TRUE(run.AdvanceOneDay());
    ASSERT_TRUE(MatchesToday());
    ExpectLoadPlaysOnTheSame(30, true);
}

TEST_F(SaveRoundTrip, APlayedSeasonSavesTheSameBytesAgainAndPlaysOnPastTheYearEnd)
{
    NewTinyGame();
    Advance(DaysInYear(currentYear) - currentDay);
    ASSERT_EQ(currentDay, DaysInYear(currentYear));
    ASSERT_GT(FinishedFixtures(), 0);

    // Finals and the offseason are behind this world: every record it holds
    // comes back from the file.
    const std::string first = SaveText("first.sav");
    Load(Path("first.sav"));
    EXPECT_EQ(currentDay, DaysInYear(2020));
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(activeUserTeam->id, 1);
    const std::string again = SaveText("again.sav");
    EXPECT_TRUE(first == again) << FirstDifference(first, again);

    ExpectLoadPlaysOnTheSame(40, false);
    EXPECT_EQ(currentYear, 2021);
    // Into the second season, the file still comes back whole.
    const std::string second = SaveText("second.sav");
    Load(Path("second.sav"));
    const std::string secondAgain = SaveText("second_again.sav");
    EXPECT_TRUE(second == secondAgain) << FirstDifference(second, secondAgain);
}
