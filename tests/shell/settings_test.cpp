#include "common/text.h"
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("kallendra_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "Settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const std::string &text)
    {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    shell::StartupSettings Read(const std::vector<platform::DisplayMode> &modes = {})
    {
        return shell::ReadStartupSettings(path, modes, "/docs");
    }
    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(SettingsFile, MissingFileGivesDefaults)
{
    const auto s = Read();
    EXPECT_EQ(s.guiWidth, 1280);
    EXPECT_EQ(s.guiHeight, 960);
    EXPECT_EQ(s.windowWidth, 1280);
    EXPECT_EQ(s.windowHeight, 960);
    EXPECT_TRUE(s.opengl);
    EXPECT_EQ(s.savelocation, "/docs/Kallendra/");
    EXPECT_EQ(s.defaultBackgroundColour, "#31009B");
}

TEST_F(SettingsFile, KeysMatchWithoutCaseAndValuesKeepTheirCase)
{
    Write("GUIW=1600\r\nguih=1200\r\nWindowW=1920\r\nwindowh=1440\r\nSaveLocation= /Home/Me/My Games \r\n"
          "defaultbackgroundcolour=#00ff00\r\n");
    const auto s = Read();
    EXPECT_EQ(s.guiWidth, 1600);
    EXPECT_EQ(s.guiHeight, 1200);
    EXPECT_EQ(s.windowWidth, 1920);
    EXPECT_EQ(s.windowHeight, 1440);
    // Linux paths are case-sensitive: the location keeps its case.
    EXPECT_EQ(s.savelocation, "/Home/Me/My Games/");
    EXPECT_EQ(s.defaultBackgroundColour, "#00FF00");
    EXPECT_EQ(shell::LoadVariable(path, "SAVELOCATION"), " /Home/Me/My Games ");
}

TEST_F(SettingsFile, SizesAreClampedToTheirRangeAndAMissingKeyGivesItsLeast)
{
    // Interface 1280-4096 x 720-4096, window 1280-16384 x 720-16384: a
    // number is read in decimal (its whole part taken) and clamped, junk
    // reads as 0 and so as the least, and so does a key left out.
    struct Case {
        std::string text;
        int guiW, guiH, windowW, windowH;
    };
    const Case cases[] = {
        {"guiwidth=2000\r\nwindoww=wide\r\n", 1280, 720, 1280, 720},  // "dth=2000" is no number
        {"opengl=1\r\n", 1280, 720, 1280, 720},                        // every size key missing
        {"guiw=600\r\nguih=480\r\nwindoww=600\r\nwindowh=480\r\n", 1280, 720, 1280, 720},
        {"guiw=1280\r\nguih=719\r\nwindoww=1279\r\nwindowh=720\r\n", 1280, 720, 1280, 720},
        {"guiw=4097\r\nguih=4096\r\nwindoww=16385\r\nwindowh=-960\r\n", 4096, 4096, 16384, 720},
        // An interface larger than its window is taken as it stands (it is
        // drawn shrunk into the window).
        {"GUIW=4096\r\nGUIH=4096\r\n", 4096, 4096, 1280, 720},
        {"guiw=1920\r\nguih=1440\r\nwindoww=1280\r\nwindowh=960\r\n", 1920, 1440, 1280, 960},
        {"guiw=1600\r\nguih=1200\r\nwindoww=1280\r\nwindowh=960\r\n", 1600, 1200, 1280, 960},
        {"guiw=1280.5\r\nguih=1e3\r\nwindoww= 1920 \r\nwindowh=1440x\r\n", 1280, 1000, 1920, 1440},
        {"guiw=1919.99\r\nguih=1e10\r\nwindoww=1e-3\r\nwindowh=959.5\r\n", 1919, 4096, 1280, 959},
        {"guiw=1280\r\nguih=768\r\nwindoww=1280\r\nwindowh=768\r\n", 1280, 768, 1280, 768},
        {"windowh=nan\r\nwindoww=-nan\r\nguiw=inf\r\nguih=-infinity\r\n", 4096, 720, 1280, 720},
        {"guiw=0x500\r\nguih=+960\r\nwindoww=9999999\r\nwindowh=00960\r\n", 1280, 960, 16384, 960},
    };
    for (const Case &c : cases) {
        Write(c.text);
        const auto s = Read();
        EXPECT_EQ(s.guiWidth, c.guiW) << c.text;
        EXPECT_EQ(s.guiHeight, c.guiH) << c.text;
        EXPECT_EQ(s.windowWidth, c.windowW) << c.text;
        EXPECT_EQ(s.windowHeight, c.windowH) << c.text;
    }
    // The reader itself still clamps as asked.
    Write("windoww=wide\r\n");
    EXPECT_EQ(shell::LoadVariableFloat(path, "windoww", 600, 99999), 600);
    EXPECT_EQ(shell::LoadVariableFloat(path + ".none", "windoww", 600, 99999), 0);
}

TEST_F(SettingsFile, TextValuesFallBackToTheirDefaults)
{
    const struct {
        const char *colour;
        const char *expected;
    } colours[] = {{"#00ff00", "#00FF00"}, {"00ff00", "#31009B"}, {"#00ff0", "#31009B"}, {"#00gg00", "#31009B"},
                   {" #abcdef ", "#ABCDEF"}};
    for (const auto &c : colours)
        EXPECT_EQ(shell::NormaliseBackgroundColour(c.colour), c.expected) << c.colour;
    EXPECT_EQ(shell::NormaliseSaveLocation("", "/docs"), "/docs/Kallendra/");
    EXPECT_EQ(shell::NormaliseSaveLocation("c", "/docs"), "/docs/Kallendra/");
    EXPECT_EQ(shell::NormaliseSaveLocation("c:\\games", "/docs"), "c:\\games/");
    EXPECT_EQ(shell::NormaliseSaveLocation("/Saves/", "/docs"), "/Saves/");
}

TEST_F(SettingsFile, DriverIsOpenGlUnlessDirectXAloneIsAskedFor)
{
    const struct {
        const char *text;
        bool opengl;
    } cases[] = {{"", true},
                 {"directx9=1\r\n", false},
                 {"directx7=1\r\n", false},
                 {"opengl=1\r\ndirectx9=1\r\n", true},
                 {"directx9=0\r\n", true}};
    for (const auto &c : cases) {
        Write(c.text);
        EXPECT_EQ(Read().opengl, c.opengl) << c.text;
    }
}

TEST_F(SettingsFile, TallestDisplayModeBetween601And959SetsTheInterfaceHeight)
{
    // A window that fits the display keeps its size; the interface takes the
    // display's height.
    Write("guih=960\r\nguiw=1280\r\nwindoww=1280\r\nwindowh=720\r\n");
    EXPECT_EQ(Read({{1024, 768}, {1600, 900}}).guiHeight, 900);
    EXPECT_EQ(Read({{1920, 1080}}).guiHeight, 960);
    EXPECT_EQ(Read({}).guiHeight, 960);
    const auto tall = Read({{1024, 768}, {1600, 900}});
    EXPECT_EQ(tall.windowWidth, 1280);
    EXPECT_EQ(tall.windowHeight, 720);
}

TEST_F(SettingsFile, WriterWritesSevenCrLfLinesThatReadBack)
{
    shell::StartupSettings s;
    s.guiWidth = 1280;
    s.guiHeight = 768;
    s.windowWidth = 1280;
    s.windowHeight = 768;
    s.savelocation = "/Home/Me/Saves/";
    s.defaultBackgroundColour = "#123ABC";
    ASSERT_TRUE(shell::WriteNewSettingsTxt(path, s));
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, "opengl=1\r\nGUIH=768\r\nGUIW=1280\r\nWINDOWH=768\r\nWINDOWW=1280\r\n"
                       "savelocation=/Home/Me/Saves/\r\ndefaultBackgroundColour=#123ABC\r\n");
    const auto back = Read();
    EXPECT_EQ(back.guiHeight, 768);
    EXPECT_EQ(back.windowWidth, 1280);
    EXPECT_EQ(back.savelocation, "/Home/Me/Saves/");
    EXPECT_EQ(back.defaultBackgroundColour, "#123ABC");
    EXPECT_TRUE(back.opengl);
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    Write("guiw=1600\r\n");
    shell::StartupSettings s;
    EXPECT_FALSE(shell::WriteNewSettingsTxt((dir / "missing" / "Settings.txt").string(), s));
    fs::create_directories(dir / "blocked.new");  // the temporary name is taken by a folder
    EXPECT_FALSE(shell::WriteNewSettingsTxt((dir / "blocked").string(), s));
    EXPECT_EQ(Read().guiWidth, 1600);
}

