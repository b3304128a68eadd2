/*
 * Writes tiny jumper and shield templates to a scratch folder, points the club picture code at it
 * and checks the pixels and sizes that come back. The templates mark their recolourable parts with
 * pure red, green or blue keys, so a pixel read afterwards tells which club colour went where.
 * AssignJumperAndLogo works a level higher: it looks for a ready picture and otherwise generates
 * one. The folder setting and the fonts outlive a test, so the fixture restores the one and frees
 * the other.
 */
#include "gfx/image_io.h"
#include "gfx/interface_fonts.h"
#include "gfx/ui_files.h"
#include "views/club_images.h"
#include "world/records/team.h"
#include "tests/support/scratch_path.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// A picture folder of our own: small templates whose colour keys are known.
class ClubImages : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterUiBuiltinFiles();
        // The label test measures and draws with fontMarvin12, so the fonts must be loaded before
        // a test body runs.
        LoadInterfaceFonts();
    }
    static void TearDownTestSuite() { FreeInterfaceFonts(); }
    void SetUp() override
    {
        // One folder per test: ctest runs the tests as parallel processes.
        root = ScratchPath(std::string("kallendra_club_images_") +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left club pictures here, and one of them
        // could be found in place of a generated logo.
        fs::remove_all(root);
        for (const char *sub : {"Jumpers/Generic", "Jumpers/Club", "Logos/Generic", "Logos/Club", "Logos/Banner"})
            fs::create_directories(root / sub);
        // One pixel for each key, then one that is no key and partly see-through, to show that
        // other colours and their alpha survive.
        gfx::PixelBuffer jumper(4, 1);
        jumper.Set(0, 0, {255, 0, 0, 255});
        jumper.Set(1, 0, {0, 0, 255, 255});
        jumper.Set(2, 0, {0, 255, 0, 255});
        jumper.Set(3, 0, {10, 20, 30, 200});
        ASSERT_TRUE(gfx::SavePng((root / "Jumpers/Generic/Plain.png").string(), jumper));
        gfx::PixelBuffer shadow(4, 1, {255, 255, 255, 255});
        ASSERT_TRUE(gfx::SavePng((root / "Jumpers/Generic/Shadow.png").string(), shadow));
        // All blue but for one red corner, so the two keys can be told apart. The width of 80 also
        // tells a generated logo from a loaded one.
        gfx::PixelBuffer shield(80, 90, {0, 0, 255, 255});
        shield.Set(0, 0, {255, 0, 0, 255});
        ASSERT_TRUE(gfx::SavePng((root / "Logos/Generic/Plain.png").string(), shield));
        ASSERT_TRUE(gfx::SavePng((root / "Logos/Generic/Hoops.png").string(), shield));
        SetClubImageFolder(root.string());
        team.id = 7;
        team.name = "Northside";
        team.nickname = "Hawks";
        team.fgcolor = "102030";
        team.bgcolor = "FFEEDD";
        team.logoText = "NS";
    }
    void TearDown() override
    {
        SetClubImageFolder("GameMedia/Images/");
        fs::remove_all(root);
    }
    fs::path root;
    TTeam team;
};
}  // namespace

TEST_F(ClubImages, JumperTakesTheClubColoursAtTheKeys)
{
    CreateJumperImage(&team);
    const gfx::ImagePtr jumper = ImageOf(team.imgJumper);
    ASSERT_NE(jumper, nullptr);
    const gfx::PixelBuffer &p = jumper->Pixels();
    EXPECT_EQ(p.Get(0, 0), (gfx::Color{0x10, 0x20, 0x30, 255}));  // red key: the first colour
    EXPECT_EQ(p.Get(1, 0), (gfx::Color{0x10, 0x20, 0x30, 255}));  // blue key too
    EXPECT_EQ(p.Get(2, 0), (gfx::Color{0xFF, 0xEE, 0xDD, 255}));  // green key: the second
    EXPECT_EQ(p.Get(3, 0), (gfx::Color{10, 20, 30, 200}));        // not a key
    // Without a second colour the green key stays as the template has it.
    team.bgcolor.clear();
    CreateJumperImage(&team);
    EXPECT_EQ(ImageOf(team.imgJumper)->Pixels().Get(2, 0), (gfx::Color{0, 255, 0, 255}));
}

