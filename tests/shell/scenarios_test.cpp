/*
 * Checks how scenario folders are listed and their years read, and which days the "simulate until"
 * choices aim at. The first part works on real folders made in a scratch place and removed again;
 * the second only calculates, from a day, a year and perhaps a league. Days count from 1 within
 * the year, so a target below today's number lies in the next year. Many checks pick a choice by
 * its position, so they depend on the order of the list.
 */
#include "shell/scenarios.h"
#include "screens/simulate.h"
#include "world/records/league.h"
#include "tests/support/scratch_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(Scenarios, FoldersWithSettingsAreListedByNameAnd2020IsChosen)
{
    const fs::path root = ScratchPath("kallendra_scenarios_test");
    // Clears what a run that stopped midway may have left, since the list is compared whole.
    fs::remove_all(root);
    for (const char *name : {"2021", "2020", "Alpha"}) {
        fs::create_directories(root / name);
        // Alpha is no number, so it gets a year of its own. The temporary stream closes at the end
        // of the statement, before the folders are listed.
        std::ofstream(root / name / "Settings.csv") << "year=" << (std::string(name) == "Alpha" ? "1999" : name) << "\r\n";
    }
    // Two decoys, a folder without Settings.csv and a file beside the folders: neither may appear
    // in the names.
    fs::create_directories(root / "NoSettings");
    std::ofstream(root / "loose.csv") << "x";
    const auto list = shell::ListScenarioFolders(root.string() + "/");
    EXPECT_EQ(list.names, (std::vector<std::string>{"2020", "2021", "Alpha"}));
    EXPECT_EQ(list.selected, 0);
    EXPECT_EQ(shell::LoadScenarioYear("2021", root.string() + "/"), 2021);
    EXPECT_EQ(shell::LoadScenarioYear("NoSettings", root.string() + "/"), 0);
    // A name that would leave the data folder is refused.
    EXPECT_EQ(shell::LoadScenarioYear("../kallendra_scenarios_test/2020", root.string() + "/"), 0);
    fs::remove_all(root / "2020");
    // 2021 and Alpha are left, so index 0 now means 2021.
    EXPECT_EQ(shell::ListScenarioFolders(root.string() + "/").selected, 0);  // the first
    fs::remove_all(root);
}

TEST(Scenarios, MissingDataFolderIsAProgramError)
{
    try {
        shell::ListScenarioFolders("/nonexistent/kallendra/GameMedia/Data/");
        // Reached only when the call returns; an exception of another type passes the catch and
        // fails the test too.
        FAIL() << "no error";
    } catch (const shell::ProgramError &e) {
        EXPECT_STREQ(e.what(), "GameMedia/Data does not exist");
    }
}

namespace {
// Turns the choices into plain pairs of text and target day, which can be compared and printed by
// the test library.
std::vector<std::pair<std::string, int>> Items(int day, int year, const TLeague *league = nullptr)
{
    std::vector<std::pair<std::string, int>> out;
    for (const auto &i : shell::SimulateUntilItems(day, year, league)) out.emplace_back(i.text, i.day);
    return out;
}
}  // namespace

TEST(SimulateUntil, FixedChoicesWithoutALeague)
{
    // 1 January 2020 is a Wednesday.
    EXPECT_EQ(Items(1, 2020), (std::vector<std::pair<std::string, int>>{
                                  {"Tomorrow", 2}, {"Next Event", 365}, {"Next Monday", 6}, {"Next Month", 31},
                                  {"Next Year", 365}}));
    // Tomorrow wraps at the year's own length: 365 leads to 1 in 2021 but to 366 in 2020, a leap
    // year.
    EXPECT_EQ(Items(365, 2021).front().second, 1);
    EXPECT_EQ(Items(365, 2020).front().second, 366);
    EXPECT_EQ(Items(366, 2020).front().second, 1);
    // Next Year comes last and aims at day 1; from day 1 itself the list above gives 365.
    EXPECT_EQ(Items(100, 2021).back().second, 1);
    // 5 January 2020 is a Sunday: next Monday is 8 days ahead.
    EXPECT_EQ(Items(5, 2020)[2].second, 13);
    // Tuesday 28 December 2021: the next Monday is 3 January.
    EXPECT_EQ(Items(362, 2021)[2].second, 3);
    // From the end of November "Next Month" is the year's last day.
    EXPECT_EQ(Items(334, 2021)[3].second, 365);
}

TEST(SimulateUntil, NextEventAndNextMonthAlwaysAimPastToday)
{
    // Every choice but "Next Year" moves the calendar from any day of any year.
    struct Case {
        int day, year;
        int nextEvent, nextMonth;
    };
    // Next Event aims at 365, or at 364 when today is 365. Next Month aims at the end of the
    // current month (day 100 of 2021 is 10 April, so 120), on a month's last day at the end of the
    // following one, and throughout December at 31 January.
    const Case cases[] = {
        {365, 2020, 364, 31},  // 30 December of a leap year
        {365, 2021, 364, 31},  // 31 December
        {366, 2020, 365, 31},  // 31 December of a leap year
        {336, 2020, 365, 31},  // 1 December
        {335, 2020, 365, 366}, // 30 November: December's end
        {100, 2021, 365, 120},
    };
    for (const Case &c : cases) {
        const auto items = Items(c.day, c.year);
        EXPECT_EQ(items[1], (std::pair<std::string, int>{"Next Event", c.nextEvent})) << c.day << "/" << c.year;
        EXPECT_EQ(items[3], (std::pair<std::string, int>{"Next Month", c.nextMonth})) << c.day << "/" << c.year;
        // The bound leaves out the last item, Next Year.
        for (size_t i = 0; i + 1 < items.size(); ++i) EXPECT_NE(items[i].second, c.day) << items[i].first;
    }
}

TEST(SimulateUntil, LeagueChoicesFollowItsCalendar)
{
    TLeague league;
    league.abbr = "NL";
    // These are days of the year, whatever the names say: the preseason choice below gives 60 back
    // unchanged.
    league.startweek = 60;
    league.playoffseedweek = 240;
    league.offseasonstartdate = 270;
    league.contractresetdate = 300;
    const auto before = Items(100, 2021, &league);
    std::vector<std::string> texts;
    for (const auto &i : before) texts.push_back(i.first);
    EXPECT_EQ(texts, (std::vector<std::string>{"Tomorrow", "Next Event", "Next Monday", "Next Month", "NL Preseason",
                                               "NL Finals", "NL Offseason", "NL Contract Expiration", "Next Year"}));
    // Day 245 is past the 240 set above, so the finals choice gives way to the grand final, two
    // days before the offseason: 270 - 2 = 268.
    const auto finals = Items(245, 2021, &league);
    EXPECT_EQ(finals[4], (std::pair<std::string, int>{"NL Preseason", 60}));
    EXPECT_EQ(finals[5], (std::pair<std::string, int>{"NL Grand Final", 268}));
    league.offseasonstartdate = 364;  // too late for a grand-final choice
    // With the grand final left out, the offseason moves up to index 5.
    EXPECT_EQ(Items(245, 2021, &league)[5].first, "NL Offseason");
}
