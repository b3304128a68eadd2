#pragma once
// The real shell over the tiny world, made anew for each test, with the
// main frame shown on a league: the league screen's tests start from here.
#include "tests/shell/shell_fixture.h"
#include "tests/shell/league_world.h"

#include "kit/tabber.h"
#include "screens/panels.h"

#include <memory>

class LeagueScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        world = std::make_unique<LeagueWorld>("tiny", ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override
    {
        world.reset();
        ShellTest::TearDown();
    }
    // The game has started with the main frame up and `league` displayed.
    void ShowMainFrame(int leagueId)
    {
        displayedLeague = TLeague::FindById(leagueId);
        ASSERT_NE(displayedLeague, nullptr);
        if (auto *picker = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague")) {
            picker->RemoveAll();
            for (const TLeague *l : TLeague::list) picker->AddItem(l->name, l->id);
            picker->SetSelectedData(leagueId);
        }
        shell::HideAllPanels();
        shell::Show("pnlMain");
    }
    ifsoGUI_Tabber *Tabs(std::string_view name = "tabLeague") { return shell::GadgetAs<ifsoGUI_Tabber>(name); }
    std::unique_ptr<LeagueWorld> world;
};
