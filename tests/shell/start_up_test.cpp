// Start-up, the start screens and the resolution dialog on the real shell.
#include "shell_fixture.h"

#include "common/text.h"
#include "gfx/image_io.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_columns.h"
#include "shell/scenarios.h"
#include "screens/screen.h"
#include "world/records/game_state.h"
#include "tests/support/scratch_path.h"

#include <unistd.h>

namespace {
// Panels that must be out of sight while the main menu is up. The loop below prints the name of
// one that is shown by mistake.
const char *const kStartPanels[] = {"pnlInitGame", "pnlNewGame", "fileLoadGame", "pnlNewScenario", "pnlMain",
                                    "pnlHireFire", "pnlLoadGame", "pnlTrophy"};
}

TEST_F(ShellTest, StartsOnTheMainMenuWithDefaultSizes)
{
    // No settings are written first, so the sizes below are the ones start-up falls back on: 1280
    // by 960 for both the interface and the window.
    Start();
    EXPECT_EQ(guiWidth, 1280);
    EXPECT_EQ(guiHeight, 960);
    EXPECT_EQ(windowWidth, 1280);
    EXPECT_EQ(windowHeight, 960);
    // The folder name ends in a slash, which is why "Save/" and "Settings/" can be joined straight
    // on to it. Both folders must exist once start-up is done.
    EXPECT_EQ(savelocation, (dir / "Documents").string() + "/Kallendra/");
    EXPECT_TRUE(std::filesystem::is_directory(savelocation + "Save/"));
    EXPECT_TRUE(std::filesystem::is_directory(savelocation + "Settings/"));
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_TRUE(Shown("pnlCopyright"));
    EXPECT_TRUE(Shown("btnMainImage"));
    for (const char *name : kStartPanels) EXPECT_FALSE(Shown(name)) << name;
    // The background is behind everything and takes no input.
    ASSERT_FALSE(GUI.TopLevel().empty());
    // TopLevel runs from back to front, so the gadget drawn first is at its front. The message box
    // test further down relies on the same order from the other end.
    EXPECT_EQ(GUI.TopLevel().front()->Name, "btnBackgroundImage");
    EXPECT_EQ(GUI.TopLevel().front()->Enabled, 0);
    EXPECT_EQ(GUI.TopLevel().front()->w, 1280);
    // Before a game: the header, an empty date, no Pause button.
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), "Kallendra 2020");
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 1)->GetText(), "");
    EXPECT_EQ(shell::Gadget("btnPauseSimulation")->Visible, 0);
    EXPECT_EQ(steamStarted, 0);
    // A few frames of the main loop draw without trouble.
    shell.RunFrames(3);
    EXPECT_FALSE(shell.CloseRequested());
}

TEST_F(ShellTest, LayoutFollowsTheInterfaceSize)
{
    Start();
    // Places are measured from the right and bottom edges: 644 is 1280 - 636 and the menu's 585 is
    // 960 - 375. The second half of the test repeats both offsets at 1600 by 1200.
    EXPECT_EQ(shell::Gadget("btnLogoImage")->x, 644);
    EXPECT_EQ(shell::Gadget("btnContinue")->x, 1104);
    const ifsoGUI_Base *menu = shell::Gadget("pnlMainMenu");
    EXPECT_EQ(menu->x, 330);
    EXPECT_EQ(menu->y, 585);
    // The rows step by 40, except between the custom game and load buttons, where the step is 80
    // (50 to 130).
    const int rows[] = {shell::Gadget("btnNewGame")->y, shell::Gadget("btnNewCustomGame")->y,
                        shell::Gadget("btnLoadGame")->y, shell::Gadget("btnResolution")->y,
                        shell::Gadget("btnExit")->y};
    EXPECT_EQ(std::vector<int>(std::begin(rows), std::end(rows)), (std::vector<int>{10, 50, 130, 170, 210}));
    EXPECT_EQ(shell::Gadget("btnTrophyImage")->x, (1280 - 494) / 2);
    EXPECT_EQ(shell::Gadget("btnTrophyClose")->y, 960 - 222);
    // The settings are taken in at start-up, so the shell has to go down before a second Start can
    // follow a changed file.
    shell.ShutDown();

    WriteSettings("guiw=1600\r\nguih=1200\r\nwindoww=1600\r\nwindowh=1200\r\n");
    Start();
    EXPECT_EQ(guiWidth, 1600);
    EXPECT_EQ(shell::Gadget("btnLogoImage")->x, 1600 - 636);
    EXPECT_EQ(shell::Gadget("pnlMain")->w, 1600 - 24);
    EXPECT_EQ(shell::Gadget("pnlMainMenu")->y, 1200 - 375);
    EXPECT_EQ(shell.Renderer().Width(), 1600);
}

