#pragma once
// A fresh world for the season tests: a scratch data folder holding the
// bundled data tables and the tiny test scenario (or a scenario of the
// test's own) and fixed seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "common/builtin_files.h"
#include "common/random.h"
#include "career/new_game.h"
#include "season/calendar/season_calls.h"
#include "world/newgame/data_folder.h"
#include "career/clear_all.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "tests/support/scratch_data_folder.h"

class SeasonWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SeedRand(4242);
        SeedCRand(1);
        namespace fs = std::filesystem;
        root_ = MakeScratchDataFolder("kallendra-season", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                                      "tiny", fs::path(KALLENDRA_FIXTURES_DIR) / "tiny");
        loaddirectory = "tiny";
        currentYear = 2020;
        autoSave = 0;
    }

    void TearDown() override
    {
        RemoveScratchDataFolder(root_);
        ResetToProgramStart();
    }

    void Write(const std::string &relative, const std::string &content)
    {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    static TTeam *Club(int id) { return TTeam::FindById(id); }
    static TLeague *League(int id) { return TLeague::FindById(id); }

    std::filesystem::path root_;
};