TEST(Resolution, ItemsFollowTheModesInTheirOrder)
{
    const std::vector<platform::DisplayMode> modes = {
        {800, 600}, {1280, 720}, {1280, 800}, {1280, 1024}, {1920, 1440}, {2560, 1920}};
    const auto items = shell::ListResolutionItems(modes, 1280, 960);
    std::vector<std::string> texts;
    std::vector<int> numbers;
    for (const auto &i : items) {
        texts.push_back(i.text);
        numbers.push_back(i.number);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1280x720 (windowed)", "1280x768", "1280x960", "1920x1440",
                                               "2560x1920"}));
    EXPECT_EQ(numbers, (std::vector<int>{4, 0, 1, 2, 3}));
    for (const auto &i : items) EXPECT_EQ(i.selected, i.number == 1) << i.text;
    // A tall mode listed first offers its items in the order of the checks.
    const auto tallFirst = shell::ListResolutionItems({{2560, 1920}, {1280, 720}}, 1280, 720);
    ASSERT_EQ(tallFirst.size(), 5u);
    EXPECT_EQ(tallFirst[0].number, 4);
    EXPECT_TRUE(tallFirst[0].selected);
    EXPECT_TRUE(shell::ListResolutionItems({{1024, 719}, {800, 600}}, 1280, 960).empty());
}