TEST_F(ShellTest, ATallestModeBelow960SetsTheInterfaceHeight)
{
    // The modes must be in place before Start, which fits the sizes to them. The tallest here is
    // 900, so the 960 asked for in the file gives way and the menu lands at 900 - 375 = 525.
    platform::SetDisplayModesForTests({{1280, 720}, {1600, 900}});
    WriteSettings("guih=960\r\nguiw=1280\r\nwindoww=1280\r\nwindowh=720\r\n");
    Start();
    EXPECT_EQ(guiHeight, 900);
    EXPECT_EQ(shell::Gadget("pnlMainMenu")->y, 900 - 375);
    shell.ShutDown();

    // The default window (no settings file) is taller than that display:
    // window and interface as tall as the display, the menu at its foot.
    std::filesystem::remove(SettingsPath());
    // With the file gone the default 1280 by 960 applies again. Only the height is cut, from 960
    // to 900; the width stays at 1280.
    Start();
    EXPECT_EQ(windowWidth, 1280);
    EXPECT_EQ(windowHeight, 900);
    EXPECT_EQ(guiHeight, 900);
    EXPECT_EQ(shell.Renderer().Height(), 900);
    EXPECT_EQ(shell::Gadget("pnlMainMenu")->y, 900 - 375);
}

TEST_F(ShellTest, ResolutionDialogRewritesTheSettingsAndEnds)
{
    // The save folder is given without a closing slash and the colour is a line the dialog does
    // not deal with. Both matter for the comparison of the whole file at the end.
    WriteSettings("guiw=1280\r\nguih=960\r\nwindoww=1280\r\nwindowh=960\r\nsavelocation=" + dir.string() +
                  "/My Saves\r\ndefaultBackgroundColour=#112233\r\n");
    Start();
    ASSERT_TRUE(ClickAndRun("btnResolution"));
    EXPECT_TRUE(Shown("pnlNewScenario"));
    EXPECT_FALSE(Shown("pnlMainMenu"));
    EXPECT_FALSE(Shown("btnMainImage"));
    // This pointer is used again after the dialog has been left and opened a second time, so going
    // back must hide the gadget and not destroy it.
    auto *combo = shell::GadgetAs<ifsoGUI_Combobox>("cmbChangeResolution");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->Items.size(), 4u);  // windowed, 1280x768, 1280x960, 1920x1440
    // The dialog opens with the window's present size chosen.
    EXPECT_EQ(combo->GetSelectedName(), "1280x960");

    // Going back has to undo what opening the dialog hid, the picture as well as the menu.
    ASSERT_TRUE(ClickAndRun("btnResolutionBack"));
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_TRUE(Shown("btnMainImage"));
    EXPECT_FALSE(Shown("pnlNewScenario"));

    ASSERT_TRUE(ClickAndRun("btnResolution"));
    ASSERT_TRUE(driver->Click(shell::Gadget("cmbChangeResolution")));  // opens the list
    // The list is fetched after the click that opens it, and checked, because the rows to click on
    // belong to it and not to the combo box.
    auto *list = combo->dropList;
    ASSERT_NE(list, nullptr);
    // Only px is used from this point. The height is worked out below, since a particular row has
    // to be hit.
    int px, py;
    ASSERT_TRUE(driver->PointOn(list, px, py));
    // The fourth row of the open list: 1920x1440.
    ASSERT_TRUE(driver->ClickAt(px, list->y + list->ItemHeight * 3 + list->ItemHeight / 2 + [&] {
        // AbsoluteRect gives the list's place on the screen, while list->y is its own coordinate.
        // The difference returned here cancels list->y in the sum, leaving ay plus three and a
        // half rows: with rows 20 high that is 70 below the list's top, the middle of the fourth
        // row.
        int ax, ay;
        list->AbsoluteRect(ax, ay);
        return ay - list->y;
    }()));
    // One frame goes by before the choice is read, so that the click has been dealt with.
    shell.MainLoopFrame();
    ASSERT_EQ(combo->GetSelectedName(), "1920x1440");
    ASSERT_TRUE(ClickAndRun("btnResolutionContinue"));
    // Continue does not leave the process. It marks the program as ending with exit code 0, and
    // Run then returns that code.
    EXPECT_TRUE(shell::ProgramEnding());
    EXPECT_EQ(shell::ProgramExitCode(), 0);
    EXPECT_EQ(shell.Run(), 0);  // the loop ends at once
    std::string content;
    ASSERT_TRUE(ReadWholeFile(SettingsPath(), content));
    // The whole file is compared, so order and line ends count too. The window takes the new 1920
    // by 1440 while the interface keeps 1280 by 960, the save folder gains its closing slash, and
    // the colour line is carried over unchanged.
    EXPECT_EQ(content, "opengl=1\r\nGUIH=960\r\nGUIW=1280\r\nWINDOWH=1440\r\nWINDOWW=1920\r\nsavelocation=" +
                           dir.string() + "/My Saves/\r\ndefaultBackgroundColour=#112233\r\n");
}

