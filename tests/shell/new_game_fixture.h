#pragma once
// A new game of the tiny test scenario, headless behind the real shell,
// with the main panel shown: the start of the tests of a club's or a
// league's pages.
#include "league_world.h"
#include "shell_fixture.h"

#include "career/new_game.h"
#include "screens/panels.h"
#include "views/view_updaters.h"

#include <memory>

class NewGameTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        world = std::make_unique<LeagueWorld>("tiny", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        StartNewGame(0);
        BeforeMainPanel();
        shell::HideAllPanels();
        shell::Show("pnlMain");
    }
    void TearDown() override
    {
        world.reset();
        ShellTest::TearDown();
    }
    // What a test needs done between the new game and the main panel.
    virtual void BeforeMainPanel() {}
    // The first league picked and its clubs listed: the displayed club is
    // then its first club.
    static void PickFirstLeague()
    {
        UpdateLeagueCombo(1);
        UpdateTeamCombos();
    }
    std::unique_ptr<LeagueWorld> world;
};