TEST(Resolution, ChoicesSetWindowAndInterface)
{
    const struct {
        int item;
        int winW, winH, guiW, guiH;
    } cases[] = {{0, 1280, 768, 1280, 768},   {1, 1280, 960, 1280, 960},  {2, 1920, 1440, 1280, 960},
                 {3, 2560, 1920, 1280, 960},  {4, 1280, 720, 1280, 720}};
    for (const auto &c : cases) {
        shell::StartupSettings s;
        s.windowWidth = 1000;
        s.windowHeight = 700;
        s.guiWidth = 900;
        s.guiHeight = 650;
        shell::ApplyResolutionChoice(c.item, s);
        EXPECT_EQ(s.windowWidth, c.winW) << c.item;
        EXPECT_EQ(s.windowHeight, c.winH) << c.item;
        EXPECT_EQ(s.guiWidth, c.guiW) << c.item;
        EXPECT_EQ(s.guiHeight, c.guiH) << c.item;
    }
}

TEST(Resolution, ModeListKeepsDistinctTallModesByWidth)
{
    const auto list = shell::BuildGfxModeList({{1920, 1080}, {800, 600}, {1024, 500}, {1920, 1080}, {1280, 1024}});
    EXPECT_EQ(list, (std::vector<platform::DisplayMode>{{800, 600}, {1280, 1024}, {1920, 1080}}));
    EXPECT_EQ(shell::BuildGfxModeList({{640, 480}, {320, 240}}).size(), 2u);
}

TEST(HexToInt, ReadsHexadecimalWithOrWithoutTheMarker)
{
    EXPECT_EQ(shell::HexToInt("9B"), 155);
    EXPECT_EQ(shell::HexToInt("$ff"), 255);
    EXPECT_EQ(shell::HexToInt("31009B"), 0x31009B);
    EXPECT_EQ(shell::HexToInt("zz"), 0);
    EXPECT_EQ(shell::HexToInt(""), 0);
}

