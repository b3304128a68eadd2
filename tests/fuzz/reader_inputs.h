#pragma once
// Fuzz inputs of the scenario readers the table fuzzer does not reach:
// "Transactions.csv", "Fixtures_<league>_<year>.csv" and the scenario's
// "Settings.csv". Each reads the fuzzed text into a small world and runs
// what leans on it (the windows over a whole year, the finals dates, the
// calendar of the year read). Shared by the libFuzzer targets and the seeded
// runs kept in ctest.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "career/new_game.h"
#include "common/text.h"
#include "tests/fuzz/table_readers_input.h"
#include "world/newgame/data_folder.h"
#include "world/records/dates.h"
#include "world/records/transaction_window.h"

namespace fuzzing {

// Three more clubs in the base world's league, so that fixtures have sides.
inline void ClubsForFixtures()
{
    for (int id = 2; id <= 4; ++id)
        TTeam::CreateTeam(std::to_string(id) + "\tClub " + std::to_string(id) + "\tC" + std::to_string(id) +
                              "\tC\tCs\t1\t0\t0\t0\t0\tVIC\tFFFFFF\t000000\tblack\t0\t0\t20\t1\t5\t5\t5\t0\t\t0\t0\tPlain"
                              "\tblack",
                          0);
}

inline void FeedTransactions(const uint8_t *data, size_t size)
{
    ResetToProgramStart();
    SeedRand(1);
    SeedCRand(1);
    currentYear = 2020;
    currentDay = 1;
    BaseWorld();
    TTransactionWindow::LoadText(std::string(reinterpret_cast<const char *>(data), size));
    for (TLeague *l : TLeague::list) {
        l->offseasonstartdate = 250;
        l->CalculateTransactions();
    }
    // A whole year of opening and closing.
    for (currentDay = 1; currentDay <= 366; ++currentDay)
        TTransactionWindow::ParseTransactionWindows();
    ResetToProgramStart();
}

inline void FeedFixtures(const uint8_t *data, size_t size)
{
    ResetToProgramStart();
    SeedRand(1);
    SeedCRand(1);
    currentYear = 2020;
    currentDay = 1;
    BaseWorld();
    ClubsForFixtures();
    TFixture::LoadTable(std::string(reinterpret_cast<const char *>(data), size), "1");
    TFixture::AssignTeams(nullptr);
    TFixture::sortby = 0;
    TFixture::SortList();
    for (TLeague *l : TLeague::list) {
        l->CountTeams();
        l->CalculatePlayoffSeedDate();
        l->CalculateGrandFinalDate();
        l->RankTeams();
    }
    ResetToProgramStart();
}

// A folder of this process holding one scenario folder "fuzz".
inline const std::filesystem::path &SettingsScratch()
{
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kallendra_fuzz_settings_" + std::to_string(getpid()));
    return root;
}

inline void FeedScenarioSettings(const uint8_t *data, size_t size)
{
    std::error_code ec;
    std::filesystem::create_directories(SettingsScratch() / "fuzz", ec);
    {
        TextWriter out((SettingsScratch() / "fuzz" / "Settings.csv").string());
        out.Write(std::string(reinterpret_cast<const char *>(data), size));
        out.Close();
    }
    SetScenarioRoot(SettingsScratch().string());
    const int year = ReadScenarioYear("fuzz", 2020);
    SetScenarioRoot("");
    if (year < 1 || year > 9999)
        __builtin_trap();  // the reader's own bound
    // The calendar of the year read.
    for (int day : {1, 59, 60, 365, 366}) {
        GetWeekday(year, day);
        GetFullDateString(year, day, 1);
    }
}

}  // namespace fuzzing
