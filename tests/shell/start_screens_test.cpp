// The start screens as a user meets them: every button reachable at every
// interface size the program offers, Escape leaving the dialogs to their own
// buttons, the link buttons, and the idle wait of the frame loop.
#include "shell_fixture.h"

#include "common/frontend.h"
#include "platform/core/web.h"
#include "screens/panels.h"
#include "shell/web_page.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {
namespace fs = std::filesystem;

class StartScreensTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        gamename.clear();
        ShellTest::TearDown();
    }
    // The k-th gadget of that name that is on screen.
    static ifsoGUI_Base *ShownGadget(std::string_view name)
    {
        for (ifsoGUI_Base *g : shell::GadgetsNamed(name))
            if (g->IsShown())
                return g;
        return nullptr;
    }
    bool ClickShown(std::string_view name)
    {
        ifsoGUI_Base *g = ShownGadget(name);
        if (!g || !driver->Click(g))
            return false;
        shell.MainLoopFrame();
        return true;
    }
    // On screen, wholly inside the interface, and a press at it reaches it.
    ::testing::AssertionResult Reachable(std::string_view name)
    {
        ifsoGUI_Base *g = ShownGadget(name);
        if (!g)
            return ::testing::AssertionFailure() << name << " is not shown";
        int ax = 0, ay = 0;
        g->AbsoluteRect(ax, ay);
        if (ax < 0 || ay < 0 || ax + g->w > guiWidth || ay + g->h > guiHeight)
            return ::testing::AssertionFailure() << name << " at (" << ax << ", " << ay << ") " << g->w << "x" << g->h
                                                 << " leaves the " << guiWidth << "x" << guiHeight << " interface";
        int px = 0, py = 0;
        if (!driver->PointOn(g, px, py))
            return ::testing::AssertionFailure() << name << " is covered";
        return ::testing::AssertionSuccess();
    }
    // Escape as the window hands it to the gadgets.
    void PressEscape()
    {
        ifsoGUI_Input in;
        in.kind = ifsoGUI_Input::KeyDown;
        in.key = ifsoGUI_Key::Escape;
        GUI.Input(in);
        shell.MainLoopFrame();
    }
    bool OnMainMenu() const { return Shown("pnlMainMenu") && Shown("btnMainImage") && Shown("pnlCopyright"); }
    // Main menu, New Career, a name, Next: the coach panel.
    void ToCoachPanel()
    {
        ASSERT_TRUE(ClickAndRun("btnNewGame"));
        ASSERT_TRUE(driver->Type(shell::Gadget("txtNewGameName"), "Escape Career"));
        shell.MainLoopFrame();
        ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
        ASSERT_TRUE(Shown("pnlNewGame"));
    }
};

int TopLevelIndex(std::string_view name)
{
    const auto &top = GUI.TopLevel();
    for (size_t i = 0; i < top.size(); ++i)
        if (top[i]->Name == name)
            return static_cast<int>(i);
    return -1;
}
}  // namespace

