// A played world saved, loaded and saved again gives the same file, and a
// loaded world plays on exactly as the world that was never saved.
#include "tests/career/save_world.h"

#include "world/records/awards.h"
#include "world/records/coach.h"
#include "world/records/dates.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/team.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
int FinishedFixtures()
{
    int n = 0;
    for (const TFixture *f : TFixture::list)
        n += f->finished;
    return n;
}

// Each award's season, type, player and league, in one order.
std::vector<std::array<int, 4>> AwardLeagues()
{
    std::vector<std::array<int, 4>> awards;
    for (const TAwards *a : TAwards::list)
        awards.push_back({a->season, a->awardtype, a->playerid, a->league});
    std::sort(awards.begin(), awards.end());
    return awards;
}

bool MatchesToday()
{
    for (const TFixture *f : TFixture::list)
        if (f->year == currentYear && f->week == currentDay && !f->finished && !f->isDeleted)
            return true;
    return false;
}

// Advances day by day until a draft waits for the user (at most `limit` days).
bool AdvanceToARunningDraft(int limit)
{
    HeadlessRun run;
    for (int i = 0; i < limit && TDraftPick::continuegame == 0; ++i)
        if (!run.AdvanceOneDay())
            return false;
    return TDraftPick::continuegame != 0;
}

// Whether the running draft holds an unused pick of the user's club.
bool TheUserHasAPickLeft()
{
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league == TDraftPick::activedraftleague && p->draft == TDraftPick::activedrafttype &&
            p->year == currentYear && p->drafted == 0 && p->isDeleted == 0 && p->team == activeUserTeam)
            return true;
    return false;
}

// Advances to a running draft in which the user's club still has a pick.
bool AdvanceToADraftWithAUsersPick(int limit)
{
    for (int tries = 0; tries < 10; ++tries) {
        if (!AdvanceToARunningDraft(limit))
            return false;
        if (TheUserHasAPickLeft())
            return true;
        HeadlessRun run;  // the headless run makes the rest of the picks
        if (!run.AdvanceOneDay())
            return false;
    }
    return false;
}

// The running draft goes on to the user's next pick, the computer clubs
// picking before it, as the draft room's button does.
void GoOnToTheUsersPick()
{
    TDraftPick::continuegame = 4;
    TDraftPick::activedraftleague->ConductDraft(TDraftPick::activedrafttype);
}

int PicksMadeThisYear()
{
    int n = 0;
    for (const TDraftPick *p : TDraftPick::list)
        n += p->year == currentYear && p->drafted == 1;
    return n;
}

class SaveRoundTrip : public SaveWorld {
protected:
    // A save made now, loaded and saved again, gives the same bytes.
    void ExpectSavedAgainTheSame(const std::string &name)
    {
        const std::string first = SaveText(name + ".sav");
        Load(Path(name + ".sav"));
        const std::string again = SaveText(name + "_again.sav");
        EXPECT_TRUE(SameGame(first, again));
    }

    // Saves, plays `days` on, then loads the save and plays the same days:
    // both worlds must be the same file.
    void ExpectLoadPlaysOnTheSame(int days, bool expectMatches, bool expectNews = true)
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
        if (expectNews) {
            EXPECT_GT(TNews::list.Count(), newsBefore);
        }
        const std::string unsaved = SaveText("unsaved.sav");
        std::string atSave;
        ASSERT_TRUE(ReadWholeFile(saved, atSave));
        EXPECT_FALSE(unsaved == atSave);  // the days played changed the world

        // As a program started anew loads it: a load never lowers the coach
        // counter, and the coaches made in the days played took their ids.
        TCoach::maxid = 0;
        Load(saved);
        Advance(days);
        const std::string loaded = SaveText("loaded.sav");
        EXPECT_TRUE(SameGame(unsaved, loaded));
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
    // The season's awards were made with their league's id, and the file
    // keeps it.
    const auto awards = AwardLeagues();
    ASSERT_FALSE(awards.empty());
    for (const auto &a : awards)
        EXPECT_NE(TLeague::FindById(a[3]), nullptr) << "award type " << a[1] << " carries league " << a[3];
    const std::string first = SaveText("first.sav");
    Load(Path("first.sav"));
    EXPECT_EQ(AwardLeagues(), awards);
    EXPECT_EQ(currentDay, DaysInYear(2020));
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(activeUserTeam->id, 1);
    const std::string again = SaveText("again.sav");
    EXPECT_TRUE(SameGame(first, again));

