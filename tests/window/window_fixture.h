#pragma once
// The real program in a real window for a test: started on a scratch
// settings and documents folder with the small test scenario, driven through
// the gadget kit's input by the project's screen driver, each step kept as a
// screenshot <test>_<n>_<step>.png in ShotFolder().
#include "tests/window/shot_folder.h"

#include "kit/kit.h"
#include "kit/testing/screen_driver.h"
#include "screens/game_shell.h"
#include "shell/layout.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() /
              ("kallendra_window_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Settings");
        // An interface a display does not give by itself ("1280x785"), asked
        // for by the settings file as a player may write it.
        if (const char *asked = std::getenv("KALLENDRA_WINDOW_INTERFACE"); asked && settingsText.empty()) {
            const std::string size = asked;
            const std::string w = size.substr(0, size.find('x')), h = size.substr(size.find('x') + 1);
            settingsText = "GUIW=" + w + "\r\nGUIH=" + h + "\r\nWINDOWW=" + w + "\r\nWINDOWH=" + h + "\r\n";
        }
        if (!settingsText.empty())
            std::ofstream(dir / "Settings" / "Settings.txt", std::ios::binary) << settingsText;
        // The small scenario keeps a sanitizer build's days short.
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        shell::ShellOptions options;
        options.settingsPath = (dir / "Settings" / "Settings.txt").string();
        options.documentsFolder = (dir / "Documents").string();
        options.fatalEndsProgram = false;
        std::string error;
        ASSERT_TRUE(app.StartUp(options, &error)) << error;
        ASSERT_FALSE(app.Offscreen());
        driver = std::make_unique<ScreenDriver>();
        driver->SetFrame([this] { app.MainLoopFrame(); });
        app.RunFrames(2);
    }
    void TearDown() override
    {
        driver.reset();
        app.ShutDown();
        SetScenarioRoot("");
        gamename.clear();
        std::filesystem::remove_all(dir);
    }

    void Shot(const std::string &step)
    {
        app.Renderer().Clear();
        app.MainLoopFrame();
        PlayShot(step);
    }
    // The screen as it stands, in the middle of a frame (no new frame drawn).
    void PlayShot(const std::string &step)
    {
        // A case of a table is named "test/case": one file name all the same.
        std::string name = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                           std::to_string(++shots) + "_" + step + ".png";
        std::replace(name.begin(), name.end(), '/', '_');
        EXPECT_TRUE(app.Renderer().SaveScreenshot((std::filesystem::path(ShotFolder()) / name).string())) << name;
    }
    void Click(std::string_view name)
    {
        ifsoGUI_Base *g = nullptr;
        for (ifsoGUI_Base *candidate : shell::GadgetsNamed(name))
            if (candidate->IsShown())
                g = candidate;
        ASSERT_NE(g, nullptr) << name << " is not on screen";
        ASSERT_TRUE(driver->Click(g)) << name;
        app.MainLoopFrame();
    }
    void Type(std::string_view box, const std::string &text)
    {
        ASSERT_TRUE(driver->Type(shell::Gadget(box), text)) << box;
        app.MainLoopFrame();
    }
    static bool Shown(std::string_view name) { return shell::IsShownNamed(name); }

    // The settings file the program starts with ("" none: the defaults);
    // a fixture sets it in its constructor.
    std::string settingsText;
    std::filesystem::path dir;
    shell::GameShell app;
    std::unique_ptr<ScreenDriver> driver;
    int shots = 0;
};
