// The resolution dialog on the display ctest gives the program (one entry
// per display size): it offers the sizes this display can open, each choice
// and Save & Exit writes the size the choice names, and the next start reads
// that size back from the file, as start-up reads it on this display. The
// window the game opened without a file lies on the display, as tall as it
// has room for when it is shorter than 960 lines.
#include "window_steps.h"

#include "platform/sdl/display_modes.h"
#include "shell/program_end.h"
#include "shell/settings.h"
#include "shell/shell_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

class ResolutionWindowTest : public CareerWindowSteps {
protected:
    // A size's text ("1280x720 (windowed)") as width and height.
    static std::pair<int, int> SizeOf(const std::string &text)
    {
        int w = 0, h = 0;
        std::sscanf(text.c_str(), "%dx%d", &w, &h);
        return {w, h};
    }
};

// What each display offers: the windowed size wherever its window fits, the
// larger ones where the display holds them.
const std::map<std::pair<int, int>, std::vector<std::string>> kOffered = {
    {{1280, 720}, {"1280x720 (windowed)"}},
    {{1366, 768}, {"1280x720 (windowed)", "1280x768"}},
    {{1600, 900}, {"1280x720 (windowed)", "1280x768"}},
    {{1280, 1024}, {"1280x720 (windowed)", "1280x768", "1280x960"}},
    {{1920, 1080}, {"1280x720 (windowed)", "1280x768", "1280x960"}},
};

// The window the game opens on each display without a settings file (no
// frame around it): on one of 721 to 959 lines as tall as the display, its
// interface as tall again.
const std::map<std::pair<int, int>, std::pair<int, int>> kStartsAt = {
    {{1280, 720}, {1280, 720}},  {{1366, 768}, {1280, 768}},  {{1600, 900}, {1280, 900}},
    {{1280, 1024}, {1280, 960}}, {{1920, 1080}, {1280, 960}},
};

TEST_F(ResolutionWindowTest, EachSizeOfferedIsWrittenAndOpensAtTheNextStart)
{
    const std::vector<platform::DisplayMode> modes = platform::ListDisplayModes();
    const platform::DisplayArea area = platform::AreaOfModes(modes);
    SCOPED_TRACE("a display of " + std::to_string(area.w) + "x" + std::to_string(area.h));
    // Started without a settings file: the window and its frame lie on the
    // usable area, and a window under 960 lines shows its interface
    // unsqueezed.
    SDL_Window *window = app.Renderer().Window();
    ASSERT_NE(window, nullptr);
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    platform::WindowBorders frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        frame = {};
    const platform::DisplayArea usable = platform::UsableDisplayArea();
    SCOPED_TRACE("a window of " + std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(x) + "," +
                 std::to_string(y) + " in " + std::to_string(usable.w) + "x" + std::to_string(usable.h));
    EXPECT_EQ(w, windowWidth);
    EXPECT_EQ(h, windowHeight);
    EXPECT_EQ(guiHeight, app.Renderer().Height());
    // Only where the screen has no room for the frame around the smallest
    // window (1280 x 720) may the frame pass its edges.
    if (usable.h >= 720 + frame.top + frame.bottom) {
        EXPECT_GE(y - frame.top, usable.y);
        EXPECT_LE(y + h + frame.bottom, usable.y + usable.h);
    }
    if (usable.w >= 1280 + frame.left + frame.right) {
        EXPECT_GE(x - frame.left, usable.x);
        EXPECT_LE(x + w + frame.right, usable.x + usable.w);
    }
    if (h < 960) {
        EXPECT_EQ(guiHeight, h);
    }
    const auto known = kStartsAt.find({area.w, area.h});
    if (known != kStartsAt.end() && frame.top + frame.bottom == 0) {
        EXPECT_EQ(w, known->second.first);
        EXPECT_EQ(h, known->second.second);
    }
    Shot("started");
    Click("btnResolution");
    auto *combo = shell::GadgetAs<ifsoGUI_Combobox>("cmbChangeResolution");
    ASSERT_NE(combo, nullptr);
    std::vector<std::string> offered;
    for (const auto &item : combo->Items) offered.push_back(item.Name);
    Shot("offered");
    if (const auto known = kOffered.find({area.w, area.h}); known != kOffered.end()) {
        EXPECT_EQ(offered, known->second);
    }
    ASSERT_FALSE(offered.empty());
    for (const std::string &text : offered) {
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(Pick(combo, text));
        Shot("picked_" + std::to_string(SizeOf(text).second));
        Click("btnResolutionContinue");
        ASSERT_TRUE(shell::ProgramEnding()) << "Save & Exit did not end the program";
        shell::ResetProgramEnd();
        const auto [w, h] = SizeOf(text);
        // The interface of a window taller than 960 lines is 1280 x 960, drawn larger.
        const int guiH = h > 960 ? 960 : h;
        std::string written;
        {
            std::ifstream in(shell::SettingsFilePath(), std::ios::binary);
            written.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        EXPECT_NE(written.find("GUIH=" + std::to_string(guiH) + "\r\nGUIW=1280\r\nWINDOWH=" + std::to_string(h) +
                               "\r\nWINDOWW=" + std::to_string(w) + "\r\n"),
                  std::string::npos)
            << written;
        // The next start on this display.
        const shell::StartupSettings next = shell::ReadStartupSettings(shell::SettingsFilePath(), modes,
                                                                       (dir / "Documents").string(),
                                                                       platform::UsableDisplayArea());
        EXPECT_EQ(next.windowWidth, w);
        EXPECT_EQ(next.windowHeight, h);
        EXPECT_EQ(next.guiWidth, 1280);
        EXPECT_EQ(next.guiHeight, guiH);
    }
}

}  // namespace