    ExpectLoadPlaysOnTheSame(40, false);
    EXPECT_EQ(currentYear, 2021);
    // Into the second season, the file still comes back whole.
    const std::string second = SaveText("second.sav");
    Load(Path("second.sav"));
    const std::string secondAgain = SaveText("second_again.sav");
    EXPECT_TRUE(SameGame(second, secondAgain));
}

TEST_F(SaveRoundTrip, ADraftStoppedAtTheUsersPickSavedPlaysOnAsIfNeverSaved)
{
    NewTinyGame();
    ASSERT_TRUE(AdvanceToADraftWithAUsersPick(200));
    ASSERT_NE(TDraftPick::activedraftleague, nullptr);
    const int leagueId = TDraftPick::activedraftleague->id, kind = TDraftPick::activedrafttype;

    // Just opened: nothing picked yet.
    ExpectSavedAgainTheSame("opened");
    ASSERT_NE(TDraftPick::activedraftleague, nullptr);
    EXPECT_EQ(TDraftPick::activedraftleague, TLeague::FindById(leagueId));
    EXPECT_EQ(TDraftPick::activedrafttype, kind);

    // Stopped at the user's pick with the computer's picks before it made.
    GoOnToTheUsersPick();
    ASSERT_EQ(TDraftPick::continuegame, 4);
    const TDraftPick *pick = TDraftPick::activedraftpick;
    ASSERT_NE(pick, nullptr);
    ASSERT_EQ(pick->team, activeUserTeam);
    const int pickNumber = pick->pick, picksMade = PicksMadeThisYear();
    ExpectSavedAgainTheSame("at_pick");
    EXPECT_EQ(TDraftPick::continuegame, 4);
    EXPECT_EQ(PicksMadeThisYear(), picksMade);
    ASSERT_NE(TDraftPick::activedraftpick, nullptr);
    EXPECT_EQ(TDraftPick::activedraftpick->pick, pickNumber);
    EXPECT_EQ(TDraftPick::activedraftpick->year, currentYear);
    EXPECT_EQ(TDraftPick::activedraftpick->team, activeUserTeam);

    ExpectLoadPlaysOnTheSame(30, false);
    EXPECT_EQ(TDraftPick::continuegame, 0);
    EXPECT_GT(PicksMadeThisYear(), picksMade);
}

TEST_F(SaveRoundTrip, ASecondSeasonsDraftLoadsAtThisYearsPick)
{
    // Last year's picks carry the same numbers: the running pick read back
    // must be this year's, the one the user can still use.
    NewTinyGame();
    ASSERT_TRUE(AdvanceToARunningDraft(200));
    Advance(1);  // the headless run makes the rest of the picks
    Advance(DaysInYear(currentYear) - currentDay + 1);
    ASSERT_EQ(currentYear, 2021);
    ASSERT_TRUE(AdvanceToADraftWithAUsersPick(300));
    ASSERT_EQ(currentYear, 2021);
    GoOnToTheUsersPick();
    ASSERT_EQ(TDraftPick::continuegame, 4);
    const int pickNumber = TDraftPick::activedraftpick->pick;

    ExpectSavedAgainTheSame("second");
    ASSERT_NE(TDraftPick::activedraftpick, nullptr);
    EXPECT_EQ(TDraftPick::activedraftpick->pick, pickNumber);
    EXPECT_EQ(TDraftPick::activedraftpick->year, 2021);
    EXPECT_EQ(TDraftPick::activedraftpick->drafted, 0);
    // A quiet spell of the offseason: the days may bring no news.
    ExpectLoadPlaysOnTheSame(20, false, false);
}
