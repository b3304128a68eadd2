// The real program in a real window on whatever screen the test is given
// (ctest runs it under Xvfb on small screens): the window takes the largest
// offered size that fits the screen (on a screen of 721 to 959 lines, as
// tall as the screen has room for), lies wholly on it, shows every menu
// button where a click reaches it, and Escape typed on the keyboard leaves
// the open dialog to its own buttons. Each case leaves a screenshot in the folder given as the
// last argument.
#include "tests/window/shot_folder.h"

#include "kit/kit.h"
#include "kit/testing/screen_driver.h"
#include "platform/sdl/display_modes.h"
#include "screens/game_shell.h"
#include "shell/layout.h"
#include "shell/shell_state.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {
namespace fs = std::filesystem;

class SmallScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kallendra_small_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Settings");
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
    }
    void TearDown() override
    {
        ShutDown();
        SetScenarioRoot("");
        gamename.clear();
        fs::remove_all(dir);
    }
    void Start(const std::string &settings)
    {
        // "" is no settings file at all: the default 1280 x 960.
        if (settings.empty())
            fs::remove(dir / "Settings" / "Settings.txt");
        else
            std::ofstream(dir / "Settings" / "Settings.txt", std::ios::binary) << settings;
        shell::ShellOptions options;
        options.settingsPath = (dir / "Settings" / "Settings.txt").string();
        options.documentsFolder = (dir / "Documents").string();
        options.fatalEndsProgram = false;
        std::string error;
        ASSERT_TRUE(app.StartUp(options, &error)) << error;
        ASSERT_FALSE(app.Offscreen());
        driver = std::make_unique<ScreenDriver>();
        driver->SetFrame([this] { app.MainLoopFrame(); });
        app.RunFrames(3);
    }
    void ShutDown()
    {
        driver.reset();
        app.ShutDown();
        // Xvfb may refuse a connection made right after one closed.
        SDL_Delay(300);
    }
    void Shot(const std::string &step)
    {
        app.Renderer().Clear();
        app.MainLoopFrame();
        SDL_Rect screen{};
        SDL_GetDisplayBounds(0, &screen);
        const std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                                 std::to_string(screen.w) + "x" + std::to_string(screen.h) + "_" + step + ".png";
        EXPECT_TRUE(app.Renderer().SaveScreenshot((fs::path(ShotFolder()) / name).string())) << name;
    }
    ::testing::AssertionResult Reachable(std::string_view name)
    {
        ifsoGUI_Base *g = nullptr;
        for (ifsoGUI_Base *candidate : shell::GadgetsNamed(name))
            if (candidate->IsShown())
                g = candidate;
        if (!g)
            return ::testing::AssertionFailure() << name << " is not shown";
        int ax = 0, ay = 0;
        g->AbsoluteRect(ax, ay);
        if (ax < 0 || ay < 0 || ax + g->w > guiWidth || ay + g->h > guiHeight)
            return ::testing::AssertionFailure() << name << " leaves the interface";
        int px = 0, py = 0;
        if (!driver->PointOn(g, px, py))
            return ::testing::AssertionFailure() << name << " is covered";
        return ::testing::AssertionSuccess();
    }
    // A key typed on the real keyboard: through SDL's queue and the frame loop.
    void TypeKey(SDL_Keycode key)
    {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            e.key.windowID = SDL_GetWindowID(app.Renderer().Window());
            SDL_PushEvent(&e);
        }
        app.RunFrames(3);
    }

    fs::path dir;
    shell::GameShell app;
    std::unique_ptr<ScreenDriver> driver;
};

struct Offered {
    int w, h;
};
constexpr Offered kOffered[] = {{2560, 1920}, {1920, 1440}, {1280, 960}, {1280, 768}, {1280, 720}};
}  // namespace

