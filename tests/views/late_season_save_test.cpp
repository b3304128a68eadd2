// A league whose season is moved in the league editor to start on the
// year's last day plays its season into days past the year's end; the game
// saves that career and loads it again.
#include "tests/shell/new_game_fixture.h"

#include "career/clear_all.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "season/calendar/headless_run.h"
#include "shell/gadgets/combobox.h"
#include "views/view_updaters.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

class LateSeasonSave : public NewGameTest {};

TEST_F(LateSeasonSave, ASeasonStartingOnTheYearsLastDaySavesAndLoads)
{
    PickFirstLeague();
    TLeague *league = TLeague::list.Front();
    displayedLeague = league;
    league->seasonstatus = 4;  // the editor takes a start day between seasons
    UpdateLeaguePanels();
    shell::Show("pnlLeague");
    ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>("tabLeague"), "Editor"));
    shell.MainLoopFrame();
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueRounds", 4), "365"));
    shell.MainLoopFrame();
    ASSERT_EQ(league->startweek, 365);
    const int leagueId = league->id;

    // The season, headless: it starts on day 365 of 2020 and its rounds fall
    // on days the year never reaches.
    shell::HideAllPanels();
    Frontend *const shellFrontend = &FE();
    SetFrontend(nullptr);
    autoSave = 0;
    HeadlessRun run;
    ASSERT_TRUE(run.AdvanceDays(380));
    int lastDay = 0;
    for (const TFixture *f : TFixture::list)
        if (f->league == leagueId)
            lastDay = std::max(lastDay, f->week);
    EXPECT_GT(lastDay, 366);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kallendra_late_season_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "late.sav").string();
    std::string message;
    ASSERT_TRUE(SaveGameTo(path, false, &message)) << message;
    const int draftday = TLeague::FindById(leagueId)->draftday;
    const int seedDay = TLeague::FindById(leagueId)->playoffseedweek;
    ResetToProgramStart();
    EXPECT_TRUE(LoadGame(path, "", &message)) << message;
    const TLeague *loaded = TLeague::FindById(leagueId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->startweek, 365);
    EXPECT_EQ(loaded->draftday, draftday);
    EXPECT_EQ(loaded->playoffseedweek, seedDay);
    SetFrontend(shellFrontend);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace
