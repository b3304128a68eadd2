// The scenario check reckons each window's days as the calendar keeps them:
// for every league and window of a started world, with the offseason
// starting on every day of the year, the day the check works out is the day the season
// start gives the draft, or the day the daily step opens or closes the
// period. A change to either side alone fails here.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/world_check.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"
#include "tests/support/table_edits.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "world/records/transaction_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace calendar_check_days_test {
using namespace table_edits;

struct Case {
    const char *name;
    const char *scenario;  // "tiny" (tests/fixtures) or "2020" (as shipped)
    std::function<void(const fs::path &)> edit;  // on the scenario's folder
};

// tiny's Transactions.csv: league 1 trades 5 to 10 (line 2), has free
// agency 12 to 20 (line 3), the national draft 25 (4), the rookie draft 27
// (5) and the midseason draft 20 days in (6); league 2 zones from 3 to 10
// (7) and has free agency 12 to 20 (8).
const Case kCases[] = {
    {"tiny_as_it_is", "tiny", [](const fs::path &) {}},
    {"the_2020_scenario_as_shipped", "2020", [](const fs::path &) {}},
    // The trade period, free agency and zoning the season start adds.
    {"the_games_own_windows", "tiny", [](const fs::path &f) { DropLines(f / "Transactions.csv", {2, 3, 7}); }},
    // Offsets past a year come round again; one below 0 is held to 0.
    {"offsets_past_a_year_and_below_0", "tiny",
     [](const fs::path &f) {
         SetField(f / "Transactions.csv", 2, 2, "370");
         SetField(f / "Transactions.csv", 2, 3, "376");
         SetField(f / "Transactions.csv", 4, 2, "755");
         SetField(f / "Transactions.csv", 6, 2, "-5");
         SetField(f / "Transactions.csv", 8, 3, "384");
     }},
    {"every_kind_of_window", "tiny",
     [](const fs::path &f) {
         AddRow(f / "Transactions.csv", "1\tpreseasondraft\t29\t0");
         AddRow(f / "Transactions.csv", "1\trestrictedfreeagency\t2\t4");
         AddRow(f / "Transactions.csv", "2\ttradeperiod\t1\t3");
         AddRow(f / "Transactions.csv", "2\tfreeagency\t22\t30");
     }},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

// A day as the check names it ("the close of ...") or the calendar keeps it.
struct Day {
    std::string kind;  // "draft", "the opening of", "the close of"
    int day;
    bool operator==(const Day &o) const { return kind == o.kind && day == o.day; }
};
void PrintTo(const Day &d, std::ostream *os) { *os << d.kind << " " << d.day; }

std::vector<Day> CheckDays(const TLeague &league, int offseasonStart)
{
    std::vector<Day> days;
    for (const ScenarioCalendarDay &d : ScenarioCalendarDays(league, offseasonStart)) {
        std::string kind = "draft";
        for (const char *period : {"the opening of", "the close of"})
            if (d.what.rfind(period, 0) == 0)
                kind = period;
        days.push_back({kind, d.day});
    }
    return days;
}

// The league's windows in the calendar's order, the season start run with
// its offseason starting on `offseasonStart`: a draft's day as the season
// start sets it, a period's days as the daily step opens and closes it.
std::vector<Day> CalendarDays(TLeague &league, int offseasonStart)
{
    league.offseasonstartdate = offseasonStart;
    league.CalculateTransactions();
    std::vector<Day> days;
    for (const TTransactionWindow *w : TTransactionWindow::list) {
        if (w->league != &league)
            continue;
        if (const int *draft = league.DraftDayOf(w->transaction)) {
            days.push_back({"draft", *draft});
            continue;
        }
        days.push_back({"the opening of", w->OpeningDay()});
        days.push_back({"the close of", w->ClosingDay()});
    }
    return days;
}

class CalendarCheckDays : public ::testing::TestWithParam<Case> {};

TEST_P(CalendarCheckDays, AreTheDaysTheCalendarGivesTheWindows)
{
    const Case &c = GetParam();
    const fs::path from = std::string(c.scenario) == "tiny" ? kFixtures / "tiny"
                                                             : fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Data/2020";
    RegisterGameBuiltinFiles();
    const fs::path root = MakeScratchDataFolder("calendar-days", c.name, c.scenario, from);
    c.edit(root / c.scenario);
    const std::string refusal = StartSeededNewGame(c.scenario);
    if (!refusal.empty()) {
        RemoveScratchDataFolder(root);
        ResetToProgramStart();
        FAIL() << refusal;
    }
    // Played to the season start, which works out the offseason start.
    std::vector<TLeague *> playing;
    for (TLeague *league : TLeague::list) {
        int clubs = 0;
        for (const TTeam *t : TTeam::list) clubs += t->league == league;
        if (clubs >= 2)
            playing.push_back(league);
    }
    const auto started = [&playing] {
        for (const TLeague *league : playing)
            if (league->offseasonstartdate == -1)
                return false;
        return true;
    };
    HeadlessRun run;
    for (int day = 0; day < 366 && !started(); ++day)
        ASSERT_TRUE(run.AdvanceOneDay());
    EXPECT_TRUE(started());
    int compared = 0;
    for (TLeague *league : playing) {
        std::vector<int> starts{league->offseasonstartdate};
        for (int day = 1; day <= 365; ++day)
            starts.push_back(day);
        for (const int offseasonStart : starts) {
            const std::vector<Day> check = CheckDays(*league, offseasonStart);
            EXPECT_EQ(check, CalendarDays(*league, offseasonStart))
                << league->name << ", the offseason from day " << offseasonStart;
            compared += static_cast<int>(check.size());
        }
    }
    EXPECT_GT(compared, 0);
    RemoveScratchDataFolder(root);
    ResetToProgramStart();
}

INSTANTIATE_TEST_SUITE_P(Worlds, CalendarCheckDays, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
}  // namespace calendar_check_days_test