TEST_F(ClubImages, LogoLabelIsDrawnInItsOwnPicture)
{
    const gfx::PixelBuffer label = RenderLogoLabel("NS", "102030", "FFEEDD");
    ASSERT_FALSE(label.Empty());
    EXPECT_EQ(label.Width(), fontMarvin12->TextWidth("NS"));
    EXPECT_EQ(label.Height(), fontMarvin12->Height());
    // The same picture every time: it depends on no window.
    EXPECT_EQ(RenderLogoLabel("NS", "102030", "FFEEDD"), label);
    EXPECT_EQ(label.Get(0, 0), (gfx::Color{0x10, 0x20, 0x30, 255}));
    CreateLogoImage(&team, {});
    const gfx::ImagePtr logo = ImageOf(team.imgLogo);
    ASSERT_NE(logo, nullptr);
    const gfx::PixelBuffer &p = logo->Pixels();
    EXPECT_EQ(p.Width(), 80);
    EXPECT_EQ(p.Get(0, 0), (gfx::Color{0xFF, 0xEE, 0xDD, 255}));  // red key of the shield: the second colour
    EXPECT_EQ(p.Get(79, 89), (gfx::Color{0x10, 0x20, 0x30, 255}));  // blue key: the first
    // The label is centred on the 80-pixel shield, then moved one to the right: a label 20 wide
    // gives t = 30 and starts at x = 31.
    const int t = (80 - label.Width()) / 2;
    EXPECT_EQ(p.Get(t + 1, 10), label.Get(0, 0));  // the label's corner lands at (t + 1, 10)
}

TEST_F(ClubImages, LogoStyleFollowsTheJumper)
{
    EXPECT_EQ(LogoStyleForJumper("Hoops"), "Hoops");
    EXPECT_EQ(LogoStyleForJumper("Checks"), "Plain");
    EXPECT_EQ(LogoStyleForJumper(""), "Plain");
    EXPECT_EQ(LogoStyleForJumper("hoops"), "Plain");
}

TEST_F(ClubImages, FilesAreFoundByIdThenNameAndNeverOutsideTheirFolder)
{
    gfx::PixelBuffer picture(5, 5, {1, 2, 3, 255});
    ASSERT_TRUE(gfx::SavePng((root / "Logos/Club/7.png").string(), picture));
    // Starts at 1 so that a change can be seen: the file found by name clears it, and the
    // generated logo at the end sets it again.
    team.showLogoText = 1;
    AssignJumperAndLogo(&team);
    EXPECT_EQ(ImageOf(team.imgLogo)->Width(), 5);
    EXPECT_EQ(team.showLogoText, 1);  // found by id: unchanged
    EXPECT_EQ(team.bannerLogo, nullptr);
    EXPECT_NE(team.imgJumper, nullptr);  // generated

    fs::remove(root / "Logos/Club/7.png");
    ASSERT_TRUE(gfx::SavePng((root / "Logos/Club/Northside Hawks.png").string(), picture));
    AssignJumperAndLogo(&team);
    EXPECT_EQ(ImageOf(team.imgLogo)->Width(), 5);
    EXPECT_EQ(team.showLogoText, 0);

    // A club name with separators cannot reach a file elsewhere.
    fs::remove(root / "Logos/Club/Northside Hawks.png");
    ASSERT_TRUE(gfx::SavePng((root / "Logos/Club/9.png").string(), picture));
    // No file is named 8, so the id finds nothing and the name decides. Spelled as a path, that
    // name points at 9.png.
    team.id = 8;
    team.name = "../Club/9";
    team.nickname = "";
    AssignJumperAndLogo(&team);
    EXPECT_EQ(ImageOf(team.imgLogo)->Width(), 80);  // generated
    EXPECT_EQ(team.showLogoText, 1);
}
