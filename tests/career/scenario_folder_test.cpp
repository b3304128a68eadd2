// A loaded game whose scenario folder is gone says so when it loads: the
// fixture tables and draft pools of later seasons are read from that folder.
#include "tests/career/save_world.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/sim_run.h"

#include "career/scenario_folder.h"

#include <string>

namespace {
class ScenarioFolder : public SaveWorld {};

const char *const kGone = "The scenario folder of this game, GameMedia/Data/gone, does not exist: the fixture "
                          "tables and draft pools the game reads from it in the seasons to come cannot be read.";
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
    EXPECT_NE(run.output.find(std::string("warning: ") + kGone + "\n"), std::string::npos) << run.output;
}
