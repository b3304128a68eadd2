// A career of the default world, checked every day by the save's writer: a
// rule of the game that makes a value the load would refuse fails here, on
// the day it first appears, instead of costing a player his career.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <gtest/gtest.h>

#include <filesystem>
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

    // The first year is played once, by the first case below, and its end
    // saved in the build folder for both parts (ctest runs that case first:
    // the fixture save_daily in CMakeLists.txt).
    static std::filesystem::path SecondYearFile()
    {
        return std::filesystem::path(KALLENDRA_BUILD_DIR) / "tests" / "save_daily_second_year.sav";
    }
    // A new game with the user's club, its own values checked, played to the
    // first day of its second year.
    static void PlayTheFirstYear(HeadlessRun &run)
    {
        NewGameOptions o;
        o.gameName = "Daily";
        o.clubId = 1;
        ASSERT_EQ(BeginNewGame(o), "");
        autoSave = 0;
        ASSERT_EQ(SavedValuesFault(), "");
        const int secondYear = currentYear + 1;
        while (currentYear < secondYear)
            ASSERT_TRUE(run.AdvanceOneDay());
    }
    // The first day of the second year, always from the file the first case
    // saved with this build: the same work whichever part runs and in
    // whatever order. A file that is missing or older than this program
    // (the first case not run) fails the part.
    static void StartTheSecondYear()
    {
        namespace fs = std::filesystem;
        const fs::path file = SecondYearFile();
        std::error_code ec;
        const fs::file_time_type made = fs::last_write_time(file, ec);  // an error when there is none
        ASSERT_FALSE(ec) << file << " is missing: the case ANewGamePlayedToItsSecondYearIsSavedForTheDailyChecks "
                                    "makes it and runs first (ctest's fixture save_daily)";
        ASSERT_GE(made, fs::last_write_time("/proc/self/exe"))
            << file << " is older than this program: run ANewGamePlayedToItsSecondYearIsSavedForTheDailyChecks first";
        std::string message;
        ASSERT_TRUE(LoadGame(file.filename().string(), file.parent_path().string(), &message)) << message;
        autoSave = 0;
    }
    // Each day of the second year from `first` to `last` checked.
    static void CheckSecondYearDays(int first, int last)
    {
        HeadlessRun run;
        ASSERT_NO_FATAL_FAILURE(StartTheSecondYear());
        ASSERT_EQ(currentDay, 1);
        const int secondYear = currentYear;
        while (currentDay < first)
            ASSERT_TRUE(run.AdvanceOneDay());
        int checked = 0;
        save::CheckRoom room;  // the memory of one day's check serves the next
        while (currentYear == secondYear && currentDay <= last) {
            ASSERT_EQ(SavedValuesFault(&room), "") << "day " << currentDay << " of " << currentYear;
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
// through unchecked but for the new game itself, once, and saved: both parts
// load its end, as from a save of the second year's start (a check of the
// whole world every day of both years would take the sanitizer build ten
// minutes). The days are checked in two parts that ctest runs side by side
// (a later day takes longer to check: the second part has fewer).
TEST_F(SaveDailyCheck, ANewGamePlayedToItsSecondYearIsSavedForTheDailyChecks)
{
    HeadlessRun run;
    ASSERT_NO_FATAL_FAILURE(PlayTheFirstYear(run));
    const std::filesystem::path file = SecondYearFile();
    std::filesystem::create_directories(file.parent_path());
    std::string message;
    ASSERT_TRUE(SaveGameTo(file.string(), false, &message)) << message;
}

TEST_F(SaveDailyCheck, EveryDayOfADefaultCareerToDay120WouldSaveAndLoadBack)
{
    CheckSecondYearDays(1, 120);
}

TEST_F(SaveDailyCheck, EveryDayOfADefaultCareerFromDay121To220WouldSaveAndLoadBack)
{
    CheckSecondYearDays(121, 220);
}
