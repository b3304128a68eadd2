// The window's Save, Save & Exit and Load Game with the real save file.
#include "tests/shell/shell_fixture.h"

#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/save_game.h"
#include "common/paths.h"
#include "common/text.h"
#include "kit/file_selector.h"
#include "screens/panels.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

namespace {
// Begins each test inside a running career of club 2 with the main panel up, so a test can press
// the window's buttons straight away.
class SaveLoadShellTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        NewGameOptions o;
        o.gameName = "Window Career";
        o.scenario = "tiny";
        o.clubId = 2;
        ASSERT_EQ(BeginNewGame(o), "");
        // Zeroed before any button is pressed, so that the saves in the folder are those a test
        // asks for.
        autoSave = 0;
        shell::HideAllPanels();
        shell::Show("pnlMain");
    }
    void TearDown() override
    {
        // The scenario root and the career's globals outlive the fixture object; without these
        // resets the next test in the same process would start with them.
        SetScenarioRoot("");
        ShellTest::TearDown();
        ResetToProgramStart();
    }
    std::string SaveFolder() const { return savelocation + "Save/"; }
};
}  // namespace

TEST_F(SaveLoadShellTest, SaveAndExitThenLoadGameShowsTheClubAgain)
{
    ASSERT_TRUE(ClickAndRun("btnMainSave"));
    EXPECT_TRUE(FileExists(SaveFolder() + "Window Career.sav"));
    EXPECT_FALSE(Shown("prgSkill"));
    // Loading overwrites the global, so the day is kept here to compare with afterwards.
    const int day = currentDay;
    ASSERT_TRUE(ClickAndRun("btnMainExit"));
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_TRUE(gamename.empty());
    // This is the second save under one name: the file of the first is expected to be kept as the
    // .bak.
    EXPECT_TRUE(FileExists(SaveFolder() + "Window Career.bak"));

    OpenSave("Window Career.sav");
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_FALSE(Shown("pnlLoadGame"));
    EXPECT_EQ(gamename, "Window Career");
    // An ASSERT, since the next line reads through the pointer.
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(activeUserTeam->id, 2);
    EXPECT_EQ(currentDay, day);
    // The frame is the loaded game's: its pickers, its header, a screen.
    const auto *leagues = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague");
    const auto *clubs = shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams");
    ASSERT_TRUE(leagues && clubs);
    EXPECT_FALSE(leagues->Items.empty());
    EXPECT_FALSE(clubs->Items.empty());
    EXPECT_EQ(clubs->GetSelectedData(), displayedTeam->id);
    const std::string header = shell::Gadget("lblYourTeamInfo", 0)->GetText();
    EXPECT_NE(header.find(activeUserTeam->name), std::string::npos) << header;
    // The bars belong to the search: a bare "0-0" would also be found inside "10-0".
    EXPECT_NE(header.find(" | 0-0 | "), std::string::npos) << header;
    EXPECT_TRUE(shell::AnyMainPanelShown()) << "a screen under the frame";
    EXPECT_TRUE(Shown("pnlCoach"));
    // Continue works on the loaded game.
    QueueClick("btnContinue");
    // The click is only queued until a pass of the main loop takes it. The test asks that the day
    // moved on, not by how much.
    shell.MainLoopFrame();
    EXPECT_GT(currentDay, day);
}

TEST_F(SaveLoadShellTest, AJunkFileIsRefusedAndTheMenuStays)
{
    {
        // The inner scope ends the writer before the file is opened for loading.
        TextWriter junk(SaveFolder() + "junk.sav");
        junk.WriteLine("this is no saved game");
    }
    ASSERT_TRUE(ClickAndRun("btnMainExit"));
    // Counted after the exit, so that a refused load that had already added or dropped players
    // would show.
    const size_t players = TPlayer::list.Count();
    OpenSave("junk.sav");
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_FALSE(Shown("pnlMain"));
    EXPECT_EQ(TPlayer::list.Count(), players);
    EXPECT_TRUE(gamename.empty());
}

TEST_F(SaveLoadShellTest, ADamagedSaveIsRefusedAndTheMenuStays)
{
    ASSERT_TRUE(ClickAndRun("btnMainSave"));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(SaveFolder() + "Window Career.sav", text));
    // One day changed by hand: the check over the bytes no longer holds.
    const size_t day = text.find("\r\nday\t");
    ASSERT_NE(day, std::string::npos);
    // The key with its line break and tab is 6 characters, so the value starts at day + 6 and runs
    // to the next '\r'. In "\r\nday\t12\r\n" found at 0, the value is at 6, the '\r' at 8, and 2
    // characters are replaced.
    text.replace(day + 6, text.find('\r', day + 6) - day - 6, "9999");
    {
        TextWriter damaged(SaveFolder() + "damaged.sav");
        damaged.Write(text);
    }
    // Leaving this way saves Window Career.sav again, which is why the damaged copy has a name of
    // its own.
    ASSERT_TRUE(ClickAndRun("btnMainExit"));
    const size_t players = TPlayer::list.Count();
    OpenSave("damaged.sav");
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_FALSE(Shown("pnlMain"));
    EXPECT_TRUE(gamename.empty());
    EXPECT_EQ(TPlayer::list.Count(), players);
}
