// A scenario whose season starts so late that a day its windows give (a
// draft, the opening or close of a period) falls past the end of the year
// is refused at the league's line, saying which day and why: that day would
// never come. Each kind of window day is a case; the scenarios the game
// ships, and late starts whose days all fit, still start.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/random.h"
#include "common/text.h"
#include "tests/support/edited_scenario.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"
#include "tests/support/table_edits.h"
#include "season/calendar/headless_run.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace season_calendar_check_test {
using namespace table_edits;

struct Case {
    const char *name;
    const char *scenario;  // "tiny" (tests/fixtures) or "2020" (as shipped)
    std::function<void(const fs::path &)> edit;  // on the scenario's folder
    // What the refusal says, in order ("" the game starts).
    std::vector<std::string> says;
};

const char *kLeague1 = "GameMedia/Data/{s}/Leagues.csv, line 2: league 1 (";
const char *kLeague2 = "GameMedia/Data/{s}/Leagues.csv, line 3: league 2 (";
const char *kPast = ", past the end of the year: that year it would never come";

// tiny's league 1 starts on day 30 and its offseason on day 87; its windows
// (Transactions.csv): trades 5 to 10, free agency 12 to 20, the national
// draft 25, the rookie draft 27 and the midseason draft 20 days in; league
// 2 zones from 3 to 10 and has free agency from 12 to 20.
const Case kCases[] = {
    {"tiny_as_it_is", "tiny", [](const fs::path &) {}, {}},
    {"the_2020_scenario_as_shipped", "2020", [](const fs::path &) {}, {}},
    {"kfl_starting_on_day_120", "2020", [](const fs::path &f) { SetField(f / "Leagues.csv", 2, 5, "120"); },
     {kLeague1, "starts its season on day 120 and its offseason can start as late as day ",
      "Transactions.csv, line 4: days 32 to 39", kPast}},
    {"national_draft", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 4, 2, "300"); },
     {kLeague1, "so the national draft (GameMedia/Data/{s}/Transactions.csv, line 4: day 300 of the offseason)",
      kPast}},
    {"rookie_draft", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 5, 2, "290"); },
     {kLeague1, "so the rookie draft (GameMedia/Data/{s}/Transactions.csv, line 5: day 290 of", kPast}},
    {"preseason_draft", "tiny", [](const fs::path &f) { AddRow(f / "Transactions.csv", "1\tpreseasondraft\t280\t0"); },
     {kLeague1, "so the preseason draft (GameMedia/Data/{s}/Transactions.csv, line 9: day 280 of", kPast}},
    {"midseason_draft", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 6, 2, "340"); },
     {kLeague1, "so the midseason draft (GameMedia/Data/{s}/Transactions.csv, line 6: day 340 of the season) "
                "can come as late as day 370", kPast}},
    {"trade_period_opening", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 2, 2, "300"); },
     {kLeague1, "so the opening of the trade period (GameMedia/Data/{s}/Transactions.csv, line 2", kPast}},
    {"trade_period_close", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 2, 3, "300"); },
     {kLeague1, "so the close of the trade period (GameMedia/Data/{s}/Transactions.csv, line 2: days 5 to 300",
      kPast}},
    {"free_agency_close", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 3, 3, "290"); },
     {kLeague1, "so the close of free agency (", kPast}},
    {"restricted_free_agency", "tiny",
     [](const fs::path &f) { AddRow(f / "Transactions.csv", "1\trestrictedfreeagency\t280\t285"); },
     {kLeague1, "so the opening of restricted free agency (GameMedia/Data/{s}/Transactions.csv, line 9", kPast}},
    {"zoning_period", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 7, 3, "300"); },
     {kLeague2, "so the close of the zoning period (GameMedia/Data/{s}/Transactions.csv, line 7", kPast}},
    // Without a zoning window of its own the league zones in the game's:
    // 14 to 70 days into the offseason.
    {"the_games_own_zoning_period", "tiny",
     [](const fs::path &f) {
         DropLines(f / "Transactions.csv", {7});
         SetField(f / "Leagues.csv", 3, 5, "250");
     },
     {kLeague2, "starts its season on day 250", "so the close of the zoning period (the game's own window: days 14 "
                "to 70 of the offseason)", kPast}},
    // A start late in the year whose every day still comes.
    {"late_start_that_fits", "tiny", [](const fs::path &f) { SetField(f / "Leagues.csv", 2, 5, "200"); }, {}},
    // Its season fits (the grand final by day 365) but not its offseason.
    {"season_fits_its_offseason_does_not", "tiny",
     [](const fs::path &f) { SetField(f / "Leagues.csv", 2, 5, "290"); },
     {kLeague1, "starts its season on day 290 and its offseason can start as late as day ", kPast}},
};

