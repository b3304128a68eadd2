#pragma once
// A played world for the save file's tests: the tiny scenario with fixed
// seeds, advanced headless, and a save folder of its own for each case.
#include <gtest/gtest.h>

#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <filesystem>
#include <unistd.h>
#include <string>

// The first line where two files differ (readable where a whole file is not).
inline std::string FirstDifference(const std::string &a, const std::string &b)
{
    const auto la = SplitLines(a), lb = SplitLines(b);
    for (size_t i = 0; i < la.size() || i < lb.size(); ++i) {
        const std::string x = i < la.size() ? la[i] : "<end>", y = i < lb.size() ? lb[i] : "<end>";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": '" + x + "' / '" + y + "'";
    }
    return a == b ? "" : "line ends differ";
}

class SaveWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        SeedRand(2024);
        SeedCRand(1);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kallendra_save_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                   std::to_string(getpid()));  // the whole program may run beside the single case
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Save");
        savelocation = folder_.string() + "/";
    }
    void TearDown() override
    {
        SetFrontend(nullptr);
        SetScenarioRoot("");
        ResetToProgramStart();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The tiny scenario with the user's coach at club 1.
    static void NewTinyGame(bool unemployed = false)
    {
        NewGameOptions o;
        o.gameName = "Tiny Career";
        o.scenario = "tiny";
        o.clubId = 1;
        o.startUnemployed = unemployed;
        ASSERT_EQ(BeginNewGame(o), "");
        autoSave = 0;
    }

    static void Advance(long long days)
    {
        HeadlessRun run;
        ASSERT_TRUE(run.AdvanceDays(days));
    }

    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

    // The world as a save file's bytes.
    std::string SaveText(const std::string &name = "probe.sav") const
    {
        std::string message, text;
        EXPECT_TRUE(SaveGameTo(Path(name), false, &message)) << message;
        EXPECT_TRUE(ReadWholeFile(Path(name), text));
        return text;
    }

    static std::string Load(const std::string &path)
    {
        std::string message;
        EXPECT_TRUE(LoadGame(path, "", &message)) << message;
        return message;
    }

    std::filesystem::path folder_;
};
