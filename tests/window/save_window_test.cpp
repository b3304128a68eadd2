// The player's saves in the real window (under Xvfb when there is no
// display): a new career under the name of a save asks before replacing it,
// and a damaged save picked on the load screen is refused with a message
// while the menu stays. Each step leaves a screenshot in the folder given as
// the last argument.
#include "window_steps.h"
#include "whole_text.h"

#include "platform/sdl/message_box.h"
#include "screens/screen.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "world/records/game_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

class SaveWindowTest : public CareerWindowSteps {
protected:
    static bool Says(std::string_view box, std::string_view piece) { return Text(box).find(piece) != std::string::npos; }
    // A text box's text laid out whole: every line inside it, nothing lost.
    static void ExpectWhole(const char *name, const std::string &text)
    {
        auto *box = shell::GadgetAs<ifsoGUI_MLTextBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->IsShown()) << name;
        for (const std::string &fault : WholeTextFaults(box, text)) ADD_FAILURE() << fault;
    }
    // A message the system's box showed (here on the error stream), as the
    // game's own box shows it where that cannot open; the picture taken.
    void ShowInTheGamesBox(const std::string &said, const std::string &step)
    {
        const std::string title = "Kallendra 2020: ";
        std::string text = said.substr(said.rfind(title) == std::string::npos ? 0 : said.rfind(title) + title.size());
        while (!text.empty() && text.back() == '\n') text.pop_back();
        ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", text, platform::MessageKind::Information));
        ExpectWhole("lblMessageBoxText", text);
        Shot(step);
        Click("btnMessageBoxOK");
        EXPECT_FALSE(Shown("pnlMessageBox"));
    }
    // A press where a gadget lies under the game's own box.
    void PressUnder(const char *name)
    {
        int ax, ay;
        ifsoGUI_Base *g = shell::Gadget(name);
        ASSERT_NE(g, nullptr) << name;
        g->AbsoluteRect(ax, ay);
        driver->ClickAt(ax + g->w / 2, ay + g->h / 2);
        app.MainLoopFrame();
    }
    // The game's name typed and the small scenario chosen, then Next.
    void NameTheGame(const std::string &name)
    {
        Type("txtNewGameName", name);
        auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
        ASSERT_NE(scenario, nullptr);
        for (size_t i = 0; i < scenario->Items.size(); ++i)
            if (scenario->Items[i].Name == "tiny") scenario->SetSelected(static_cast<int>(i));
        Click("btnInitGameContinue");
    }
};

