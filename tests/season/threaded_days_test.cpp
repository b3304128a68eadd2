// The matches of a day play side by side: the same seeds give the same world
// whatever the number of threads.
#include "season_world_support.h"

#include <array>
#include <string>
#include <vector>

#include "common/random.h"
#include "season/calendar/day_matches.h"
#include "season/calendar/headless_run.h"
#include "world/records/fixture.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/player_log.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"
#include "world/records/tribunal.h"

namespace {
class ThreadedDaysTest : public SeasonWorldTest {
protected:
    // matchThreads is a global, so it is put back to 0 here for whatever test runs next.
    void TearDown() override
    {
        matchThreads = 0;
        SeasonWorldTest::TearDown();
    }

    // Everything a match day changes, as text: results, players, their
    // statistics, news, logs, charges and both generators.
    static std::string Fingerprint()
    {
        // The commas keep 1,23 apart from 12,3, and records are written in list order, so two
        // worlds with the same records in a different order differ as well.
        std::string s;
        auto add = [&s](long long v) { s += std::to_string(v) + ","; };
        for (const TFixture *f : TFixture::list) {
            add(f->finished);
            add(f->homescore);
            add(f->awayscore);
            for (int q = 0; q < 4; ++q) {
                add(f->homegoals[q]);
                add(f->awaybehinds[q]);
            }
        }
        s += "\n";
        for (const TPlayer *p : TPlayer::list) {
            add(p->form);
            add(p->injury);
            add(p->skill);
            add(p->selectedLastGame);
            for (int d : p->durability)
                add(d);
        }
        s += "\n";
        for (const TSeasonStats *st : TSeasonStats::list) {
            add(st->games);
            add(st->goals);
            add(st->kicks);
            add(st->handballs);
            add(st->tackles);
            add(st->talvenor);
        }
        s += "\n";
        for (const TNews *n : TNews::list)
            s += n->news + "|";
        for (const TPlayerLog *l : TPlayerLog::list)
            s += l->news + "|";
        add(static_cast<long long>(TTribunal::list.Count()));
        // Both generator states are included because a different number of draws may leave every
        // record alike and show only in later days.
        add(GetRandState());
        add(GetCRandState());
        return s;
    }

    // Repeats the seeds and settings of SetUp after a reset, so that several runs within one test
    // start alike and only the thread count differs. The seeds come before StartNewGame so that
    // any draws it makes repeat too.
    std::string SeasonWith(int threads)
    {
        ResetToProgramStart();
        SeedRand(4242);
        SeedCRand(1);
        SetDataRoot(root_.string());
        loaddirectory = "tiny";
        currentYear = 2020;
        autoSave = 0;
        matchThreads = threads;
        StartNewGame(0);
        HeadlessRun run;
        // Past the home-and-away rounds and the finals of both leagues.
        EXPECT_TRUE(run.AdvanceDays(100));
        // ASSERT cannot be used in a function that returns a value, so days that stop early fail
        // the test but the fingerprint is still compared.
        return Fingerprint();
    }
};

TEST_F(ThreadedDaysTest, MatchesPlayedAheadAndDroppedLeaveTheClubsTacticsAsTheyWere)
{
    SetDataRoot(root_.string());
    matchThreads = 2;
    StartNewGame(0);
    HeadlessRun run;
    auto tactics = [] {
        std::vector<std::array<int, 10>> all;
        for (const TTeam *t : TTeam::list)
            all.push_back(t->tacticvalues);
        return all;
    };
    auto matchesToday = [] {
        int n = 0;
        for (const TFixture *f : TFixture::list)
            n += f->year == currentYear && f->week == currentDay && f->finished == 0 && f->isDeleted == 0;
        return n;
    };
    // Match days until one whose computer-run clubs change their tactics during play.
    bool changed = false;
    for (int day = 0; day < 200 && !changed; ++day) {
        if (matchesToday() > 0) {
            const auto before = tactics();
            PlayTodaysMatchesAhead();
            // Read while the results still wait, because dropping them puts the old values back
            // and the change could no longer be seen.
            changed = tactics() != before;
            // Dropped before they are applied, as when the day's walk stops.
            ForgetMatchesPlayedAhead();
            EXPECT_EQ(tactics(), before) << "day " << currentDay;
        }
        ASSERT_TRUE(run.AdvanceDays(1));
    }
    // Without a day that moved the tactics, the comparisons above would hold even if dropping the
    // matches restored nothing.
    EXPECT_TRUE(changed) << "no match day moved a club's tactics: the case shows nothing";
}

TEST_F(ThreadedDaysTest, ANewWorldWhileMatchesArePlayedAheadDropsThemWithTheOldWorld)
{
    SetDataRoot(root_.string());
    matchThreads = 2;
    StartNewGame(0);
    HeadlessRun run;
    int fixturesToday = 0;
    for (int day = 0; day < 200 && fixturesToday == 0; ++day) {
        for (const TFixture *f : TFixture::list)
            fixturesToday += f->year == currentYear && f->week == currentDay && f->finished == 0;
        // The day is not advanced once it has matches, so they are still unplayed when
        // PlayTodaysMatchesAhead runs.
        if (fixturesToday == 0) {
            ASSERT_TRUE(run.AdvanceDays(1));
        }
    }
    ASSERT_GT(fixturesToday, 0);
    PlayTodaysMatchesAhead();
    ClearAllData();
    EXPECT_EQ(TTeam::list.Count(), 0u);
    // Nothing of the old day is applied to the next world.
    std::array<int, 18> result{};
    // The second world comes from the same scenario, so a result kept from the first could match
    // one of its fixtures. Each fixture must therefore be refused.
    StartNewGame(0);
    for (const TFixture *f : TFixture::list)
        EXPECT_FALSE(ApplyMatchPlayedAhead(*f, result));
}

TEST_F(ThreadedDaysTest, TheSameSeedGivesTheSameWorldWithOneTwoOrEightThreads)
{
    const std::string one = SeasonWith(1);
    int played = 0;
    // Counted before the next SeasonWith replaces this world. More than 20 finished matches are
    // required, since equal fingerprints of a season hardly played would prove little.
    for (const TFixture *f : TFixture::list)
        played += f->finished == 1;
    ASSERT_GT(played, 20);
    EXPECT_EQ(SeasonWith(2), one);
    EXPECT_EQ(SeasonWith(8), one);
}
}
