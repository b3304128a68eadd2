// A career of the default world, checked every day by the save's writer: a
// rule of the game that makes a value the load would refuse fails here, on
// the day it first appears, instead of costing a player his career.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/save_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class SaveDailyCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");  // GameMedia/Data of the runnable folder
        SetScenarioRoot("");
        SeedRand(1);
        SeedCRand(1);
    }
    void TearDown() override
    {
        SetFrontend(nullptr);
        ResetToProgramStart();
    }

    // From a new game with the user's club, each day of the second year from
    // `first` to `last` checked (and the new game itself when `first` is 1).
    static void CheckSecondYearDays(int first, int last)
    {
        NewGameOptions o;
        o.gameName = "Daily";
        o.clubId = 1;
        ASSERT_EQ(BeginNewGame(o), "");
        autoSave = 0;
        const int secondYear = currentYear + 1;
        HeadlessRun run;
        if (first == 1) {
            ASSERT_EQ(SavedValuesFault(), "");
        }
        while (currentYear < secondYear || (currentYear == secondYear && currentDay < first))
            ASSERT_TRUE(run.AdvanceOneDay());
        int checked = 0;
        while (currentYear == secondYear && currentDay <= last) {
            ASSERT_EQ(SavedValuesFault(), "") << "day " << currentDay << " of " << currentYear;
            ASSERT_TRUE(run.AdvanceOneDay());
            ++checked;
        }
        EXPECT_EQ(checked, last - first + 1) << "every day from " << first << " to " << last << " was checked";
    }
};
}  // namespace

// From a new game with the user's club to day 220 of the second year: the
// free-agency windows, the offers' decision days, the contracts' count past
// 0 and the first season's ends all come by then. The first year is played
// through unchecked, as if loaded from a save of the second year's start: a
// check of the whole world every day of both years would take the sanitizer
// build ten minutes. The days are checked in two parts that ctest runs side
// by side, each playing the same career up to its first day (a later day
// takes longer to check: the second part has fewer).
TEST_F(SaveDailyCheck, EveryDayOfADefaultCareerToDay120WouldSaveAndLoadBack)
{
    CheckSecondYearDays(1, 120);
}

TEST_F(SaveDailyCheck, EveryDayOfADefaultCareerFromDay121To220WouldSaveAndLoadBack)
{
    CheckSecondYearDays(121, 220);
}
