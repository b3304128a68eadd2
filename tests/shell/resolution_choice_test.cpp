// The resolution dialog on displays of several sizes: every size it offers
// is the size its choice writes, and the size start-up reads back from that
// file on the same display (a window that fits, an interface the display's
// height does not overrule). A display holds no other offer. Without a file
// the game starts there as tall as the display has room for.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Size {
    int w, h;
    friend bool operator==(const Size &, const Size &) = default;
};

struct Display {
    const char *name;
    std::vector<platform::DisplayMode> modes;  // as the platform lists them
    platform::DisplayArea usable;              // without the desktop's panels
    std::vector<std::string> offered;
    // The window and the interface the game starts with there without a
    // settings file.
    Size window, gui;
};

const std::vector<Display> kDisplays = {
    {"1280x720", {{1280, 720}, {1024, 576}, {800, 600}}, {0, 0, 1280, 720}, {"1280x720 (windowed)"},
     {1280, 720}, {1280, 720}},
    {"1366x768", {{1366, 768}, {1280, 720}, {1024, 768}, {800, 600}}, {0, 0, 1366, 768},
     {"1280x720 (windowed)", "1280x768"}, {1280, 768}, {1280, 768}},
    // A panel along the top: a 768-line window no longer fits.
    {"1366x768 under a panel", {{1366, 768}, {1280, 720}}, {0, 28, 1366, 740}, {"1280x720 (windowed)"},
     {1280, 740}, {1280, 740}},
    // Panels leaving less than 720 lines: the smallest interface, scaled down.
    {"1366x768 under two panels", {{1366, 768}, {1280, 720}}, {0, 34, 1366, 700}, {}, {1166, 700}, {1280, 768}},
    {"1280x800", {{1280, 800}, {1280, 720}, {1024, 768}}, {0, 0, 1280, 800}, {"1280x720 (windowed)", "1280x768"},
     {1280, 800}, {1280, 800}},
    {"1600x900", {{1600, 900}, {1366, 768}, {1280, 720}}, {0, 0, 1600, 900}, {"1280x720 (windowed)", "1280x768"},
     {1280, 900}, {1280, 900}},
    {"1600x900 over a panel", {{1600, 900}, {1366, 768}, {1280, 720}}, {0, 0, 1600, 868},
     {"1280x720 (windowed)", "1280x768"}, {1280, 868}, {1280, 868}},
    {"1440x900", {{1440, 900}, {1280, 800}, {1024, 768}}, {0, 0, 1440, 900}, {"1280x720 (windowed)", "1280x768"},
     {1280, 900}, {1280, 900}},
    {"1680x1050", {{1680, 1050}, {1600, 900}, {1280, 1024}}, {0, 0, 1680, 1050},
     {"1280x720 (windowed)", "1280x768", "1280x960"}, {1280, 960}, {1280, 960}},
    {"1280x1024", {{1280, 1024}, {1280, 960}, {1024, 768}}, {0, 0, 1280, 1024},
     {"1280x720 (windowed)", "1280x768", "1280x960"}, {1280, 960}, {1280, 960}},
    {"1920x1080", {{1920, 1080}, {1600, 900}, {1280, 720}}, {0, 0, 1920, 1080},
     {"1280x720 (windowed)", "1280x768", "1280x960"}, {1280, 960}, {1280, 960}},
    {"2560x1440", {{2560, 1440}, {1920, 1080}}, {0, 0, 2560, 1440},
     {"1280x720 (windowed)", "1280x768", "1280x960", "1920x1440"}, {1280, 960}, {1280, 960}},
    {"3840x2160", {{3840, 2160}, {2560, 1440}}, {0, 0, 3840, 2160},
     {"1280x720 (windowed)", "1280x768", "1280x960", "1920x1440", "2560x1920"}, {1280, 960}, {1280, 960}},
    // Narrower than every window offered: none would open as written.
    {"1024x768", {{1024, 768}, {800, 600}}, {0, 0, 1024, 768}, {}, {1024, 614}, {1280, 768}},
};

class ResolutionChoice : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kallendra_resolution_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::create_directories(dir);
        path = (dir / "Settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

TEST_F(ResolutionChoice, EverySizeOfferedIsWrittenAndReadBackOnItsDisplay)
{
    for (const Display &d : kDisplays) {
        SCOPED_TRACE(d.name);
        fs::remove(path);
        // The game as it starts there without a settings file.
        const shell::StartupSettings now = shell::ReadStartupSettings(path, d.modes, "/docs", d.usable);
        std::vector<std::string> texts;
        for (const shell::ResolutionItem &item :
             shell::ListResolutionItems(d.modes, now.windowWidth, now.windowHeight, d.usable)) {
            texts.push_back(item.text);
            SCOPED_TRACE(item.text);
            int w = 0, h = 0;
            ASSERT_EQ(std::sscanf(item.text.c_str(), "%dx%d", &w, &h), 2);
            shell::StartupSettings chosen = now;
            shell::ApplyResolutionChoice(item.number, chosen);
            EXPECT_EQ(chosen.windowWidth, w);
            EXPECT_EQ(chosen.windowHeight, h);
            EXPECT_EQ(chosen.guiWidth, 1280);
            EXPECT_EQ(chosen.guiHeight, std::min(h, 960));
            ASSERT_TRUE(shell::WriteNewSettingsTxt(path, chosen));
            const shell::StartupSettings next = shell::ReadStartupSettings(path, d.modes, "/docs", d.usable);
            EXPECT_EQ(next.windowWidth, chosen.windowWidth);
            EXPECT_EQ(next.windowHeight, chosen.windowHeight);
            EXPECT_EQ(next.guiWidth, chosen.guiWidth);
            EXPECT_EQ(next.guiHeight, chosen.guiHeight);
            EXPECT_TRUE(next.notTaken.empty()) << next.notTaken.front();
        }
        EXPECT_EQ(texts, d.offered);
    }
}

// A display of 721 to 959 lines gives the window and the interface the
// height its usable area has room for, one interface line to a window line;
// a taller one the default 1280 x 960. Each window lies within the area.
TEST_F(ResolutionChoice, WithoutAFileTheGameStartsAsTallAsTheDisplayHasRoomFor)
{
    for (const Display &d : kDisplays) {
        SCOPED_TRACE(d.name);
        fs::remove(path);
        const shell::StartupSettings s = shell::ReadStartupSettings(path, d.modes, "/docs", d.usable);
        EXPECT_EQ((Size{s.windowWidth, s.windowHeight}), d.window) << s.windowWidth << "x" << s.windowHeight;
        EXPECT_EQ((Size{s.guiWidth, s.guiHeight}), d.gui) << s.guiWidth << "x" << s.guiHeight;
        EXPECT_LE(s.windowWidth, d.usable.w);
        EXPECT_LE(s.windowHeight, d.usable.h);
        EXPECT_TRUE(s.notTaken.empty());
        // Only a window as tall as the area gives lines to a frame (the
        // smallest interface's height at the least).
        const bool asTallAsTheArea = s.windowHeight == d.usable.h && s.windowHeight == s.guiHeight &&
                                     s.windowHeight < 960;
        EXPECT_EQ(s.leastHeightForFrame, asTallAsTheArea ? 720 : 0);
    }
}

}  // namespace
