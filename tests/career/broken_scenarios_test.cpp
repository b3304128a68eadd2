// Every broken scenario folder of tests/fixtures/broken goes through the real
// new-game road and gives the outcome its expected.txt names: "fatal" and the
// "Could not load ..." message (nothing of the world stays), "warning" and
// one of the warnings the readers raised (the game starts and plays on), or
// "ok". A folder without a Settings.csv holds only the tables that differ
// from tests/fixtures/tiny.
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/load_warnings.h"
#include "common/random.h"
#include "common/text.h"
#include "career/clear_all.h"
#include "career/new_game.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "tests/support/fixtures_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Expected {
    std::string kind;  // fatal, warning or ok
    std::string message;
};

Expected ReadExpected(const fs::path &file)
{
    std::string text;
    if (!ReadWholeFile(file.string(), text))
        return {};
    const std::vector<std::string> lines = SplitLines(text);
    return {lines.empty() ? "" : lines[0], lines.size() > 1 ? lines[1] : ""};
}

// The case as a whole scenario folder under `root`.
void Compose(const fs::path &caseFolder, const fs::path &root)
{
    const fs::path target = root / caseFolder.filename();
    fs::create_directories(target);
    if (!fs::exists(caseFolder / "Settings.csv"))
        fs::copy(kFixtures / "tiny", target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    for (const auto &entry : fs::directory_iterator(caseFolder))
        if (entry.path().filename() != "expected.txt")
            fs::copy_file(entry.path(), target / entry.path().filename(), fs::copy_options::overwrite_existing);
}

class BrokenScenarios : public ::testing::Test {
protected:
    fs::path root_;

    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");
        root_ = fs::temp_directory_path() /
                ("kallendra_broken_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(root_);
        fs::create_directories(root_);
        SetScenarioRoot(root_.string());
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        ResetToProgramStart();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
};

std::string Joined(const std::vector<std::string> &lines)
{
    std::string out;
    for (const std::string &l : lines)
        out += "  " + l + "\n";
    return out;
}
}  // namespace

TEST_F(BrokenScenarios, EachGivesItsMessageThroughTheNewGameRoad)
{
    std::vector<fs::path> cases;
    for (const auto &entry : fs::directory_iterator(kFixtures / "broken"))
        if (entry.is_directory())
            cases.push_back(entry.path());
    std::sort(cases.begin(), cases.end());
    ASSERT_GE(cases.size(), 30u);

    for (const fs::path &folder : cases) {
        const std::string name = folder.filename().string();
        SCOPED_TRACE(name);
        const Expected expected = ReadExpected(folder / "expected.txt");
        ASSERT_FALSE(expected.kind.empty()) << "no expected.txt";
        Compose(folder, root_);

        ResetToProgramStart();
        SeedRand(2020);
        SeedCRand(1);
        NewGameOptions options;
        options.scenario = name;
        options.startUnemployed = true;
        std::string fatal;
        try {
            BeginNewGame(options);
        } catch (const FatalLoadError &e) {
            fatal = e.what();
        }
        if (expected.kind == "fatal") {
            EXPECT_EQ(fatal, expected.message) << "warnings:\n" << Joined(LoadWarnings());
            // Nothing of the half-read world stays.
            EXPECT_TRUE(TLeague::list.Empty());
            EXPECT_TRUE(TTeam::list.Empty());
            EXPECT_TRUE(TPlayer::list.Empty());
            EXPECT_TRUE(TCoach::list.Empty());
            continue;
        }
        ASSERT_EQ(fatal, "");
        if (expected.kind == "warning") {
            const auto &w = LoadWarnings();
            EXPECT_NE(std::find(w.begin(), w.end(), expected.message), w.end()) << "warnings:\n" << Joined(w);
        } else {
            EXPECT_EQ(expected.kind, "ok");
            EXPECT_EQ(LoadWarnings(), std::vector<std::string>{});
        }
        // The season starts and its first rounds are played.
        HeadlessRun run;
        EXPECT_TRUE(run.AdvanceDays(45));
        int played = 0;
        for (const TFixture *f : TFixture::list)
            played += f->finished != 0;
        EXPECT_GT(played, 0);
    }
}
