// A setting the file gives and start-up does not take is named, with what is
// used instead; a file that is fine, or missing, says nothing.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
class SettingsNotTaken : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() /
               ("kallendra_settings_not_taken_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "Settings.txt").string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    shell::StartupSettings Read(const std::string &text)
    {
        {
            std::ofstream out(path_, std::ios::binary);
            out << text;
        }
        return shell::ReadStartupSettings(path_, {}, "/docs");
    }
    fs::path dir_;
    std::string path_;
};

struct Junk {
    const char *line;     // the setting as the file gives it
    const char *written;  // "key=value" as the note shows it
    const char *why;
    int shell::StartupSettings::*size;  // the size it sets, or null
    const char *used;                   // what is used, where no size says it (null: the colour)
};

const Junk kJunk[] = {
    {"guiw=abc", "guiw=abc", "not a number", &shell::StartupSettings::guiWidth, nullptr},
    {"GUIH=nan", "guih=nan", "not a number", &shell::StartupSettings::guiHeight, nullptr},
    {"windoww=-1280", "windoww=-1280", "outside 1280 to 16384", &shell::StartupSettings::windowWidth, nullptr},
    {"windowh=99999999999999999999", "windowh=99999999999999999999", "outside 720 to 16384",
     &shell::StartupSettings::windowHeight, nullptr},
    {"windowh=-99999999999999999999", "windowh=-99999999999999999999", "outside ",
     &shell::StartupSettings::windowHeight, nullptr},
    {"windoww=1e9", "windoww=1e9", "outside ", &shell::StartupSettings::windowWidth, nullptr},
    {"guiw=", "guiw=", "not a number", &shell::StartupSettings::guiWidth, nullptr},
    {"guiw=5000", "guiw=5000", "outside 1280 to 4096", &shell::StartupSettings::guiWidth, nullptr},
    {"defaultBackgroundColour=green", "defaultBackgroundColour=green", "no colour of the form #RRGGBB", nullptr,
     nullptr},
    // The drawing driver's switches, 0 or 1.
    {"directx9=yes", "directx9=yes", "not a number", nullptr, "0"},
    {"OPENGL=on", "opengl=on", "not a number", nullptr, "0"},
    {"directx7=2", "directx7=2", "outside 0 to 1", nullptr, "1"},
    {"directx9=-1", "directx9=-1", "outside 0 to 1", nullptr, "0"},
};
}  // namespace

TEST_F(SettingsNotTaken, EachSettingNotTakenIsNamedWithWhatIsUsedInstead)
{
    for (const Junk &j : kJunk) {
        SCOPED_TRACE(j.line);
        const bool driver = j.size == nullptr && j.used != nullptr;
        const shell::StartupSettings s = Read(std::string(j.line) + (driver ? "\r\n" : "\r\nopengl=1\r\n"));
        ASSERT_EQ(s.notTaken.size(), 1u);
        const std::string used = j.size ? std::to_string(s.*j.size) : j.used ? j.used : s.defaultBackgroundColour;
        const std::string &note = s.notTaken[0];
        const std::string head = path_ + ": the setting \"" + j.written + "\" was not taken (" + j.why;
        const std::string tail = "); " + used + " is used instead.";
        EXPECT_EQ(note.rfind(head, 0), 0u) << note;
        ASSERT_GE(note.size(), tail.size()) << note;
        EXPECT_EQ(note.substr(note.size() - tail.size()), tail) << note;
    }
}

// A display whose tallest mode is 601 to 959 lines sets the interface's
// height unless the file asks for a shorter one: the note names that height,
// never the clamped figure the file alone would give.
TEST_F(SettingsNotTaken, TheInterfaceHeightANoteNamesIsTheOneUsed)
{
    struct Case {
        const char *line;  // what the file says of the height ("" for nothing)
        int tallest;       // the display's tallest mode
        int used;
        const char *why;   // the note's reason, null for no note
    };
    const Case cases[] = {
        {"GUIH=99999", 768, 768, "outside 720 to 4096, and the display's tallest mode is 768 lines high"},
        {"GUIH=99999", 1080, 4096, "outside 720 to 4096"},
        {"GUIH=960", 768, 768, "the display's tallest mode is 768 lines high"},
        {"GUIH=tall", 900, 900, "not a number, and the display's tallest mode is 900 lines high"},
        {"GUIH=768", 768, 768, nullptr},
        {"GUIH=720", 768, 720, nullptr},
        {"GUIH=785", 900, 785, nullptr},
        {"GUIH=600", 768, 768, "outside 720 to 4096, and the display's tallest mode is 768 lines high"},
        {"GUIH=960", 1080, 960, nullptr},
        {"", 768, 768, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.line) + " on a display " + std::to_string(c.tallest) + " high");
        {
            std::ofstream out(path_, std::ios::binary);
            out << "opengl=1\r\n" << c.line << "\r\n";
        }
        const shell::StartupSettings s = shell::ReadStartupSettings(path_, {{1280, 600}, {1280, c.tallest}}, "/docs");
        EXPECT_EQ(s.guiHeight, c.used);
        if (!c.why) {
            EXPECT_TRUE(s.notTaken.empty()) << s.notTaken.front();
            continue;
        }
        ASSERT_EQ(s.notTaken.size(), 1u);
        const std::string written = "guih" + std::string(c.line).substr(4);
        EXPECT_EQ(s.notTaken[0], path_ + ": the setting \"" + written + "\" was not taken (" + c.why + "); " +
                                     std::to_string(c.used) + " is used instead.");
    }
}