TEST_F(StartScreensTest, EveryStartButtonIsReachableAtEveryOfferedSize)
{
    struct Size {
        int w, h;
    };
    // 1280 x 720 and 1280 x 768 are what a small display gets; 900 what a
    // display of that height makes of the interface.
    const Size sizes[] = {{1280, 720}, {1280, 768}, {1280, 900}, {1280, 960}, {1600, 1200}};
    struct Dialog {
        const char *open;
        std::vector<const char *> buttons;
        const char *back;
    };
    const Dialog dialogs[] = {
        {"btnNewGame", {"txtNewGameName", "cmbNewGameScenario", "btnInitGameContinue"}, "btnInitGameBack"},
        {"btnResolution", {"cmbChangeResolution", "btnResolutionContinue"}, "btnResolutionBack"},
        {"btnNewCustomGame",
         {"btnCustomGameDeleteLeague", "btnCustomGameAddTopLevel", "btnCustomGameAddState", "btnCustomGameAddYouth",
          "txtEditorCustomGameName", "cmbEditorCustomLeagueGender", "btnCustomGameContinue"},
         "btnNewGameBack"},
    };
    for (const Size &size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        WriteSettings("guiw=" + std::to_string(size.w) + "\r\nguih=" + std::to_string(size.h) +
                      "\r\nwindoww=" + std::to_string(size.w) + "\r\nwindowh=" + std::to_string(size.h) + "\r\n");
        Start();
        ASSERT_EQ(guiWidth, size.w);
        ASSERT_EQ(guiHeight, size.h);
        for (const char *button : {"btnNewGame", "btnNewCustomGame", "btnLoadGame", "btnResolution", "btnExit"})
            EXPECT_TRUE(Reachable(button));
        // The title picture lies behind the menu and ends at its top margin.
        const ifsoGUI_Base *title = shell::Gadget("btnMainImage");
        const ifsoGUI_Base *menu = shell::Gadget("pnlMainMenu");
        EXPECT_LT(TopLevelIndex("btnMainImage"), TopLevelIndex("pnlMainMenu"));
        EXPECT_LE(title->y + title->h, menu->y + 15);
        EXPECT_EQ(title->x + title->w / 2, size.w / 2);
        EXPECT_EQ(title->h, std::min(600, menu->y + 15));
        for (const Dialog &d : dialogs) {
            ASSERT_TRUE(ClickAndRun(d.open)) << d.open;
            for (const char *button : d.buttons) EXPECT_TRUE(Reachable(button)) << d.open;
            EXPECT_TRUE(Reachable(d.back)) << d.open;
            ASSERT_TRUE(ClickShown(d.back)) << d.back;
            EXPECT_TRUE(OnMainMenu()) << d.back;
        }
        ToCoachPanel();
        for (const char *button : {"txtNewGameFirstName", "cmbNewGameTeam", "chkFantasyDraft", "btnNewGameContinue",
                                   "btnNewGameBack"})
            EXPECT_TRUE(Reachable(button));
        ASSERT_TRUE(ClickShown("btnNewGameBack"));
        shell.ShutDown();
    }
}

// A dialog closes through its own buttons only: Escape leaves it open, its
// typed name kept and nothing written.
TEST_F(StartScreensTest, EscapeLeavesTheOpenDialogAsItIs)
{
    struct Step {
        const char *open;  // "" for the coach panel (after Next)
        const char *dialog;
    };
    const Step steps[] = {
        {"btnNewGame", "pnlInitGame"},
        {"", "pnlNewGame"},
        {"btnNewCustomGame", "pnlCustomGame"},
        {"btnResolution", "pnlNewScenario"},
        {"btnLoadGame", "fileLoadGame"},
    };
    Start();
    for (const Step &s : steps) {
        if (*s.open)
            ASSERT_TRUE(ClickAndRun(s.open));
        else
            ToCoachPanel();
        ASSERT_TRUE(ShownGadget(s.dialog)) << s.dialog;
        PressEscape();
        shell.MainLoopFrame();
        EXPECT_TRUE(ShownGadget(s.dialog)) << s.dialog;
        EXPECT_FALSE(Shown("pnlMainMenu")) << s.dialog;
        EXPECT_FALSE(shell::ProgramEnding());
        if (!*s.open) {
            EXPECT_EQ(gamename, "Escape Career");
        }
        shell::ShowMainMenu();
        gamename.clear();
        shell.MainLoopFrame();
    }
    EXPECT_FALSE(fs::exists(SettingsPath()));
}

TEST_F(StartScreensTest, EscapeClosesAnOpenListAndTheDialogStays)
{
    Start();
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    auto *scenarios = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    ASSERT_TRUE(driver->Click(scenarios));
    shell.MainLoopFrame();
    ASSERT_EQ(scenarios->Dropped, 1);
    PressEscape();
    EXPECT_EQ(scenarios->Dropped, 0);
    EXPECT_TRUE(Shown("pnlInitGame"));
    // A text box with the focus gives it up and keeps what was typed.
    ASSERT_TRUE(driver->Click(shell::Gadget("txtNewGameName")));
    driver->TypeText("Half");
    PressEscape();
    EXPECT_TRUE(Shown("pnlInitGame"));
    EXPECT_FALSE(OnMainMenu());
    EXPECT_EQ(shell::Gadget("txtNewGameName")->GetText(), "Half");
}

