#pragma once
// A played world for the save file's tests: the tiny scenario with fixed
// seeds, advanced headless, and a save folder of its own for each case.
#include <gtest/gtest.h>

#include "tests/career/save_edits.h"
#include "tests/support/message_frontend.h"

#include "career/clear_all.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "career/save/save_lines.h"
#include "common/builtin_files.h"
#include "common/frontend.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/text.h"
#include "season/calendar/headless_run.h"
#include "world/newgame/data_folder.h"
#include "world/records/game_state.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The first line where two files differ (readable where a whole file is not).
inline std::string FirstDifference(const std::string &a, const std::string &b)
{
    const auto la = SplitLines(a), lb = SplitLines(b);
    for (size_t i = 0; i < la.size() || i < lb.size(); ++i) {
        const std::string x = i < la.size() ? la[i] : "<end>", y = i < lb.size() ? lb[i] : "<end>";
        if (x != y)
            return "line " + std::to_string(i + 1) + ": '" + x + "' / '" + y + "'";
    }
    return a == b ? "" : "line ends differ";
}

// A save's bytes as a load takes them in: club histories are written in the
// order the game holds them and sorted by a load, so two files of one game
// may hold them in different orders (and so different check lines). Both
// are put in one order here, and the check line dropped.
inline std::string AsALoadReadsIt(const std::string &text)
{
    // The lines as the load splits them, views into the text: no line is
    // copied but the histories' (the save tests compare files of a hundred
    // thousand lines by the hundred).
    save::SaveLines lines;
    save::SplitSaveLines(text, lines);
    std::vector<std::string_view> out;
    std::vector<std::string> blocks;
    size_t at = std::string::npos;
    std::string block;
    bool inHistory = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with("SaveCheck\t"))
            continue;
        if (line == "NewTeamHistory") {
            inHistory = true;
            if (at == std::string::npos)
                at = out.size();
        }
        if (!inHistory) {
            out.push_back(line);
            continue;
        }
        if (!block.empty())
            block += '\n';
        block += line;
        if (line == "EndTeamHistory") {
            blocks.push_back(std::move(block));
            block.clear();
            inHistory = false;
        }
    }
    std::sort(blocks.begin(), blocks.end());
    if (at != std::string::npos)
        out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), blocks.begin(), blocks.end());
    std::string joined;
    joined.reserve(text.size() + 1);
    for (const std::string_view line : out) {
        joined += line;
        joined += '\n';
    }
    return joined;
}

// Whether two saves hold the same game as a load reads it.
inline ::testing::AssertionResult SameGame(const std::string &a, const std::string &b)
{
    const std::string x = AsALoadReadsIt(a), y = AsALoadReadsIt(b);
    if (x == y)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FirstDifference(x, y);
}

class SaveWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterGameBuiltinFiles();
        ResetToProgramStart();
        SetDataRoot("");
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        SeedRand(2024);
        SeedCRand(1);
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::temp_directory_path() /
                  ("kallendra_save_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                   std::to_string(getpid()));  // the whole program may run beside the single case
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Save");
        savelocation = folder_.string() + "/";
    }
    void TearDown() override
    {
        SetFrontend(nullptr);
        SetScenarioRoot("");
        ResetToProgramStart();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The tiny scenario (or another of the scenario folder) with the user's
    // coach at club 1.
    static void NewTinyGame(bool unemployed = false, const char *scenario = "tiny")
    {
        NewGameOptions o;
        o.gameName = "Tiny Career";
        o.scenario = scenario;
        o.clubId = 1;
        o.startUnemployed = unemployed;
        ASSERT_EQ(BeginNewGame(o), "");
        autoSave = 0;
    }

    static void Advance(long long days)
    {
        HeadlessRun run;
        ASSERT_TRUE(run.AdvanceDays(days));
    }

    std::string Path(const std::string &name) const { return (folder_ / name).string(); }

    // A save the writer refuses for a value or the world: its message, whether
    // it threw or returned (a build with assertions on throws as well).
    static std::string RefusedSave(const std::string &path)
    {
        std::string message;
        bool thrown = false;
        try {
            EXPECT_FALSE(SaveGameTo(path, true, &message));
        } catch (const save::ValueRefused &refused) {
            thrown = true;
            EXPECT_EQ(message, refused.what());
        }
#ifndef NDEBUG
        EXPECT_TRUE(thrown) << "a build with assertions on fails loudly";
#else
        EXPECT_FALSE(thrown);
#endif
        return message;
    }

    // The backup `backup` (bytes `good`) loaded, two days on, and saved over
    // `path`, a file the load refuses with `refusal`: the save is made, the
    // backup stays as it was, and the note the save returns says why.
    std::string SavedOverAFileThatWouldNotLoad(const std::string &path, const std::string &backup,
                                               const std::string &good, const std::string &refusal)
    {
        ResetToProgramStart();
        Load(backup);
        autoSave = 0;
        Advance(2);
        frontend_.messages.clear();
        std::string note;
        EXPECT_TRUE(SaveGameTo(path, true, &note)) << note;
        EXPECT_TRUE(SavedBytes(backup) == good) << "the file " << backup << " changed";
        const std::string why = refusal.substr(std::string("Could not load edited.sav, ").size());
        EXPECT_EQ(note, "The game was saved to " + path + ". The file it replaced would not have loaded (" +
                            why.substr(0, why.size() - 1) + "), so it was not kept as " + backup +
                            ": the backup is as it was.");
        return note;
    }

    // The refusal of a text loaded as a program started anew loads it, as
    // "edited.sav" ("" when it loads).
    static std::string Refusal(const std::string &text)
    {
        ResetToProgramStart();
        std::string message;
        if (LoadGameText(text, "edited.sav", &message, false))
            return "";
        return message;
    }

    // The world as a save file's bytes.
    std::string SaveText(const std::string &name = "probe.sav") const
    {
        std::string message, text;
        EXPECT_TRUE(SaveGameTo(Path(name), false, &message)) << message;
        EXPECT_TRUE(ReadWholeFile(Path(name), text));
        return text;
    }

    static std::string Load(const std::string &path)
    {
        std::string message;
        EXPECT_TRUE(LoadGame(path, "", &message)) << message;
        return message;
    }

    std::filesystem::path folder_;

    MessageFrontend frontend_;  // set by the fixtures that read the messages
};
