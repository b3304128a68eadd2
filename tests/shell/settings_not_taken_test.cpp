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
    int shell::StartupSettings::*size;  // the size it sets, or null for the colour
};

const Junk kJunk[] = {
    {"guiw=abc", "guiw=abc", "not a whole number", &shell::StartupSettings::guiWidth},
    {"GUIH=nan", "guih=nan", "not a whole number", &shell::StartupSettings::guiHeight},
    {"windoww=-1280", "windoww=-1280", "outside ", &shell::StartupSettings::windowWidth},
    {"windowh=99999999999999999999", "windowh=99999999999999999999", "outside ",
     &shell::StartupSettings::windowHeight},
    {"windowh=-99999999999999999999", "windowh=-99999999999999999999", "outside ",
     &shell::StartupSettings::windowHeight},
    {"windoww=1e9", "windoww=1e9", "not a whole number", &shell::StartupSettings::windowWidth},
    {"guiw=", "guiw=", "not a whole number", &shell::StartupSettings::guiWidth},
    {"defaultBackgroundColour=green", "defaultBackgroundColour=green", "no colour of the form #RRGGBB", nullptr},
};
}  // namespace

TEST_F(SettingsNotTaken, EachSettingNotTakenIsNamedWithWhatIsUsedInstead)
{
    for (const Junk &j : kJunk) {
        SCOPED_TRACE(j.line);
        const shell::StartupSettings s = Read(std::string(j.line) + "\r\nopengl=1\r\n");
        ASSERT_EQ(s.notTaken.size(), 1u);
        const std::string used = j.size ? std::to_string(s.*j.size) : s.defaultBackgroundColour;
        const std::string &note = s.notTaken[0];
        const std::string head = path_ + ": the setting \"" + j.written + "\" was not taken (" + j.why;
        const std::string tail = "); " + used + " is used instead.";
        EXPECT_EQ(note.rfind(head, 0), 0u) << note;
        ASSERT_GE(note.size(), tail.size()) << note;
        EXPECT_EQ(note.substr(note.size() - tail.size()), tail) << note;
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