TEST_F(SettingsFile, AWindowLargerThanTheDisplayBecomesTheLargestOfferedSizeThatFits)
{
    struct Case {
        std::string text;
        platform::DisplayArea usable;
        int windowW, windowH, guiW, guiH;
    };
    const Case cases[] = {
        {"windoww=16384\r\nwindowh=16384\r\n", {0, 0, 2560, 1440}, 1920, 1440, 1280, 960},
        {"windoww=2560\r\nwindowh=1440\r\n", {0, 0, 2560, 1440}, 2560, 1440, 1280, 960},  // fits: kept
        {"windoww=3000\r\nwindowh=1000\r\n", {0, 0, 2560, 1440}, 1920, 1440, 1280, 960},  // too wide only
        {"windoww=2560\r\nwindowh=1920\r\n", {0, 0, 3840, 2100}, 2560, 1920, 1280, 960},
        {"", {0, 0, 1920, 1050}, 1280, 960, 1280, 960},                                     // a desktop panel
        {"", {0, 27, 1366, 741}, 1280, 720, 1280, 720},   // a laptop less its panel
        {"", {0, 0, 1280, 800}, 1280, 768, 1280, 768},
        {"", {0, 0, 1024, 600}, 1000, 600, 1280, 768},     // smaller than every offered size: scaled
        {"windoww=16384\r\nwindowh=16384\r\n", {}, 16384, 16384, 1280, 960},  // no display known
    };
    for (const Case &c : cases) {
        // The interface as the program writes it, and "" the window of a
        // file without sizes (1280 x 960).
        Write("guiw=1280\r\nguih=960\r\n" + (c.text.empty() ? "windoww=1280\r\nwindowh=960\r\n" : c.text));
        const auto s = shell::ReadStartupSettings(path, {}, "/docs", c.usable);
        EXPECT_EQ(s.windowWidth, c.windowW) << c.text << " on " << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(s.windowHeight, c.windowH) << c.text << " on " << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(s.guiWidth, c.guiW) << c.text << " on " << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(s.guiHeight, c.guiH) << c.text << " on " << c.usable.w << "x" << c.usable.h;
        EXPECT_LE(s.windowWidth, c.usable.Known() ? c.usable.w : 16384);
        EXPECT_LE(s.windowHeight, c.usable.Known() ? c.usable.h : 16384);
    }
    // Without an area of its own, the display modes measure it.
    Write("windoww=2560\r\nwindowh=1920\r\n");
    const auto s = Read({{1920, 1080}, {2560, 1440}});
    EXPECT_EQ(s.windowWidth, 1920);
    EXPECT_EQ(s.windowHeight, 1440);
}

// On a display of 721 to 959 lines the display sets the interface's height
// unless the file asks for a valid shorter one; where it sets it and cannot
// hold the window the file asks for, window and interface take the height
// the usable area has room for.
TEST_F(SettingsFile, AFileOnADisplayOfFewerThan960LinesKeepsAShorterInterfaceElseTakesTheRoom)
{
    struct Case {
        const char *text;
        platform::DisplayArea usable;
        int windowW, windowH, guiW, guiH;
        int least;  // leastHeightForFrame
    };
    const std::vector<platform::DisplayMode> modes = {{1600, 900}, {1366, 768}, {1280, 720}};
    const Case cases[] = {
        // As the resolution dialog writes 1280x960, and the same file from a larger display.
        {"GUIH=960\r\nGUIW=1280\r\nWINDOWH=960\r\nWINDOWW=1280\r\n", {0, 0, 1600, 900}, 1280, 900, 1280, 900, 720},
        {"GUIH=960\r\nGUIW=1280\r\nWINDOWH=1440\r\nWINDOWW=1920\r\n", {0, 0, 1600, 900}, 1280, 900, 1280, 900, 720},
        {"GUIH=960\r\nGUIW=1280\r\nWINDOWH=960\r\nWINDOWW=1280\r\n", {0, 0, 1600, 868}, 1280, 868, 1280, 868, 720},
        // The interface key left out: the display sets it.
        {"WINDOWH=960\r\nWINDOWW=1280\r\n", {0, 0, 1600, 900}, 1280, 900, 1280, 900, 720},
        // The dialog's shorter sizes and a shorter interface written by hand are kept.
        {"GUIH=768\r\nGUIW=1280\r\nWINDOWH=768\r\nWINDOWW=1280\r\n", {0, 0, 1600, 900}, 1280, 768, 1280, 768, 0},
        {"GUIH=720\r\nGUIW=1280\r\nWINDOWH=720\r\nWINDOWW=1280\r\n", {0, 0, 1600, 900}, 1280, 720, 1280, 720, 0},
        {"GUIH=850\r\nGUIW=1280\r\nWINDOWH=850\r\nWINDOWW=1280\r\n", {0, 0, 1600, 900}, 1280, 850, 1280, 850, 0},
        // ... with a window too large for the display: the largest offered size that fits.
        {"GUIH=850\r\nGUIW=1280\r\nWINDOWH=960\r\nWINDOWW=1280\r\n", {0, 0, 1600, 900}, 1280, 768, 1280, 768, 0},
        // A window the display holds keeps its size; the display sets the interface.
        {"GUIH=960\r\nGUIW=1280\r\n", {0, 0, 1600, 900}, 1280, 720, 1280, 900, 0},
        // An area under 720 lines: the smallest interface scaled down into it.
        {"GUIH=960\r\nGUIW=1280\r\nWINDOWH=960\r\nWINDOWW=1280\r\n", {0, 0, 1600, 700}, 1166, 700, 1280, 768, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " on " + std::to_string(c.usable.w) + "x" + std::to_string(c.usable.h));
        Write(c.text);
        const auto s = shell::ReadStartupSettings(path, modes, "/docs", c.usable);
        EXPECT_EQ(s.windowWidth, c.windowW);
        EXPECT_EQ(s.windowHeight, c.windowH);
        EXPECT_EQ(s.guiWidth, c.guiW);
        EXPECT_EQ(s.guiHeight, c.guiH);
        EXPECT_EQ(s.leastHeightForFrame, c.least);
    }
    // The note names the height the room gives.
    Write("GUIH=960\r\nWINDOWH=960\r\n");
    const auto s = shell::ReadStartupSettings(path, modes, "/docs", {0, 0, 1600, 868});
    ASSERT_EQ(s.notTaken.size(), 1u);
    EXPECT_EQ(s.notTaken[0], path + ": the setting \"guih=960\" was not taken (the display has room for a window 868 "
                                    "lines high); 868 is used instead.");
}

