// A loaded game whose scenario folder is gone says so when it loads: the
// fixture tables and draft pools of later seasons are read from that folder.
#include "tests/career/save_world.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/sim_run.h"

#include "career/scenario_folder.h"
#include "common/text.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {
class ScenarioFolder : public SaveWorld {};

const char *const kGone = "The scenario folder of this game, GameMedia/Data/gone, does not exist: the fixture "
                          "tables and draft pools the game reads from it in the seasons to come cannot be read.";
// Column `column` (from 0) of a table's first row after its header.
void SetFirstRowsColumn(const std::filesystem::path &file, int column, const std::string &value)
{
    std::string text;
    ASSERT_TRUE(ReadWholeFile(file.string(), text)) << file;
    size_t at = text.find('\n') + 1;
    for (int tab = 0; tab < column; ++tab)
        at = text.find('\t', at) + 1;
    text.replace(at, text.find('\t', at) - at, value);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}
}  // namespace

TEST_F(ScenarioFolder, AGameWhoseScenarioFolderIsGoneSaysSoWhenItLoads)
{
    NewTinyGame();
    EXPECT_EQ(MissingScenarioFolderNote(), "");
    const std::string path = Path("gone.sav");
    loaddirectory = "gone";
    ASSERT_TRUE(SaveGameTo(path, false));
    Load(path);
    EXPECT_EQ(loaddirectory, "gone");
    EXPECT_EQ(MissingScenarioFolderNote(), kGone);
    // A custom game has no scenario folder to miss.
    loaddirectory.clear();
    EXPECT_EQ(MissingScenarioFolderNote(), "");

    const SimRun run = RunSim({"--data", kFixtures.string(), "--load", path}, Path("out.txt"));
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.code, 0) << run.output;
    // The player's own data folder: the note names the folder looked for.
    const std::string gone = (kFixtures / "gone").string();
    EXPECT_NE(run.output.find("warning: The scenario folder of this game, " + gone + ", does not exist: "),
              std::string::npos)
        << run.output;
}

// A data folder of one's own, as a new player makes one: what the tables
// read from it are told by the files read, not by the game's own folder,
// and a draftee of a club the game does not have is read without one, said
// at his line, so the career saves and loads past the draft.
TEST_F(ScenarioFolder, AFolderOfOnesOwnIsNamedByTheFilesRead)
{
    namespace fs = std::filesystem;
    const fs::path data = fs::path(Path("data"));
    fs::create_directories(data);
    fs::copy(kFixtures / "tiny", data / "mine", fs::copy_options::recursive);
    const fs::path mine = data / "mine";

    // The draft pool's first row at club 999, which the game does not have.
    SetFirstRowsColumn(mine / "DraftPicks.csv", 6, "999");

    const std::string saved = Path("mine.sav");
    const SimRun played = RunSim({"--data", data.string(), "--scenario", "mine", "--seed", "4", "--unemployed",
                                  "--days", "300", "--save", saved},
                                 Path("played.txt"));
    ASSERT_TRUE(played.finished);
    EXPECT_EQ(played.code, 0) << played.output;
    EXPECT_NE(played.output.find("warning: " + (mine / "DraftPicks.csv").string() +
                                 ", line 2: club 999 is no club of the game; the player enters the draft without one"),
              std::string::npos)
        << played.output;
    const SimRun loaded = RunSim({"--data", data.string(), "--load", saved, "--days", "30"}, Path("loaded.txt"));
    ASSERT_TRUE(loaded.finished);
    EXPECT_EQ(loaded.code, 0) << loaded.output;

    // A club of a league the folder does not have: refused at its line, the
    // file named as read.
    SetFirstRowsColumn(mine / "Clubs.csv", 5, "999");
    const SimRun refused =
        RunSim({"--data", data.string(), "--scenario", "mine", "--seed", "4", "--unemployed"}, Path("refused.txt"));
    ASSERT_TRUE(refused.finished);
    EXPECT_EQ(refused.code, 1) << refused.output;
    EXPECT_NE(refused.output.find((mine / "Clubs.csv").string() + ", line 2: club 1 "), std::string::npos)
        << refused.output;
    EXPECT_EQ(refused.output.find("GameMedia/Data/mine"), std::string::npos) << refused.output;
}
