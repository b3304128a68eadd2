#pragma once
// A fresh world for each table test, a scratch data folder to write tables
// into, and fixed seeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "common/frontend.h"
#include "common/random.h"
#include "common/table.h"
#include "world/newgame/data_folder.h"
#include "career/clear_all.h"
#include "world/records/game_state.h"

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetToProgramStart();
        SeedRand(12345);
        SeedCRand(1);
        root_ = std::filesystem::temp_directory_path() /
                ("kallendra-tables-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "scen");
        SetDataRoot(root_.string());
        loaddirectory = "scen";
    }

    void TearDown() override
    {
        SetDataRoot("");
        std::filesystem::remove_all(root_);
        ResetToProgramStart();
    }

    // Writes a table into the data folder ("First.csv") or a scenario
    // folder ("scen/Players.csv").
    void Write(const std::string &relative, const std::string &content)
    {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    // The message a required table reports when it is missing.
    template <class F>
    static std::string FatalText(F &&load)
    {
        try {
            load();
        } catch (const FatalLoadError &e) {
            return e.what();
        }
        return "(no message)";
    }

    std::filesystem::path root_;
};

inline Table Rows(const std::string &content, bool header = true) { return ParseTable(content, header); }
