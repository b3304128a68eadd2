/*
 * Runs the platform layer against the real system: the clock, the user's documents folder, the
 * program's own folder, opening web addresses and the Steam calls. Much of what it touches belongs
 * to the whole process: environment variables, the working folder, the spawner hook and the Steam
 * started flag. Tests that change one of these put it back or clear it before they end, so that
 * later tests don't inherit it.
 */
#include "common/paths.h"
#include "platform/core/clock.h"
#include "platform/core/folders.h"
#include "platform/core/steam.h"
#include "platform/core/web.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

TEST(Clock, RunsForwardAndSleeps)
{
    const int64_t start = platform::Millisecs();
    platform::Delay(15);
    // A negative delay has to return as well. The check below is only a lower bound, since a sleep
    // may overrun.
    platform::Delay(-5);
    EXPECT_GE(platform::Millisecs() - start, 15);
}

// Points HOME and XDG_CONFIG_HOME at a scratch folder for one test.
class DocumentsFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running side by side out of each other's folder; a
        // leftover with the same id is removed first.
        home_ = fs::temp_directory_path() / ("kallendra_home_" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_);
        // Both values must be saved before they are changed, or TearDown would restore the scratch
        // settings.
        Keep("HOME");
        Keep("XDG_CONFIG_HOME");
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        // A variable that was unset is removed again and not set to an empty string, which a
        // reader could take as a value.
        for (auto &[name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        fs::remove_all(home_);
    }
    void Keep(const std::string &name)
    {
        // getenv returns a pointer that a later setenv may invalidate, so the text is copied at
        // once.
        const char *v = std::getenv(name.c_str());
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    void UserDirs(const fs::path &configHome, const std::string &line)
    {
        fs::create_directories(configHome);
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // each call leaves just its own line, written out before the folder is looked up.
        std::ofstream(configHome / "user-dirs.dirs") << "# written by a test\n" << line << "\n";
    }
    fs::path home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DocumentsFolderTest, FallsBackToDocumentsInHomeAndCreatesIt)
{
    const std::string folder = platform::DocumentsFolder();
    EXPECT_EQ(folder, (home_ / "Documents").string());
    EXPECT_TRUE(DirectoryExists(folder));
}

TEST_F(DocumentsFolderTest, FollowsTheUserDirsFile)
{
    struct Case {
        std::string line;
        std::string expected;  // relative to home
    };
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers/Work\"", "Papers/Work"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"", "Documents"},     // switched off
        {"XDG_DOCUMENTS_DIR=\"relative/path\"", "Documents"},
        {"XDG_DESKTOP_DIR=\"$HOME/Desk\"", "Documents"},
    };
    for (const Case &c : cases) {
        UserDirs(home_ / ".config", c.line);
        EXPECT_EQ(platform::DocumentsFolder(), (home_ / c.expected).string()) << c.line;
        EXPECT_TRUE(DirectoryExists((home_ / c.expected).string())) << c.line;
    }
    // XDG_CONFIG_HOME takes the place of ~/.config.
    setenv("XDG_CONFIG_HOME", (home_ / "cfg").c_str(), 1);
    // An absolute path is taken as it stands, space included. The last file in .config would give
    // Documents, so this result can only come from cfg.
    UserDirs(home_ / "cfg", "XDG_DOCUMENTS_DIR=\"" + (home_ / "Docs Elsewhere").string() + "\"");
    EXPECT_EQ(platform::DocumentsFolder(), (home_ / "Docs Elsewhere").string());
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram)
{
    const std::string folder = platform::ExecutableFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(DirectoryExists(folder));
    const fs::path old = fs::current_path();
    EXPECT_TRUE(platform::UseExecutableFolderAsWorkingFolder());
    EXPECT_EQ(fs::current_path(), fs::path(folder));
    fs::current_path(old);
}

TEST(WebAddress, OnlyPlainWebAddressesReachTheBrowserAsOneArgument)
{
    std::vector<std::vector<std::string>> spawned;
    // Takes the place of starting a program: it records the argument list and reports success, so
    // no browser opens.
    platform::SetSpawnerForTests([&](const std::vector<std::string> &argv) {
        spawned.push_back(argv);
        return true;
    });
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/kallendra", true},
        {"http://example.org/?a=1&b=2", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/; rm -rf ~", false},
        {"https://example.org/$(reboot)", true},  // harmless: no shell ever sees it
        {"https://exa\nmple.org", false},
        {"--help", false},
    };
    for (const Case &c : cases) {
        spawned.clear();
        EXPECT_EQ(platform::OpenWebAddress(c.url), c.opens) << c.url;
        if (c.opens) {
            ASSERT_EQ(spawned.size(), 1u);
            EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.url}));
        } else {
            EXPECT_TRUE(spawned.empty()) << c.url;
        }
    }
    // The spawner refers to the local list above, so it must be dropped before the list goes out
    // of scope.
    platform::SetSpawnerForTests(nullptr);
}

TEST(Steam, IsAbsentAndTheGameRunsOn)
{
    platform::SteamSetStartedForTests(false);
    EXPECT_EQ(platform::SteamInit(), 0);
    EXPECT_FALSE(platform::SteamStarted());
    EXPECT_FALSE(platform::SteamRequestCurrentStats());
    EXPECT_FALSE(platform::SteamSetAchievement("ACH_WON_GAME"));
    EXPECT_TRUE(platform::SteamAchievements().empty());
}

TEST(Steam, RecordsAchievementsOnceWhenStarted)
{
    platform::SteamSetStartedForTests(true);
    EXPECT_GT(platform::SteamInit(), 0);
    EXPECT_TRUE(platform::SteamRequestCurrentStats());
    EXPECT_TRUE(platform::SteamSetAchievement("ACH_WON_GAME"));
    EXPECT_TRUE(platform::SteamSetAchievement("ACH_WON_FINAL"));
    // Setting it a second time succeeds but adds nothing; the list keeps the order of first
    // setting.
    EXPECT_TRUE(platform::SteamSetAchievement("ACH_WON_GAME"));
    EXPECT_EQ(platform::SteamAchievements(), (std::vector<std::string>{"ACH_WON_GAME", "ACH_WON_FINAL"}));
    platform::SteamShutdown();
    EXPECT_FALSE(platform::SteamStarted());
    platform::SteamSetStartedForTests(false);
}
}  // namespace
