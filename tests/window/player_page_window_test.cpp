// The real program in a real window (under Xvfb when there is no display): in
// a running career the user opens a player from his club's list, steps
// through the list with the arrows, and opens the pages of the player
// screen. Each step leaves a screenshot in the folder given as the last argument.
#include "window_fixture.h"

#include "kit/kit.h"
#include "kit/testing/screen_driver.h"
#include "shell/app.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "world/newgame/data_folder.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

class PlayerPageWindowTest : public RealWindowTest {
protected:
    void Choose(const char *comboName, std::string_view item)
    {
        auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(comboName);
        ASSERT_NE(combo, nullptr);
        for (size_t i = 0; i < combo->Items.size(); ++i)
            if (combo->Items[i].Name == item) combo->SetSelected(static_cast<int>(i));
    }
    // A click on a cell of a list as the user makes it, at the cell's middle.
    void ClickCell(ifsoGUI_MCListBox *list, int column, int row)
    {
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        const MCLColumnCore &c = *list->Columns[static_cast<size_t>(column)];
        const int px = ax + list->BorderLeft + c.Left + c.Width / 2 - list->OriginX;
        const int py = ay + list->BorderTop + (list->ShowColumnHeader ? list->ColHeadHeight : 0) +
                       (row - list->TopItem) * list->ItemHeight + list->ItemHeight / 2;
        ASSERT_TRUE(driver->ClickAt(px, py));
        app.MainLoopFrame();
    }
    void StartCareer()
    {
        Click("btnNewGame");
        Type("txtNewGameName", "Window Players");
        Choose("cmbNewGameScenario", "tiny");
        Click("btnInitGameContinue");
        Type("txtNewGameFirstName", "Casey");
        Type("txtNewGameLastName", "Jones");
        Click("btnNewGameContinue");
        ASSERT_TRUE(Shown("pnlMain"));
        ASSERT_NE(activeUserTeam, nullptr);
    }
};

TEST_F(PlayerPageWindowTest, AClickOpensThePlayerAndTheArrowsWalkTheListAsItShows)
{
    StartCareer();
    Choose("cmbSimulateUntil", "Tomorrow");
    Click("btnContinue");
    Click("btnTeam");
    ASSERT_TRUE(Shown("pnlTeam"));
    ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>("tabTeam"), "Players"));
    app.MainLoopFrame();
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
    ASSERT_NE(list, nullptr);
    // Sorted by skill through its header, as the user sorts it.
    int ax, ay;
    list->AbsoluteRect(ax, ay);
    const MCLColumnCore &skill = *list->Columns[5];
    ASSERT_TRUE(driver->ClickAt(ax + list->BorderLeft + skill.Left + skill.Width / 2, ay + list->BorderTop + 4));
    app.MainLoopFrame();
    ASSERT_GT(list->NumRows, 3);
    const int rows[] = {shell::RowId(list, 0), shell::RowId(list, 1), shell::RowId(list, 2)};
    Shot("players_by_skill");
    ClickCell(list, 1, 1);
    ASSERT_TRUE(Shown("pnlPlayer"));
    ASSERT_NE(activePlayer, nullptr);
    EXPECT_EQ(activePlayer->id, rows[1]);
    Shot("player_page");
    Click("btnPlayerDown");
    EXPECT_EQ(activePlayer->id, rows[2]);
    Click("btnPlayerUp");
    Click("btnPlayerUp");
    EXPECT_EQ(activePlayer->id, rows[0]);
    Shot("previous_player");
    for (const char *page : {"Career Statistics", "Game-by-Game Statistics", "History", "Offer Contract", "Editor"}) {
        ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>("tabPlayer"), page)) << page;
        app.MainLoopFrame();
        std::string step = page;
        for (char &c : step)
            if (c == ' ' || c == '-') c = '_';
        Shot(step);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) ShotFolder() = argv[argc - 1];
    const int result = RUN_ALL_TESTS();
    SDL_Quit();
    return result;
}
