#pragma once
// The real shell on the offscreen target: start-up as the program runs it,
// with a settings file and a documents folder of the test's own and an
// injected list of display modes.
#include "kit/file_selector.h"
#include "kit/kit.h"
#include "kit/testing/screen_driver.h"
#include "platform/sdl/display_modes.h"
#include "screens/game_shell.h"
#include "shell/dispatch.h"
#include "shell/game_entry.h"
#include "shell/gadgets/combobox.h"
#include "shell/layout.h"
#include "shell/program_end.h"
#include "shell/shell_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() /
              (std::string("kallendra_shell_") + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "Settings");
        platform::SetDisplayModesForTests({{1280, 720}, {1280, 1024}, {1920, 1440}});
        shell::Entries() = {};
    }
    void TearDown() override
    {
        driver.reset();
        shell.ShutDown();
        shell::Entries() = {};
        platform::SetDisplayModesForTests({}, false);
        std::filesystem::remove_all(dir);
    }
    std::string SettingsPath() const { return (dir / "Settings" / "Settings.txt").string(); }
    void WriteSettings(const std::string &text) { std::ofstream(SettingsPath(), std::ios::binary) << text; }

    void Start()
    {
        shell::ShellOptions options;
        options.offscreen = true;
        options.settingsPath = SettingsPath();
        options.documentsFolder = (dir / "Documents").string();
        options.fatalEndsProgram = false;
        ASSERT_TRUE(shell.StartUp(options));
        driver = std::make_unique<ScreenDriver>();
        driver->SetFrame([this] { shell.MainLoopFrame(); });
    }
    // Clicks a gadget and runs a frame so the click is dispatched.
    bool ClickAndRun(std::string_view name, int k = 0)
    {
        ifsoGUI_Base *g = shell::Gadget(name, k);
        if (!g || !driver->Click(g))
            return false;
        shell.MainLoopFrame();
        return true;
    }
    static bool Shown(std::string_view name, int k = 0) { return shell::IsShownNamed(name, k); }
    // Load Game on the main menu, and a file of the save folder opened in its selector.
    void OpenSave(const std::string &fileName)
    {
        ASSERT_TRUE(ClickAndRun("btnLoadGame"));
        auto *selector = shell::GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
        ASSERT_NE(selector, nullptr);
        selector->FileName = fileName;
        GUI.QueueEvent(ifsoGUI_Event{selector, ifsoGUI_EVENT_CLICK, 0, 0, 1});
        shell.MainLoopFrame();
    }
    // Puts a click of a gadget straight into the queue (as if the user had clicked it).
    static void QueueClick(std::string_view name, int id = ifsoGUI_EVENT_CLICK, int k = 0)
    {
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(name, k), id, 0, 0, 0});
    }
    // Chooses an item of a combo box (the k-th of that name) by its data and
    // reports the change; a box without that item keeps its choice.
    static void Choose(std::string_view name, int data, int k = 0)
    {
        auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(name, k);
        ASSERT_NE(combo, nullptr);
        combo->SetSelectedData(data);
        GUI.QueueEvent(ifsoGUI_Event{combo, ifsoGUI_EVENT_CHANGE, 0, 0, combo->SelectedIndex});
    }

    std::filesystem::path dir;
    shell::GameShell shell;
    std::unique_ptr<ScreenDriver> driver;
};