TEST_F(StartScreensTest, EscapeElsewhereDoesNothing)
{
    Start();
    // The main menu: Escape neither exits nor opens anything.
    PressEscape();
    shell.RunFrames(2);
    EXPECT_TRUE(OnMainMenu());
    EXPECT_FALSE(shell::ProgramEnding());
    EXPECT_FALSE(shell.CloseRequested());
    // A running game: the main frame stays as it is.
    ToCoachPanel();
    ASSERT_TRUE(driver->Type(shell::Gadget("txtNewGameFirstName"), "Esc"));
    ASSERT_TRUE(driver->Type(shell::Gadget("txtNewGameLastName"), "Ape"));
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    ASSERT_TRUE(Shown("pnlMain"));
    const std::string game = gamename;
    const int day = currentDay;
    PressEscape();
    shell.RunFrames(2);
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_FALSE(Shown("pnlMainMenu"));
    EXPECT_EQ(gamename, game);
    EXPECT_EQ(currentDay, day);
    EXPECT_FALSE(shell::ProgramEnding());
}

TEST_F(StartScreensTest, LinkButtonsWithoutAPageOfTheGameAreHidden)
{
    Start();
    for (const shell::WebLink &link : shell::WebLinks()) {
        ASSERT_NE(shell::Gadget(link.button), nullptr) << link.button;
        EXPECT_EQ(Shown(link.button), *link.address != '\0') << link.button;
        // Where an address is set it is one the browser may be given.
        if (*link.address) {
            EXPECT_TRUE(platform::IsSafeWebAddress(link.address)) << link.address;
        }
    }
    EXPECT_TRUE(Shown("btnExit"));
}

namespace {
class RecordingFrontend : public Frontend {
public:
    void Message(const std::string &text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};
}  // namespace

TEST(WebPage, AFailureToOpenThePageIsToldNotSwallowed)
{
    RecordingFrontend fe;
    SetFrontend(&fe);
    std::vector<std::vector<std::string>> spawned;
    bool spawnWorks = true;
    platform::SetSpawnerForTests([&](const std::vector<std::string> &argv) {
        spawned.push_back(argv);
        return spawnWorks;
    });
    EXPECT_TRUE(shell::OpenWebPage("https://example.org/club?a=1&b=2"));
    EXPECT_TRUE(fe.messages.empty());
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", "https://example.org/club?a=1&b=2"}));

    spawnWorks = false;
    EXPECT_FALSE(shell::OpenWebPage("https://example.org/"));
    ASSERT_EQ(fe.messages.size(), 1u);
    EXPECT_NE(fe.messages[0].find("xdg-open"), std::string::npos) << fe.messages[0];

    EXPECT_FALSE(shell::OpenWebPage("file:///etc/passwd"));
    ASSERT_EQ(fe.messages.size(), 2u);
    EXPECT_EQ(spawned.size(), 2u);  // the unsafe address never reached the spawner
    platform::SetSpawnerForTests(nullptr);

    // The real spawn on a system without xdg-open: told, not silent.
    const char *oldPath = std::getenv("PATH");
    const std::string saved = oldPath ? oldPath : "";
    const fs::path empty = fs::temp_directory_path() / ("kallendra_no_xdg_" + std::to_string(::getpid()));
    fs::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    EXPECT_FALSE(shell::OpenWebPage("https://example.org/"));
    setenv("PATH", saved.c_str(), 1);
    fs::remove_all(empty);
    EXPECT_EQ(fe.messages.size(), 3u);
    SetFrontend(nullptr);
}

TEST_F(StartScreensTest, TheIdleWaitIsLongUnlessATextCursorBlinks)
{
    Start();
    EXPECT_EQ(shell::Shell::IdleWaitMs(), shell::Shell::kIdleWaitMs);
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    ASSERT_TRUE(driver->Click(shell::Gadget("txtNewGameName")));
    EXPECT_EQ(shell::Shell::IdleWaitMs(), shell::Shell::kBlinkWaitMs);
    // A cursor blinks every 500 ms: the wait is shorter than half of that.
    EXPECT_LE(shell::Shell::kBlinkWaitMs, 250);
    ASSERT_TRUE(driver->Click(shell::Gadget("cmbNewGameScenario")));
    shell.MainLoopFrame();
    PressEscape();
    EXPECT_EQ(shell::Shell::IdleWaitMs(), shell::Shell::kIdleWaitMs);
}
