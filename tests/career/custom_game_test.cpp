// The custom game's first league: its clubs are made for the cities of the
// country the list shows when the panel opens, then named after the chosen
// country's cities, each with a logo of its own.
#include "career/clear_all.h"
#include "career/custom_game.h"
#include "common/frontend.h"
#include "common/random.h"
#include "tests/support/scratch_path.h"
#include "world/newgame/data_folder.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
class CustomGameWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetToProgramStart();
        SeedRand(7);
        SeedCRand(1);
        root_ = ScratchPath("custom-game-" +
                            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Australia, the country chosen, has two cities; Borduria twelve.
        std::string cities = "city\tcountry\tregion\tstate\tsize\n";
        cities += "Ayr\tAustralia\tNorth\tQLD\t20\nBega\tAustralia\tSouth\tNSW\t10\n";
        for (int i = 1; i <= 12; ++i)
            cities += "Bord" + std::to_string(i) + "\tBorduria\tR\tBD\t" + std::to_string(100 - i) + "\n";
        Write("Cities.csv", cities);
        Write("Weather.csv", "id\tname\n1\tAyr\n");
        SetDataRoot(root_.string());
    }
    void TearDown() override
    {
        SetFrontend(nullptr);
        SetDataRoot("");
        std::filesystem::remove_all(root_);
        ResetToProgramStart();
    }
    void Write(const std::string &name, const std::string &text) const
    {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }
    static std::vector<std::string> ClubNames()
    {
        std::vector<std::string> names;
        for (const TTeam *t : TTeam::list) names.push_back(t->name);
        return names;
    }
    std::filesystem::path root_;
};

// Sees the names the clubs' pictures are looked up by, and says whether a
// logo file exists for a name.
class PictureFrontend : public Frontend {
public:
    std::vector<std::string> madeAs;
    std::string logoFileFor;
    int drawnLogos = 0;
    void AssignJumperAndLogo(TTeam *team) override { madeAs.push_back(team->name); }
    bool LoadClubLogoByName(TTeam *team) override { return team->name == logoFileFor; }
    void CreateClubLogo(TTeam *) override { ++drawnLogos; }
};

bool StartsWith(const std::string &text, const std::string &start) { return text.rfind(start, 0) == 0; }

TEST_F(CustomGameWorldTest, ClubsAreMadeForTheCountryShownThenNamedForTheOneChosen)
{
    PictureFrontend screens;
    SetFrontend(&screens);
    const CustomGameStart start = InitCustomGame("Borduria");
    SetFrontend(nullptr);
    ASSERT_NE(start.league, nullptr);
    ASSERT_GE(start.country, 0);
    EXPECT_EQ(start.countries[static_cast<size_t>(start.country)], "Australia");
    // Made, and their jumpers and banners found, as Bordurian clubs.
    ASSERT_EQ(screens.madeAs.size(), 12u);
    for (const std::string &name : screens.madeAs) EXPECT_TRUE(StartsWith(name, "Bord")) << name;
    // Then named after Australia's cities; beyond its two, its first again.
    const std::vector<std::string> names = ClubNames();
    ASSERT_EQ(names.size(), 12u);
    for (const std::string &name : names) EXPECT_TRUE(name == "Ayr" || name == "Bega") << name;
    EXPECT_NE(names[0], names[1]);
}

TEST_F(CustomGameWorldTest, WithNoCountryShownTheClubsAreMadeForAnyCity)
{
    PictureFrontend screens;
    SetFrontend(&screens);
    InitCustomGame("");
    SetFrontend(nullptr);
    ASSERT_EQ(screens.madeAs.size(), 12u);
    // The k-th city of the whole table: Australia's two come first.
    for (size_t k = 0; k < screens.madeAs.size(); ++k)
        EXPECT_EQ(StartsWith(screens.madeAs[k], "Bord"), k >= 2) << screens.madeAs[k];
}

TEST_F(CustomGameWorldTest, RenamedClubsShowTheirLogoTextUnlessALogoFileHasTheirName)
{
    InitCustomGame("Borduria");
    for (const TTeam *t : TTeam::list) {
        EXPECT_EQ(t->showLogoText, 1) << t->name;
        EXPECT_EQ(t->logoText, t->name);
    }

    PictureFrontend screens;
    screens.logoFileFor = "Bega";
    SetFrontend(&screens);
    InitCustomGame("Borduria");
    SetFrontend(nullptr);
    int fromFile = 0;
    for (const TTeam *t : TTeam::list) {
        EXPECT_EQ(t->showLogoText, t->name == "Bega" ? 0 : 1) << t->name;
        fromFile += t->name == "Bega";
    }
    EXPECT_EQ(fromFile, 1);
    EXPECT_EQ(screens.drawnLogos, 11);
}
}  // namespace