TEST_F(ShellTest, WithoutTallModesSaveAndExitWrites1280x768)
{
    // The only mode is 600 high and none of the dialog's sizes is offered, so the combo box is
    // empty and nothing can be chosen. Continue must cope with that and still write a full set of
    // sizes.
    platform::SetDisplayModesForTests({{1024, 600}});
    Start();
    ASSERT_TRUE(ClickAndRun("btnResolution"));
    EXPECT_TRUE(shell::GadgetAs<ifsoGUI_Combobox>("cmbChangeResolution")->Items.empty());
    ASSERT_TRUE(ClickAndRun("btnResolutionContinue"));
    std::string content;
    ASSERT_TRUE(ReadWholeFile(SettingsPath(), content));
    // Only the four size lines are looked for, in this order and next to each other; the rest of
    // the file is left open.
    EXPECT_NE(content.find("GUIH=768\r\nGUIW=1280\r\nWINDOWH=768\r\nWINDOWW=1280\r\n"), std::string::npos);
}

TEST_F(ShellTest, ExitEndsTheProgramWithoutSaving)
{
    Start();
    int saves = 0;
    // The save entry is replaced by a counter, so a save under any name would be noticed. The
    // lambda holds the local by reference, which is sound because Run is called before the test
    // returns.
    shell::Entries().saveGame = [&](const std::string &) { ++saves; };
    ASSERT_TRUE(ClickAndRun("btnExit"));
    EXPECT_TRUE(shell::ProgramEnding());
    EXPECT_EQ(shell.Run(), 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(ShellTest, NewCareerListsTheScenariosAndBackReturns)
{
    Start();
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    EXPECT_TRUE(Shown("pnlInitGame"));
    EXPECT_FALSE(Shown("pnlCopyright"));
    EXPECT_FALSE(Shown("btnMainImage"));
    auto *scenarios = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    ASSERT_NE(scenarios, nullptr);
    EXPECT_EQ(scenarios->GetSelectedName(), "2020");  // the bundled scenario
    // Called directly, without a click: it takes the scenario chosen in the combo box and sets
    // both the folder to load from and the current year.
    shell::LoadScenarioYear();
    EXPECT_EQ(loaddirectory, "2020");
    EXPECT_EQ(currentYear, 2020);
    // A name left behind would do harm later, because a filled gamename counts as a running game:
    // the load selector's cancel then goes to pnlMain and not to the main menu.
    gamename = "Half typed";
    ASSERT_TRUE(ClickAndRun("btnInitGameBack"));
    EXPECT_TRUE(gamename.empty());
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_FALSE(Shown("pnlInitGame"));
    // The new-coach panel's fixed lists.
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameYear")->Items.size(), 101u);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameLeague", 0)->Items.size(), 31u);
    // The year chosen beforehand is held to a range and not to one value; 1949 and 2008 themselves
    // are allowed.
    const int year = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameYear")->GetSelectedData();
    EXPECT_GE(year, 1949);
    EXPECT_LE(year, 2008);
}