TEST_F(SettingsNotTaken, SeveralAtOnceAreNamedInTheOrderStartUpReadsThem)
{
    const shell::StartupSettings s = Read("windowh=tall\r\nguiw=-5\r\ndefaultBackgroundColour=#12345\r\n");
    ASSERT_EQ(s.notTaken.size(), 3u);
    EXPECT_NE(s.notTaken[0].find("\"defaultBackgroundColour=#12345\""), std::string::npos) << s.notTaken[0];
    EXPECT_NE(s.notTaken[1].find("\"guiw=-5\""), std::string::npos) << s.notTaken[1];
    EXPECT_NE(s.notTaken[2].find("\"windowh=tall\""), std::string::npos) << s.notTaken[2];
}

TEST_F(SettingsNotTaken, AFileOfGoodOrMissingSettingsSaysNothing)
{
    EXPECT_TRUE(Read("opengl=1\r\nGUIH=960\r\nGUIW=1280\r\nWINDOWH=960\r\nWINDOWW=1280\r\nsavelocation=/s/\r\n"
                     "defaultBackgroundColour=#00ff00\r\n")
                    .notTaken.empty());
    EXPECT_TRUE(Read("opengl=1\r\n").notTaken.empty());
    EXPECT_TRUE(Read("").notTaken.empty());
    fs::remove(path_);
    EXPECT_TRUE(shell::ReadStartupSettings(path_, {}, "/docs").notTaken.empty());
}

// The file is read once and no further than a settings file can reach: a
// file of millions of lines starts as fast as a short one, uses what its
// first lines say and is named with the bound.
TEST_F(SettingsNotTaken, AFileLongerThanAnySettingsFileIsReadOnlyToTheBound)
{
    std::string text = "guiw=1600\r\nwindoww=1920\r\n";
    text.append(size_t{2} << 20, '\n');
    text += "guih=1200\r\n";
    const shell::StartupSettings s = Read(text);
    EXPECT_EQ(s.guiWidth, 1600);
    EXPECT_EQ(s.windowWidth, 1920);
    EXPECT_EQ(s.guiHeight, 720);  // past the bound: as if left out
    ASSERT_EQ(s.notTaken.size(), 1u);
    EXPECT_EQ(s.notTaken[0], path_ + ": the file is larger than 64 KB, more than any settings file; only its "
                                     "first 64 KB were read.");
}

// A save location that is no folder, or one that cannot be made, is named
// with the folder used instead; one that can be made is made, with its
// Settings and Save folders, and says nothing.
TEST_F(SettingsNotTaken, ASaveLocationThatIsNoFolderIsNamedAndTheDefaultUsed)
{
    const std::string docs = (dir_ / "docs").string();
    const std::string file = (dir_ / "a file").string();
    {
        std::ofstream out(file);
        out << "not a folder";
    }
    struct Case {
        std::string location, why;
    };
    const Case cases[] = {
        {file, "it is not a folder"},
        {file + "/", "it is not a folder"},
        {file + "/below", "no folder there, and none could be made"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        shell::StartupSettings s = Read("savelocation=" + c.location + "\r\n");
        shell::SettleSaveLocation(s, path_, docs);
        EXPECT_EQ(s.savelocation, docs + "/Kallendra/");
        ASSERT_EQ(s.notTaken.size(), 1u);
        EXPECT_EQ(s.notTaken[0], path_ + ": the setting \"savelocation=" + c.location + "\" was not taken (" + c.why +
                                     "); " + docs + "/Kallendra/ is used instead.");
        EXPECT_TRUE(fs::is_directory(docs + "/Kallendra/Save"));
        EXPECT_TRUE(fs::is_directory(docs + "/Kallendra/Settings"));
    }
    const std::string made = (dir_ / "new" / "saves").string();
    shell::StartupSettings s = Read("savelocation=" + made + "\r\n");
    shell::SettleSaveLocation(s, path_, docs);
    EXPECT_EQ(s.savelocation, made + "/");
    EXPECT_TRUE(s.notTaken.empty());
    EXPECT_TRUE(fs::is_directory(made + "/Save"));
    EXPECT_TRUE(fs::is_directory(made + "/Settings"));
}