TEST(WindowPlace, AWindowAsTallAsTheAreaGivesItsFrameLinesDownToTheLeast)
{
    struct Case {
        int areaH, h;
        platform::WindowBorders borders;
        int least, used;
    };
    const Case cases[] = {
        {900, 900, {}, 720, 900},               // no frame
        {900, 900, {30, 0, 0, 0}, 720, 870},    // a title bar
        {868, 868, {28, 4, 4, 4}, 720, 836},    // a frame all round
        {900, 768, {30, 0, 0, 0}, 720, 768},    // fits with its frame
        {740, 740, {30, 0, 0, 0}, 720, 720},    // not below the least
        {700, 700, {30, 0, 0, 0}, 720, 700},    // nor above the height asked
        {900, 900, {30, 0, 0, 0}, 0, 870},
    };
    for (const Case &c : cases) {
        const platform::DisplayArea area{0, 0, 1600, c.areaH};
        EXPECT_EQ(platform::HeightWithFrameInArea(area, c.h, c.borders, c.least), c.used)
            << c.h << " with a frame of " << c.borders.top << "+" << c.borders.bottom << " in " << c.areaH;
    }
}

TEST(WindowPlace, CentredWithItsFrameAndNeverAboveTheArea)
{
    struct Case {
        platform::DisplayArea area;
        int w, h;
        platform::WindowBorders borders;
        int x, y;
    };
    const Case cases[] = {
        {{0, 0, 1600, 1200}, 1280, 960, {}, 160, 120},
        {{0, 0, 1600, 1200}, 1280, 960, {30, 2, 2, 2}, 160, 134},
        {{0, 27, 1366, 741}, 1280, 720, {0, 0, 0, 0}, 43, 37},
        {{0, 27, 1366, 741}, 1280, 720, {30, 0, 0, 0}, 43, 57},   // the title bar below the panel
        {{100, 50, 800, 600}, 1280, 960, {20, 0, 0, 0}, 100, 70},  // too large: top-left on screen
    };
    for (const Case &c : cases) {
        int x = -1, y = -1;
        platform::PlaceWindowInArea(c.area, c.w, c.h, c.borders, x, y);
        EXPECT_EQ(x, c.x) << c.w << "x" << c.h << " in " << c.area.w << "x" << c.area.h;
        EXPECT_EQ(y, c.y) << c.w << "x" << c.h << " in " << c.area.w << "x" << c.area.h;
        EXPECT_GE(y - c.borders.top, c.area.y);
        EXPECT_GE(x - c.borders.left, c.area.x);
    }
}