TEST_F(ShellTest, MissingDataFolderEndsWithItsMessage)
{
    Start();
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before the result is checked. Otherwise later tests would look for their data in the wrong
    // place.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(dir);  // a folder without GameMedia/Data
    bool thrown = false;
    try {
        // The error is expected to come out through the main loop and this call, so there is no
        // return value to check. The flag tells a missing error apart from one with the wrong
        // text.
        ClickAndRun("btnNewGame");
    } catch (const shell::ProgramError &e) {
        thrown = true;
        EXPECT_STREQ(e.what(), "GameMedia/Data does not exist");
    }
    std::filesystem::current_path(here);
    EXPECT_TRUE(thrown);
}

TEST_F(ShellTest, LoadSelectorCancelReturnsWhereTheUserCameFrom)
{
    Start();
    ASSERT_TRUE(ClickAndRun("btnLoadGame"));
    auto *selector = shell::GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(Shown("fileLoadGame"));
    EXPECT_EQ(selector->GetPath(), savelocation + "Save/");
    // Cancel is played by queueing the selector's own click event. Nothing happens until the next
    // frame takes it from the queue.
    GUI.QueueEvent(ifsoGUI_Event{selector, ifsoGUI_EVENT_CLICK, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_TRUE(Shown("pnlMainMenu"));
    // A filled gamename is what makes the shell treat the user as being in a game, so the same
    // cancel must now lead to pnlMain.
    gamename = "Running";
    ASSERT_TRUE(ClickAndRun("btnLoadGame"));
    GUI.QueueEvent(ifsoGUI_Event{selector, ifsoGUI_EVENT_CLICK, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_FALSE(Shown("pnlMainMenu"));
    EXPECT_TRUE(Shown("pnlMain"));
    // The name is a global, so it is emptied again to keep this made-up game out of whatever runs
    // next.
    gamename.clear();
}

TEST_F(ShellTest, MainMenuPicture)
{
    Start();
    // The frames have to be drawn before the pixels are read back, or there would be no menu in
    // the picture.
    shell.RunFrames(2);
    const gfx::PixelBuffer shot = shell.Renderer().ReadPixels();
    EXPECT_EQ(shot.Width(), 1280);
    ASSERT_TRUE(gfx::SavePng(ScratchPath("kallendra_main_menu.png").string(), shot));
    // The menu panel lies over the background, lighter than it.
    const gfx::Color menu = shot.Get(640, 700);
    // The menu's point (640, 700) lies 310 right of and 115 below the panel's corner at (330,
    // 585). This one is near the window's corner, well away from the panel.
    const gfx::Color corner = shot.Get(5, 5);
    EXPECT_GT(menu.r + menu.g + menu.b, corner.r + corner.g + corner.b);
}

TEST_F(ShellTest, LayoutRowsMakeTabPagesAndListColumns)
{
    Start();
    using namespace shell;
    // A row names its parent, and the parent's row stands above it: panel, tabber, page, list,
    // column. The pages give no size of their own.
    const GadgetRow rows[] = {
        {Kind::Panel, "pnlLayoutProbe", nullptr, 0, 0, 400, 300},
        {Kind::Tabber, "tabLayoutProbe", "pnlLayoutProbe", 0, 0, 400, 300},
        {Kind::TabPage, "pageProbeA", "tabLayoutProbe", 0, 0, 0, 0, "First"},
        {Kind::TabPage, "pageProbeB", "tabLayoutProbe", 0, 0, 0, 0, "Second"},
        {Kind::MCList, "mclLayoutProbe", "pageProbeB", 10, 10, W(-900), 200},
        {Kind::Column, "", "mclLayoutProbe", 0, 0, 120, 0, "Name"},
        {Kind::Column, "", "mclLayoutProbe", 0, 0, 40, 0, "Pick", kCheckColumn},
        // A page of something that is no tabbed gadget is passed over.
        {Kind::TabPage, "pageProbeC", "pnlLayoutProbe", 0, 0, 0, 0, "Stray"},
    };
    BuildLayout(rows);
    auto *tabber = GadgetAs<ifsoGUI_Tabber>("tabLayoutProbe");
    ASSERT_NE(tabber, nullptr);
    // Two pages and not three: the stray one has a plain panel as parent, so it is neither added
    // here nor found by name below.
    ASSERT_EQ(tabber->GetTabCount(), 2);
    EXPECT_EQ(tabber->GetTabCaption(1), "Second");
    EXPECT_EQ(Gadget("pageProbeB"), tabber->GetPage(1));
    EXPECT_EQ(Gadget("pageProbeC"), nullptr);
    auto *list = GadgetAs<ifsoGUI_MCListBox>("mclLayoutProbe");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Parent, tabber->GetPage(1));
    // A negative number in W counts back from the interface's width: W(-900) is 1280 - 900 = 380.
    EXPECT_EQ(list->w, 1280 - 900);
    ASSERT_EQ(list->Columns.size(), 2u);
    EXPECT_EQ(list->Columns[0]->Label, "Name");
    EXPECT_EQ(list->Columns[1]->CType, MCLColumnCore::kCheckBox);
}

// A list's look and its columns come from its rows: the flags of the list's
// row, and per column the text a new cell starts with, centring, the widths
// the user may drag it between and a width that follows the interface.
TEST_F(ShellTest, ListRowsCarryTheLookAndColumnRowsTheirCells)
{
    Start();
    using namespace shell;
    // Column rows use the common fields in their own way. The name is the text of a new cell
    // ("2"), the first two numbers are the smallest and largest width (40 and 220), the third is
    // the width itself (185), and the last text is the heading.
    const GadgetRow rows[] = {
        {Kind::Panel, "pnlListProbe", nullptr, 0, 0, 600, 300},
        {Kind::MCList, "mclLookProbe", "pnlListProbe", 0, 0, 500, 200, "", kPlainList | kTable | kNoHBar},
        {Kind::Column, "", "mclLookProbe", 40, 220, 185, 0, "Date"},
        {Kind::Column, "2", "mclLookProbe", 0, 0, 60, 0, "Score", kCentre},
        {Kind::Column, "", "mclLookProbe", 0, 0, W(-304), 0, "Text"},
        {Kind::MCList, "mclPlainProbe", "pnlListProbe", 0, 0, 500, 200, "", kClear | kNoBars},
        {Kind::Column, "", "mclPlainProbe", 0, 0, 100, 0, "Only"},
    };
    BuildLayout(rows);
    auto *table = GadgetAs<ifsoGUI_MCListBox>("mclLookProbe");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ShowColumnHeader, 1);
    EXPECT_EQ(table->ShowRowHeader, 0);
    EXPECT_EQ(table->ColumnsResizable, 1);
    EXPECT_EQ(table->ShowBorder, 0);
    EXPECT_EQ(table->ShowBackground, 1);
    // kNoHBar takes away the horizontal bar alone; the vertical one keeps its setting. In the
    // second list kNoBars switches off both.
    EXPECT_EQ(table->HScrollBar, 0);
    EXPECT_EQ(table->VScrollbar, 2);
    ASSERT_EQ(table->Columns.size(), 3u);
    EXPECT_EQ(table->Columns[0]->MinWidth, 40);
    EXPECT_EQ(table->Columns[0]->MaxWidth, 220);
    EXPECT_EQ(table->Columns[0]->CellAlign, 0);
    EXPECT_EQ(table->Columns[1]->DefaultValue, "2");
    EXPECT_EQ(table->Columns[1]->CellAlign, 1);
    // The column follows the interface and not its list: 1280 - 304 = 976, though the list is only
    // 500 wide.
    EXPECT_EQ(table->Columns[2]->Width, 1280 - 304);
    // The row brings a value for the first column only, so the second cell has to fall back on its
    // column's starting text. The cell is then asked for by column first and row second.
    table->AddRowWithData({"Monday"}, -1);
    EXPECT_EQ(table->GetCellValueString(1, 0), "2");

    // No look flags: the list box's own defaults.
    auto *plain = GadgetAs<ifsoGUI_MCListBox>("mclPlainProbe");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->ShowColumnHeader, 0);
    EXPECT_EQ(plain->ColumnsResizable, 0);
    EXPECT_EQ(plain->ShowBorder, 1);
    EXPECT_EQ(plain->ShowBackground, 0);
    EXPECT_EQ(plain->TextColor.b, 72);
    EXPECT_EQ(plain->VScrollbar, 0);
    EXPECT_EQ(plain->HScrollBar, 0);
}

// Two lists of one name: column rows belong to the one built just before them.
TEST_F(ShellTest, ColumnRowsFollowTheListBuiltJustBeforeThem)
{
    Start();
    using namespace shell;
    // The column rows name their parent, but that name fits both lists, so only their position can
    // decide. A search by name alone would put all three columns on one list.
    const GadgetRow rows[] = {
        {Kind::Panel, "pnlTwinProbe", nullptr, 0, 0, 600, 300},
        {Kind::MCList, "mclTwinProbe", "pnlTwinProbe", 0, 0, 200, 200},
        {Kind::Column, "", "mclTwinProbe", 0, 0, 100, 0, "Headline"},
        {Kind::MCList, "mclTwinProbe", "pnlTwinProbe", 300, 0, 200, 200},
        {Kind::Column, "", "mclTwinProbe", 0, 0, 100, 0, "Player"},
        {Kind::Column, "", "mclTwinProbe", 0, 0, 40, 0, "Goals", kCentre},
    };
    BuildLayout(rows);
    // The number picks among gadgets of one name in the order they were built.
    auto *first = GadgetAs<ifsoGUI_MCListBox>("mclTwinProbe", 0);
    auto *second = GadgetAs<ifsoGUI_MCListBox>("mclTwinProbe", 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(first->Columns.size(), 1u);
    EXPECT_EQ(first->Columns[0]->Label, "Headline");
    ASSERT_EQ(second->Columns.size(), 2u);
    EXPECT_EQ(second->Columns[1]->Label, "Goals");
}

// Where the system's message box cannot open, the game's own shows the
// message over every screen; messages that come before "OK" are all kept.
TEST_F(ShellTest, TheGamesOwnMessageBoxShowsWhatTheSystemsCannot)
{
    Start();
    EXPECT_FALSE(Shown("pnlMessageBox"));
    // The two calls come with no frame and no "OK" between them, so the second finds the box
    // already open and must add to its text.
    ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", "The first message.", platform::MessageKind::Warning));
    ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", "The second message.", platform::MessageKind::Error));
    EXPECT_TRUE(Shown("pnlMessageBox"));
    const std::string both = shell::Gadget("lblMessageBoxText")->GetText();
    // If the first message were lost, find would give npos, the largest value, and this check
    // would fail. A lost second message would slip through, so the next check looks for it
    // separately.
    EXPECT_LT(both.find("The first message."), both.find("The second message.")) << both;
    EXPECT_NE(both.find("The second message."), std::string::npos) << both;
    EXPECT_EQ(shell::Gadget("lblMessageBoxTitle")->GetText(), "Kallendra 2020");
    EXPECT_EQ(GUI.TopLevel().back()->Name, "pnlMessageBox") << "drawn over every screen";
    std::filesystem::create_directories("screenshots");
    shell.RunFrames(2);
    EXPECT_TRUE(gfx::SavePng("screenshots/game_message_box.png", shell.Renderer().ReadPixels()));
    ASSERT_TRUE(ClickAndRun("btnMessageBoxOK"));
    EXPECT_FALSE(Shown("pnlMessageBox"));
    ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", "A new message.", platform::MessageKind::Information));
    // The comparison is exact, so it also shows that "OK" dropped the two earlier messages.
    EXPECT_EQ(shell::Gadget("lblMessageBoxText")->GetText(), "A new message.");
}

// A message quoting a name the game takes, an old save's with a "|" in it,
// shows the name whole in the game's own box: the bar is no line's end there.
TEST_F(ShellTest, TheGamesOwnMessageBoxShowsANameWithABarWhole)
{
    Start();
    const std::string text = "The game could not save to Save/zz a|broken.sav: it is not a save of this game, so it "
                             "is not replaced. Nothing was written.";
    ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", text, platform::MessageKind::Error));
    auto *box = shell::GadgetAs<ifsoGUI_MLTextBox>("lblMessageBoxText");
    ASSERT_NE(box, nullptr);
    std::string shown;
    // The wrapped lines are joined with nothing between them, so a name split by the wrapping is
    // still found whole. A bar at a line's end would mean that it had been taken for a break.
    for (const std::string &line : box->Lines) {
        EXPECT_FALSE(!line.empty() && line.back() == '|') << "a line ends at the bar: " << line;
        shown += line;
    }
    EXPECT_NE(shown.find("a|broken.sav"), std::string::npos) << shown;
    ASSERT_TRUE(ClickAndRun("btnMessageBoxOK"));
}