TEST_F(SaveWindowTest, ANewCareerUnderTheNameOfASaveAsksBeforeReplacingIt)
{
    StartCareer("Window Save");
    if (HasFatalFailure()) return;
    Click("btnMainExit");  // saves, then the menu
    ASSERT_TRUE(Shown("pnlMainMenu"));
    const fs::path save = SavePath("Window Save.sav");
    const std::string saved = Bytes(save);
    ASSERT_FALSE(saved.empty()) << save;

    // A file of the player's where a save of that name would go: the name
    // is refused where it is typed, and pressing again does not take it.
    std::ofstream(SavePath("notasave.sav"), std::ios::binary) << "my notes\n";
    Click("btnNewGame");
    for (int press = 0; press < 2; ++press) {
        NameTheGame("notasave");
        EXPECT_TRUE(Shown("pnlInitGame"));
        EXPECT_FALSE(Shown("pnlNewGame"));
        // Wrapped to the box: the words, not the spaces, are compared.
        std::string shown = Text("lblNewGameProblem"),
                    meant = "\"notasave\" could not be saved: Save/notasave.sav: it is not a save of this game, so it "
                            "is not replaced. Choose another name.";
        for (std::string *t : {&shown, &meant}) std::erase_if(*t, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
        EXPECT_NE(shown.find(meant), std::string::npos) << Text("lblNewGameProblem");
    }
    ExpectWhole("lblNewGameProblem", Text("lblNewGameProblem"));
    Shot("not_a_save_refused");
    EXPECT_EQ(Bytes(SavePath("notasave.sav")), "my notes\n");
    Click("btnInitGameBack");
    ASSERT_TRUE(Shown("pnlMainMenu"));

    Click("btnNewGame");
    NameTheGame("Window Save");
    EXPECT_TRUE(Shown("pnlInitGame"));
    EXPECT_FALSE(Shown("pnlNewGame"));
    EXPECT_TRUE(Says("lblNewGameProblem", "\"Window Save\" exists and would be replaced")) << Text("lblNewGameProblem");
    Shot("asked");
    EXPECT_EQ(Bytes(save), saved);

    // Back is a no: the next try asks again.
    Click("btnInitGameBack");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    Click("btnNewGame");
    NameTheGame("Window Save");
    EXPECT_FALSE(Shown("pnlNewGame"));
    EXPECT_TRUE(Says("lblNewGameProblem", "exists and would be replaced")) << Text("lblNewGameProblem");
    EXPECT_EQ(Bytes(save), saved);

    // Pressed again: yes, the new career goes on under that name.
    Click("btnInitGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    Shot("replacing");
    Type("txtNewGameFirstName", "Casey");
    Type("txtNewGameLastName", "Jones");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(gamename, "Window Save");
    Shot("new_career");
}

TEST_F(SaveWindowTest, ADamagedSaveIsRefusedWithAMessageAndTheMenuStays)
{
    StartCareer("Window Load");
    if (HasFatalFailure()) return;
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    std::string bytes = Bytes(SavePath("Window Load.sav"));
    ASSERT_FALSE(bytes.empty());
    // One digit in the middle of the file changed, as a bad disk would.
    size_t at = bytes.size() / 2;
    while (at < bytes.size() && (bytes[at] < '0' || bytes[at] > '9')) ++at;
    ASSERT_LT(at, bytes.size());
    bytes[at] = bytes[at] == '7' ? '3' : '7';
    {
        std::ofstream out(SavePath("Damaged Career.sav"), std::ios::binary);
        out << bytes;
    }

    // The system's message box would wait for a click nobody makes here: the
    // message goes to the standard error stream, where it is read.
    platform::SetMessageBoxHeadless(true);
    Click("btnLoadGame");
    testing::internal::CaptureStderr();
    OpenOnLoadScreen("Damaged Career.sav");
    const std::string said = testing::internal::GetCapturedStderr();
    if (HasFatalFailure()) return;
    EXPECT_NE(said.find("Could not load"), std::string::npos) << said;
    EXPECT_NE(said.find("Damaged Career.sav"), std::string::npos) << said;
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_FALSE(Shown("pnlMain"));
    EXPECT_TRUE(gamename.empty());
    Shot("refused");

    // The good save beside it still loads from the same screen.
    Click("btnLoadGame");
    OpenOnLoadScreen("Window Load.sav");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(gamename, "Window Load");
    Shot("good_save_loaded");
}

// A Save folder that is gone is said in the game's words and the career goes
// on; a file of the player's under the save's name is not written over; a
// save whose scenario folder is gone says so when it loads.
TEST_F(SaveWindowTest, ASaveTheFolderWillNotTakeIsSaidAndTheCareerGoesOn)
{
    StartCareer("Window Folder");
    if (HasFatalFailure()) return;
    platform::SetMessageBoxHeadless(true);
    const fs::path folder = fs::path(savelocation) / "Save", aside = fs::path(savelocation) / "Save.aside";
    fs::rename(folder, aside);
    testing::internal::CaptureStderr();
    Click("btnMainSave");
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("The game could not write a save file to the " + savelocation +
                        "Save folder. Check to make sure it exists and that you have permissions to write to this "
                        "folder. You should still be able to continue your game, but you will not be able to save."),
              std::string::npos)
        << said;
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_FALSE(fs::exists(folder));
    Shot("save_folder_gone");
    // Leaving saves first: with the save failing, the career stays open.
    testing::internal::CaptureStderr();
    Click("btnMainExit");
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Your game was not saved, so it was not left. The game could not write a save file to the "),
              std::string::npos)
        << said;
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_FALSE(Shown("pnlMainMenu"));
    EXPECT_EQ(gamename, "Window Folder");
    EXPECT_NE(activeUserTeam, nullptr);
    ShowInTheGamesBox(said, "exit_not_left");
    fs::rename(aside, folder);
    // The box holds the window until it is answered: with the folder mended,
    // the icons and the close button under it do nothing.
    ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", "Your game was not saved, so it was not left.",
                                          platform::MessageKind::Information));
    const std::string before = Bytes(SavePath("Window Folder.sav"));
    for (const char *icon : {"btnMainExit", "btnMainSave", "btnContinue"}) PressUnder(icon);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    app.MainLoopFrame();
    EXPECT_FALSE(app.CloseRequested());
    EXPECT_TRUE(Shown("pnlMessageBox"));
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(Bytes(SavePath("Window Folder.sav")), before);
    EXPECT_EQ(gamename, "Window Folder");
    Click("btnMessageBoxOK");
    EXPECT_FALSE(Shown("pnlMessageBox"));

    {
        std::ofstream out(SavePath("Window Folder.sav"), std::ios::binary);
        out << "my notes\n";
    }
    testing::internal::CaptureStderr();
    Click("btnMainSave");
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Window Folder.sav: it is not a save of this game, so it is not replaced. Nothing was written."),
              std::string::npos)
        << said;
    EXPECT_EQ(Bytes(SavePath("Window Folder.sav")), "my notes\n");
    EXPECT_FALSE(fs::exists(SavePath("Window Folder.bak")));
    fs::remove(SavePath("Window Folder.sav"));

    loaddirectory = "gone";  // as a save made beside another data folder
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    Click("btnLoadGame");
    testing::internal::CaptureStderr();
    OpenOnLoadScreen("Window Folder.sav");
    said = testing::internal::GetCapturedStderr();
    if (HasFatalFailure()) return;
    EXPECT_NE(said.find("The scenario folder of this game, GameMedia/Data/gone, does not exist"), std::string::npos)
        << said;
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(gamename, "Window Folder");
    Shot("scenario_folder_gone");
}

}  // namespace
