// A world of one gender's leagues ships a first-name table of that gender
// only. Such a table starts a game, its career saves, and the save loads,
// each time with the words that say who goes without a first name; a table
// with no name at all is still refused.
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "common/builtin_files.h"
#include "common/load_warnings.h"
#include "tests/support/fixtures_folder.h"
#include "tests/support/message_frontend.h"
#include "tests/support/scratch_data_folder.h"
#include "tests/support/seeded_new_game.h"
#include "world/records/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(OneGenderNames, AMensNamesTableStartsAGameWhoseSaveLoads)
{
    RegisterGameBuiltinFiles();
    const fs::path root = MakeScratchDataFolder("kallendra-one-gender", "men", "tiny", kFixtures / "tiny");
    fs::remove(root / "First.csv");
    std::ofstream(root / "First.csv", std::ios::binary) << "0\tAlan\r\n0\tCarl\r\n";
    MessageFrontend shown;
    SetFrontend(&shown);
    const std::string warning = "GameMedia/Data/First.csv: there is no first name of gender 1 (women); the women of "
                                "a women's league and the players' daughters will have no first name";

    ASSERT_EQ(StartSeededNewGame("tiny"), "");
    EXPECT_EQ(std::count(shown.messages.begin(), shown.messages.end(), warning), 1);
    ASSERT_FALSE(TPlayer::list.Empty());
    for (const TPlayer *p : TPlayer::list)
        EXPECT_TRUE(p->gender != 0 || !p->firstname.empty()) << p->id;

    const std::string save = (root / "men.sav").string();
    std::string message;
    ASSERT_TRUE(SaveGameTo(save, false, &message)) << message;
    const size_t players = TPlayer::list.Count();
    ResetToProgramStart();
    shown.messages.clear();
    EXPECT_TRUE(LoadGame(save, "", &message)) << message;
    EXPECT_EQ(TPlayer::list.Count(), players);
    EXPECT_EQ(shown.messages, std::vector<std::string>{warning});
    EXPECT_NE(std::find(LoadWarnings().begin(), LoadWarnings().end(), warning), LoadWarnings().end());

    // No name at all: refused, as before.
    std::ofstream(root / "First.csv", std::ios::binary) << "";
    EXPECT_EQ(StartSeededNewGame("tiny"), "Could not load name data: GameMedia/Data/First.csv: there is no first name");

    SetFrontend(nullptr);
    ResetToProgramStart();
    RemoveScratchDataFolder(root);
}
