#pragma once
// A world played through its home-and-away season and its finals, headless,
// for the league screen's tests: a scratch data folder holding the bundled
// tables and a scenario (the tiny test scenario, or the default one), fixed
// seeds, and the calendar run until every league has its premiers.
#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/builtin_files.h"
#include "common/random.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "tests/support/scratch_data_folder.h"

#include <filesystem>
#include <string>

class LeagueWorld {
public:
    // scenario "tiny" comes from the test fixtures, any other from GameMedia/Data.
    explicit LeagueWorld(const std::string &scenario, const std::string &tag)
    {
        namespace fs = std::filesystem;
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SeedRand(4242);
        SeedCRand(1);
        const fs::path data = fs::path(KALLENDRA_SOURCE_DIR) / "GameMedia/Data";
        const fs::path from = scenario == "tiny" ? fs::path(KALLENDRA_SOURCE_DIR) / "tests/fixtures/tiny" : data / scenario;
        root_ = MakeScratchDataFolder("kallendra-league", tag, scenario, from);
        loaddirectory = scenario;
        currentYear = scenario == "tiny" ? 2020 : ReadScenarioYear(scenario, 2020);
        autoSave = 0;
    }
    ~LeagueWorld()
    {
        RemoveScratchDataFolder(root_);
        ResetToProgramStart();
    }
    LeagueWorld(const LeagueWorld &) = delete;
    LeagueWorld &operator=(const LeagueWorld &) = delete;

    // A new game played to the day after its last grand final.
    bool PlaySeason()
    {
        StartNewGame(0);
        size_t leagues = 0;
        for (const TLeague *l : TLeague::list) leagues += l->active ? 1 : 0;
        for (int day = 0; day < 366; ++day) {
            if (!run.AdvanceOneDay()) return false;
            if (run.grandFinals.size() >= leagues) return true;
        }
        return false;
    }

    HeadlessRun run;

private:
    std::filesystem::path root_;
};
