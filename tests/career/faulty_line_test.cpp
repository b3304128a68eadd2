// A refusal or a warning names the line where the fault is, even in a
// table whose ids are 0 or repeat; a person read without a first or last
// name is taken as before, with a warning at his row's line.
#include "common/builtin_files.h"
#include "common/load_warnings.h"
#include "common/text.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"
#include "tests/support/table_edits.h"
#include "world/records/coach.h"
#include "world/records/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace faulty_line_test {
using namespace table_edits;

struct Case {
    const char *name;
    std::function<void(const fs::path &)> edit;  // on the 2020 scenario's folder
    // The refusal, or else the warnings the new game gives, in full.
    std::string refusal;
    std::vector<std::string> warnings;
};

const char *kData = "GameMedia/Data/2020/";

// Every id of the 2020 scenario's Promotions.csv set to 0.
void PromotionIdsZero(const fs::path &f)
{
    const std::vector<std::string> lines = SplitLines(Read(f / "Promotions.csv"));
    for (size_t line = 2; line <= lines.size(); ++line)
        if (!lines[line - 1].empty())
            SetField(f / "Promotions.csv", static_cast<int>(line), 0, "0");
}

const Case kCases[] = {
    {"a_rank_twice_with_ids_0",
     [](const fs::path &f) {
         PromotionIdsZero(f);
         SetField(f / "Promotions.csv", 3, 2, "1");
     },
     std::string("Could not load ") + kData +
         "Promotions.csv, line 3: ladder rank 1 of league 1 (Kallendra Football League) goes to finals game 1001, "
         "but " + kData + "Promotions.csv, line 2 already sends that rank to finals game 1001; a club enters the "
         "finals once",
     {}},
    {"a_rank_of_no_league_with_ids_0",
     [](const fs::path &f) {
         PromotionIdsZero(f);
         SetField(f / "Promotions.csv", 6, 1, "9");
     },
     std::string("Could not load ") + kData + "Promotions.csv, line 6: the ladder rank row 0 is of league 9, which " +
         kData + "Leagues.csv does not have",
     {}},
    {"a_rank_past_the_ladder_with_ids_0",
     [](const fs::path &f) {
         PromotionIdsZero(f);
         SetField(f / "Promotions.csv", 4, 2, "40");
     },
     std::string("Could not load ") + kData +
         "Promotions.csv, line 4: ladder rank 40 of league 1 (Kallendra Football League) does not exist",
     {}},
    {"people_without_names",
     [](const fs::path &f) {
         SetField(f / "Players.csv", 3, 3, "");
         SetField(f / "Players.csv", 5, 4, "  ");
         SetField(f / "Coaches.csv", 4, 1, " ");
         SetField(f / "Coaches.csv", 4, 2, "");
     },
     "",
     {std::string(kData) + "Players.csv, line 3: the player 2 has no first name",
      std::string(kData) + "Players.csv, line 5: the player 4 has no last name",
      std::string(kData) + "Coaches.csv, line 4: the coach 3 has no first name",
      std::string(kData) + "Coaches.csv, line 4: the coach 3 has no last name"}},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class FaultyLine : public ::testing::TestWithParam<Case> {};

TEST_P(FaultyLine, IsNamed)
{
    const Case &c = GetParam();
    RegisterGameBuiltinFiles();
    const fs::path root =
        MakeScratchDataFolder("faulty-line", c.name, "2020", fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Data/2020");
    c.edit(root / "2020");
    const std::string refusal = StartSeededNewGame("2020");
    const std::vector<std::string> warnings = LoadWarnings();
    RemoveScratchDataFolder(root);
    ResetToProgramStart();
    if (!c.refusal.empty()) {
        EXPECT_EQ(refusal.substr(0, c.refusal.size()), c.refusal) << refusal;
        return;
    }
    ASSERT_EQ(refusal, "");
    EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Tables, FaultyLine, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// The nameless are taken as they were, and the rest of the world with them:
// the same people, each keeping the name his row gives.
TEST(NamelessPeople, AreTakenAsBefore)
{
    RegisterGameBuiltinFiles();
    const fs::path root = MakeScratchDataFolder("faulty-line", "nameless", "2020",
                                                fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Data/2020");
    SetField(root / "2020" / "Players.csv", 3, 3, "");
    ASSERT_EQ(StartSeededNewGame("2020"), "");
    const TPlayer *nameless = TPlayer::FindById(2);
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->firstname, "");
    EXPECT_FALSE(nameless->lastname.empty());
    RemoveScratchDataFolder(root);
    ResetToProgramStart();
}
}  // namespace faulty_line_test
