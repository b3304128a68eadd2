// Every year the game plays reads its days from its own sources: that
// year's fixture file (or the season it draws up from the league's start
// and rounds), and the draft days of the league's own columns when it has
// no window of the draft's type. A source that would put a grand final or a
// draft past a year's end is refused at its file and line, for any year.
#include "common/builtin_files.h"
#include "common/text.h"
#include "tests/support/edited_scenario.h"
#include "tests/support/table_edits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace season_years_check_test {
using namespace table_edits;

struct Case {
    const char *name;
    const char *scenario;  // "tiny" (tests/fixtures) or "2020" (as shipped)
    std::function<void(const fs::path &)> edit;  // on the scenario's folder
    // What the refusal says, in order ("" the game starts).
    std::vector<std::string> says;
};

// tiny's league 1 (clubs 1 to 4) plays home and away twice: six rounds a
// week apart from `firstDay`, its header on line 1 and two games a round.
void WriteFixtures(const fs::path &file, int firstDay)
{
    const int pairs[3][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {1, 4, 2, 3}};
    std::vector<std::string> lines{"week\tday\thome\taway\tstadium\tplayoff\tround"};
    for (int round = 0; round < 6; ++round) {
        const int *p = pairs[round % 3];
        const bool back = round >= 3;
        const std::string day = std::to_string(firstDay + 7 * round);
        for (int g = 0; g < 2; ++g) {
            const int home = back ? p[2 * g + 1] : p[2 * g], away = back ? p[2 * g] : p[2 * g + 1];
            lines.push_back(day + "\t0\t" + std::to_string(home) + "\t" + std::to_string(away) + "\t0\t0\t" +
                            std::to_string(round + 1));
        }
    }
    Write(file, Joined(lines));
}

const char *kTinyFinal = ", then the finals to game 1001 (GameMedia/Data/tiny/Playoffs.csv, line 2, week 5)) would "
                         "end on day ";
const char *kPastYear = ", past the end of the year";

const Case kCases[] = {
    // A later year's file inside the year whose last round, day 361, leaves
    // the finals (five weeks) no room: the grand final would be on day 367.
    {"a_later_years_file_past_the_year", "tiny",
     [](const fs::path &f) {
         WriteFixtures(f / "Fixtures_1_2020.csv", 37);
         WriteFixtures(f / "Fixtures_1_2021.csv", 326);
     },
     {"GameMedia/Data/tiny/Fixtures_1_2021.csv, line 12: the season of league 1 (Test Senior League) in 2021 (its "
      "last round on day 361",
      kTinyFinal, "367", kPastYear}},
    {"a_later_years_file_alone", "tiny", [](const fs::path &f) { WriteFixtures(f / "Fixtures_1_2022.csv", 326); },
     {"GameMedia/Data/tiny/Fixtures_1_2022.csv, line 12: the season of league 1 (Test Senior League) in 2022"}},
    {"this_years_file_past_the_year", "tiny", [](const fs::path &f) { WriteFixtures(f / "Fixtures_1_2020.csv", 326); },
     {"GameMedia/Data/tiny/Fixtures_1_2020.csv, line 12: the season of league 1 (Test Senior League) in 2020",
      kTinyFinal, "367", kPastYear}},
    // A year without a file draws up its season from the league's start,
    // though this year's file fits.
    {"the_drawn_up_years_past_the_year", "tiny",
     [](const fs::path &f) {
         WriteFixtures(f / "Fixtures_1_2020.csv", 37);
         SetField(f / "Leagues.csv", 2, 5, "340");
     },
     {"GameMedia/Data/tiny/Leagues.csv, line 2: the season of league 1 (Test Senior League) (from day 340", kPastYear}},
    {"later_years_files_that_fit", "tiny",
     [](const fs::path &f) {
         WriteFixtures(f / "Fixtures_1_2020.csv", 37);
         WriteFixtures(f / "Fixtures_1_2021.csv", 40);
         WriteFixtures(f / "Fixtures_1_2022.csv", 100);
     },
     {}},
    // Without its window the national draft is held on the league's own
    // day, 366, which 2020 has and 2021 does not.
    {"national_draft_on_day_366_without_its_window", "2020",
     [](const fs::path &f) {
         SetField(f / "Leagues.csv", 2, 14, "366");
         DropLines(f / "Transactions.csv", {6});
     },
     {"GameMedia/Data/2020/Leagues.csv, line 2: league 1 (Kallendra Football League) has no draft window in "
      "GameMedia/Data/2020/Transactions.csv, so it holds the national draft on day 366 of each year (draftday, "
      "column 15), past the end of a year of 365 days: in 2021 it would never come"}},
    {"rookie_draft_on_day_366_without_its_window", "2020",
     [](const fs::path &f) {
         SetField(f / "Leagues.csv", 2, 15, "366");
         DropLines(f / "Transactions.csv", {7});
     },
     {"GameMedia/Data/2020/Leagues.csv, line 2: league 1 (Kallendra Football League) has no rookiedraft window in ",
      "so it holds the rookie draft on day 366 of each year (rookiedraftday, column 16)", "in 2021 it would never "
                                                                                         "come"}},
    {"tiny_national_draft_on_day_366", "tiny",
     [](const fs::path &f) {
         SetField(f / "Leagues.csv", 2, 14, "366");
         DropLines(f / "Transactions.csv", {4});
     },
     {"GameMedia/Data/tiny/Leagues.csv, line 2: league 1 (Test Senior League) has no draft window", "day 366"}},
    // Its window gives the day, and the column is not used.
    {"draft_day_366_with_its_window", "2020", [](const fs::path &f) { SetField(f / "Leagues.csv", 2, 14, "366"); },
     {}},
    // Day 365 comes every year.
    {"national_draft_on_day_365_without_its_window", "2020",
     [](const fs::path &f) {
         SetField(f / "Leagues.csv", 2, 14, "365");
         DropLines(f / "Transactions.csv", {6});
     },
     {}},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class SeasonYearsCheck : public ::testing::TestWithParam<Case> {};

TEST_P(SeasonYearsCheck, EachYearsSourceIsRefusedAtItsLine)
{
    const Case &c = GetParam();
    ExpectRefusalSays(StartEditedScenario("season-years", c.name, c.scenario, c.edit), c.says);
}

INSTANTIATE_TEST_SUITE_P(Sources, SeasonYearsCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
}  // namespace season_years_check_test