// The 2020 scenario from 2023, its KFL starting on day 156 and the KSL on
// 198: the KFL's grand final falls on day 359 to 365 as the weekdays fall,
// so its offseason starts on day 361 to 365, or 1 or 2 of the next year.
void LateKfl(const fs::path &f)
{
    Write(f / "Settings.csv", "year=2023\r\n");
    SetField(f / "Leagues.csv", 2, 5, "156");
    SetField(f / "Leagues.csv", 3, 5, "198");
}

// Every window of the 2020 scenario a day or two into the offseason.
void EarlyWindows(const fs::path &f)
{
    for (const int line : {2, 3, 4, 5, 9, 10}) {
        SetField(f / "Transactions.csv", line, 2, "1");
        SetField(f / "Transactions.csv", line, 3, "2");
    }
    SetField(f / "Transactions.csv", 6, 2, "0");
    SetField(f / "Transactions.csv", 7, 2, "1");
}

const char *kKflFrom365 = "starts its season on day 156 and its offseason can start as late as day 365 (two days "
                          "after its last finals game, GameMedia/Data/{s}/Playoffs.csv, line 10, week 26 of its "
                          "finals), so ";

// Each offseason start the league can have, not only the latest: one on day
// 365 puts a draft on day 366 and a period's close on the next year's days
// (day 0 for an end of 0, or 730, which never comes).
const Case kEveryStartCases[] = {
    {"offseason_from_day_365_windows_0_to_2_days_in", "2020",
     [](const fs::path &f) {
         LateKfl(f);
         EarlyWindows(f);
     },
     {kLeague1, kKflFrom365,
      "the close of restricted free agency (GameMedia/Data/{s}/Transactions.csv, line 2: days 1 to 2 of the "
      "offseason) would come on day 2, before the opening on day 365: the period would not close that offseason"}},
    {"national_draft_from_day_365", "2020",
     [](const fs::path &f) {
         LateKfl(f);
         DropLines(f / "Transactions.csv", {2, 3, 4, 5, 7});
         SetField(f / "Transactions.csv", 2, 2, "1");
     },
     {kLeague1, kKflFrom365, "the national draft (GameMedia/Data/{s}/Transactions.csv, line 2: day 1 of the "
                             "offseason) can come as late as day 366", kPast}},
    {"trade_period_1_0_from_day_365", "2020",
     [](const fs::path &f) {
         LateKfl(f);
         SetField(f / "Transactions.csv", 2, 1, "tradeperiod");
         SetField(f / "Transactions.csv", 2, 2, "1");
         SetField(f / "Transactions.csv", 2, 3, "0");
     },
     {kLeague1, kKflFrom365, "the close of the trade period (GameMedia/Data/{s}/Transactions.csv, line 2: days 1 "
                             "to 0 of the offseason) would come on day 0, a day no year has: it would never come"}},
    {"trade_period_1_730_from_day_365", "2020",
     [](const fs::path &f) {
         LateKfl(f);
         SetField(f / "Transactions.csv", 2, 1, "tradeperiod");
         SetField(f / "Transactions.csv", 2, 2, "1");
         SetField(f / "Transactions.csv", 2, 3, "730");
     },
     {kLeague1, "the close of the trade period (GameMedia/Data/{s}/Transactions.csv, line 2: days 1 to 0 of the "
                "offseason) would come on day 0"}},
    // tiny's league 1 from day 310: its offseason starts on day 359 to 365.
    {"tiny_offseason_from_day_365", "tiny", [](const fs::path &f) { SetField(f / "Leagues.csv", 2, 5, "310"); },
     {kLeague1, "starts its season on day 310 and its offseason can start as late as day 365", ", so the opening of "
      "the trade period (GameMedia/Data/{s}/Transactions.csv, line 2: days 5 to 10 of the offseason) can come as "
      "late as day 369", kPast}},
    // One a period that would close before it opens, whenever the offseason starts.
    {"a_period_closing_before_it_opens", "tiny", [](const fs::path &f) { SetField(f / "Transactions.csv", 2, 3, "3"); },
     {kLeague1, "so the close of the trade period (GameMedia/Data/{s}/Transactions.csv, line 2: days 5 to 3 of the "
                "offseason) would come on day ", ", before the opening on day ", "the period would not close"}},
    // A final late in the finals weeks: the refusal names its line, where the
    // week is to be mended.
    {"grand_final_in_week_99", "2020", [](const fs::path &f) { SetField(f / "Playoffs.csv", 10, 2, "99"); },
     {kLeague1, "(two days after its last finals game, GameMedia/Data/{s}/Playoffs.csv, line 10, week 99 of its "
                "finals)", "GameMedia/Data/{s}/Transactions.csv, line 3", kPast}},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class SeasonCalendarCheck : public ::testing::TestWithParam<Case> {};

TEST_P(SeasonCalendarCheck, ADayPastTheYearIsRefusedAtTheLeaguesLine)
{
    const Case &c = GetParam();
    std::vector<std::string> says;
    for (const std::string &part : c.says) says.push_back(ReplaceAll(part, "{s}", c.scenario));
    ExpectRefusalSays(StartEditedScenario("calendar-check", c.name, c.scenario, c.edit), says);
}

INSTANTIATE_TEST_SUITE_P(WindowDays, SeasonCalendarCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EveryOffseasonStart, SeasonCalendarCheck, ::testing::ValuesIn(kEveryStartCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
// The latest start the check lets through is a world the game plays: tiny's
// league 1 from day 281 has its offseason start as late as day 338, its
// rookie draft 27 days on, on day 365 at the latest. A day later is refused.
// Played three years, each year its drafts are held and its windows open
// and close.
TEST(SeasonCalendarEdge, TheLatestStartAcceptedHoldsItsDraftsAndClosesItsWindows)
{
    RegisterGameBuiltinFiles();
    {
        const fs::path root = MakeScratchDataFolder("calendar-edge", "refused", "tiny", kFixtures / "tiny");
        SetField(root / "tiny" / "Leagues.csv", 2, 5, "282");
        const std::string refusal = StartSeededNewGame("tiny");
        RemoveScratchDataFolder(root);
        ResetToProgramStart();
        EXPECT_NE(refusal.find("the rookie draft"), std::string::npos) << refusal;
    }
    const fs::path root = MakeScratchDataFolder("calendar-edge", "accepted", "tiny", kFixtures / "tiny");
    SetField(root / "tiny" / "Leagues.csv", 2, 5, "281");
    ASSERT_EQ(StartSeededNewGame("tiny"), "");
    TLeague *league = TLeague::FindById(1);
    ASSERT_NE(league, nullptr);
    HeadlessRun run;
    const int firstYear = currentYear;
    // The year's days on which each period was open.
    struct Seen {
        int trades = 0, freeAgency = 0;
        bool openAtYearEnd = false;  // as the year's last day ends
    };
    std::vector<Seen> seen(3);
    while (currentYear < firstYear + 3) {
        ASSERT_TRUE(run.AdvanceOneDay());
        if (currentYear >= firstYear + 3)
            break;
        Seen &year = seen[static_cast<size_t>(currentYear - firstYear)];
        year.trades += league->tradeperiod == 1;
        year.freeAgency += league->freeagencyperiod != 0;
        year.openAtYearEnd = league->tradeperiod != 0 || league->freeagencyperiod != 0;
    }
    for (int y = 0; y < 3; ++y) {
        SCOPED_TRACE(firstYear + y);
        int national = 0, rookie = 0;
        for (const TDraftPick *p : TDraftPick::list)
            if (p->league == league && p->year == firstYear + y && p->drafted != 0) {
                national += p->draft == 1;
                rookie += p->draft == 2;
            }
        EXPECT_GT(national, 0);
        EXPECT_GT(rookie, 0);
        // Open for their days (trades 5 to 10 days in, free agency 12 to
        // 20), and closed before the year is out.
        const Seen &year = seen[static_cast<size_t>(y)];
        EXPECT_GT(year.trades, 0);
        EXPECT_LE(year.trades, 6);
        EXPECT_GT(year.freeAgency, 0);
        EXPECT_LE(year.freeAgency, 9);
        EXPECT_FALSE(year.openAtYearEnd);
    }
    RemoveScratchDataFolder(root);
    ResetToProgramStart();
}
}  // namespace season_calendar_check_test