TEST_F(SmallScreenTest, TheWindowIsTheLargestOfferedSizeOnTheScreenWithTheMenuWhole)
{
    struct Case {
        const char *name;
        const char *settings;
        size_t first;  // the offered size asked for
    };
    const Case cases[] = {
        {"defaults", "", 2},  // 1280 x 960
        // Clamped to the least of each range: 1280 x 720.
        {"corrupt", "guiw=600\r\nguih=480\r\nwindoww=600\r\nwindowh=zzz\r\n", 4},
        {"too_large", "guiw=1280\r\nguih=960\r\nwindoww=2560\r\nwindowh=1920\r\n", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.settings);
        SDL_Window *window = app.Renderer().Window();
        ASSERT_NE(window, nullptr);
        SDL_Rect usable{};
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window, &x, &y);
        SDL_GetWindowSize(window, &w, &h);
        SCOPED_TRACE("window " + std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(x) + "," +
                     std::to_string(y) + " (settings " + std::to_string(windowWidth) + "x" +
                     std::to_string(windowHeight) + ") on " + std::to_string(usable.w) + "x" +
                     std::to_string(usable.h) + " at " + std::to_string(usable.x) + "," + std::to_string(usable.y));
        // Wholly on the screen.
        EXPECT_GE(x, usable.x);
        EXPECT_GE(y, usable.y);
        EXPECT_LE(x + w, usable.x + usable.w);
        EXPECT_LE(y + h, usable.y + usable.h);
        // The size asked for when it fits. Else, on a screen of 721 to 959
        // lines (which sets the interface's height: no file here asks for a
        // shorter one), 1280 wide and as tall as the screen has room for with
        // the window's frame, the interface as tall; on other screens the
        // largest offered size that fits, or on a screen smaller than all of
        // them, as large as it allows.
        const size_t first = c.first;
        const Offered *fit = nullptr;
        for (size_t i = first; i < std::size(kOffered) && !fit; ++i)
            if (kOffered[i].w <= usable.w && kOffered[i].h <= usable.h)
                fit = &kOffered[i];
        platform::WindowBorders frame;
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
            frame = {};
        const int tallest = platform::TallestDisplayModeHeight(platform::ListDisplayModes());
        const bool asked = fit == &kOffered[first];
        if (!asked && tallest > 720 && tallest < 960 && usable.w >= 1280 && std::min(tallest, usable.h) >= 720) {
            EXPECT_EQ(w, 1280);
            EXPECT_EQ(h, std::max(720, std::min(tallest, usable.h - frame.top - frame.bottom)));
            EXPECT_EQ(guiWidth, 1280);
            EXPECT_EQ(guiHeight, h);
        } else if (fit) {
            EXPECT_EQ(w, fit->w);
            EXPECT_EQ(h, fit->h);
        } else {
            EXPECT_TRUE(w == usable.w || h == usable.h) << w << "x" << h;
        }
        for (const char *button : {"btnNewGame", "btnNewCustomGame", "btnLoadGame", "btnResolution", "btnExit"})
            EXPECT_TRUE(Reachable(button));
        Shot(c.name);
        ShutDown();
    }
}

TEST_F(SmallScreenTest, EscapeTypedOnTheKeyboardLeavesTheOpenDialog)
{
    Start("");
    ASSERT_TRUE(driver->Click(shell::Gadget("btnNewGame")));
    app.RunFrames(2);
    ASSERT_TRUE(shell::IsShownNamed("pnlInitGame"));
    Shot("new_career");
    TypeKey(SDLK_ESCAPE);
    EXPECT_TRUE(shell::IsShownNamed("pnlInitGame"));
    EXPECT_FALSE(shell::IsShownNamed("pnlMainMenu"));
    Shot("escape_typed");
    // Back closes it; on the main menu Escape changes nothing and ends nothing.
    ASSERT_TRUE(driver->Click(shell::Gadget("btnInitGameBack")));
    app.RunFrames(2);
    ASSERT_TRUE(shell::IsShownNamed("pnlMainMenu"));
    TypeKey(SDLK_ESCAPE);
    EXPECT_TRUE(shell::IsShownNamed("pnlMainMenu"));
    EXPECT_FALSE(app.CloseRequested());
    Shot("back_on_the_menu");
}
