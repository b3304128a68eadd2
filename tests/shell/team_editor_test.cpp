// The team screen's editor in a new career: what is typed in is bounded,
// fields left alone stay as they were, new colours redraw the club's
// pictures and picture files named after the club never leave their folder.
#include "league_world.h"
#include "shell_fixture.h"

#include "gfx/image_io.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/panels.h"
#include "views/club_images.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <memory>

namespace {

// Brings up the shell with a small league and a new game, then opens the team screen for the
// displayed club. Tests put values straight into the club, refill the boxes with UpdateTeamEditor,
// type through Edit and look at the club again. Edits go to whichever club displayedTeam points
// at, so club keeps hold of the one the test began with.
class TeamEditorTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The order counts: the shell first, then the world, then the game, and only then the
        // pickers, which are filled from that world. A club must be displayed by the time they are
        // done; if not, the failed ASSERT keeps the test body from running.
        ShellTest::SetUp();
        Start();
        // The world is given the running test's name, which tells the tests' worlds apart.
        world = std::make_unique<LeagueWorld>("tiny", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        StartNewGame(0);
        shell::HideAllPanels();
        shell::Show("pnlMain");
        UpdateLeagueCombo(1);
        UpdateTeamCombos();
        ASSERT_NE(displayedTeam, nullptr);
        club = displayedTeam;
        shell::Show("pnlTeam");
        shell::GadgetAs<ifsoGUI_Tabber>("tabTeam")->SetCurrentTab(8);
    }
    void TearDown() override
    {
        // The world goes while the shell is still up. Left to the member's destructor, it would
        // outlive ShellTest::TearDown.
        world.reset();
        ShellTest::TearDown();
    }
    // Types into a box as a user would: sets the text, reports the change and runs one frame so
    // that the editor acts on it. Several boxes share a name, and k picks one of them.
    void Edit(const char *name, const std::string &text, int k = 0)
    {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(name, k);
        ASSERT_NE(box, nullptr) << name;
        box->SetText(text);
        GUI.QueueEvent(ifsoGUI_Event{box, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        shell.MainLoopFrame();
    }
    static std::string Text(const char *name, int k = 0) { return shell::Gadget(name, k)->GetText(); }
    std::unique_ptr<LeagueWorld> world;
    // Not owned here, and it must not be used once the world has been reset.
    TTeam *club = nullptr;
};

TEST_F(TeamEditorTest, RatingsAndCountsOutsideTheirRangeAreIgnored)
{
    struct Case {
        int k;
        const char *typed;
        // A pointer to a member lets one loop check different fields. It has to match k: 0 is
        // prestige, 1 finances, 2 facilities and 3 the secondary games.
        int TTeam::*field;
        int before;
        int expected;
    };
    // The upper limit belongs to the range: 10 is taken and 11 is not. Text without a number
    // counts as 0, which is in range, so "none" changes 6 to 0 and is not ignored.
    const Case cases[] = {
        {0, "11", &TTeam::prestige, 6, 6},     {0, "-1", &TTeam::prestige, 6, 6},
        {0, "10", &TTeam::prestige, 6, 10},    {0, "none", &TTeam::prestige, 6, 0},
        {1, "7", &TTeam::finances, 6, 7},      {2, "99", &TTeam::facilities, 6, 6},
        {3, "4", &TTeam::secondarygamesayear, 0, 4}, {3, "-4", &TTeam::secondarygamesayear, 2, 2},
    };
    for (const Case &c : cases) {
        // The starting value is put into the club first and then into the boxes, so that no case
        // inherits what the one before it typed.
        club->*c.field = c.before;
        UpdateTeamEditor();
        Edit("txtEditorTeamPrestige", c.typed, c.k);
        EXPECT_EQ(club->*c.field, c.expected) << c.k << " " << c.typed;
    }
    club->members = 30;
    UpdateTeamEditor();
    Edit("txtEditorMembers", "-3");
    EXPECT_EQ(club->members, 30);
    Edit("txtEditorMembers", "45");
    EXPECT_EQ(club->members, 45);
}

TEST_F(TeamEditorTest, ColoursTakeSixHexDigitsOrKeepTheOldColour)
{
    club->bgcolor = "000080";
    UpdateTeamEditor();
    // One example for each way to go wrong: letters that are no hex digits, too short, a leading
    // "#", too long, and empty.
    for (const char *bad : {"zzzzzz", "12345", "#00FF00", "1234567", ""}) {
        Edit("txtEditorTeamColor1", bad);
        EXPECT_EQ(club->bgcolor, "000080") << bad;
        EXPECT_EQ(Text("txtEditorTeamColor1"), "000080") << "the box shows the colour kept";
    }
    // Pure black is a valid entry but is stored as 010101.
    Edit("txtEditorTeamColor1", "000000");
    EXPECT_EQ(club->bgcolor, "010101");
    // Small letters are accepted and stored as typed, not turned into capitals.
    Edit("txtEditorTeamColor2", "00ff00");
    EXPECT_EQ(club->fgcolor, "00ff00");
}

TEST_F(TeamEditorTest, NewColoursRedrawTheJumperAndTheLogo)
{
    // The old pictures are held on to for both comparisons below: first that the club points at
    // new ones, then that their pixels differ.
    const GameImagePtr jumper = club->imgJumper, logo = club->imgLogo;
    ASSERT_TRUE(jumper && logo);
    Edit("txtEditorTeamColor2", "C00000");  // the body of a plain jumper
    EXPECT_NE(club->imgJumper, jumper);
    EXPECT_NE(club->imgLogo, logo);
    auto *button = shell::GadgetAs<ifsoGUI_ImageButton>("btnMainTeamLogo");
    ASSERT_NE(button, nullptr);
    // The button must have been given the new logo too; it would otherwise go on showing the old
    // one.
    EXPECT_EQ(button->GetImage(), ImageOf(club->imgLogo));
    // Drawn in other colours, not just made again.
    EXPECT_FALSE(ImageOf(club->imgJumper)->Pixels() == ImageOf(jumper)->Pixels());
    EXPECT_FALSE(ImageOf(club->imgLogo)->Pixels() == ImageOf(logo)->Pixels());
    shell.RunFrames(2);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(gfx::SavePng("screenshots/team_editor.png", shell.Renderer().ReadPixels()));
}

TEST_F(TeamEditorTest, TheEditorChangesOnlyTheFieldsTheUserChanged)
{
    // These values are set behind the editor's back. Were it to write back all its boxes whenever
    // one changes, renaming the club would overwrite them.
    club->rivalry = 5;
    club->clash = "odd text";
    const std::string colour = club->bgcolor;
    UpdateTeamEditor();
    Edit("txtEditorTeamName", "Renamed");
    EXPECT_EQ(club->name, "Renamed");
    EXPECT_EQ(club->rivalry, 5);
    EXPECT_EQ(club->clash, "odd text");
    EXPECT_EQ(club->bgcolor, colour);
    // A club out of every league shows no rivals and keeps them.
    TLeague *league = club->league;
    // Without a league there are no rivals to list, so an empty picker must not be read as a
    // choice of none. The league is put back afterwards for the steps that follow.
    club->league = nullptr;
    club->rivalry2 = 3;
    UpdateTeamEditor();
    Edit("txtEditorTeamName", "Renamed again");
    EXPECT_EQ(club->rivalry, 5);
    EXPECT_EQ(club->rivalry2, 3);
    club->league = league;
    // Choosing None stores -1.
    UpdateTeamEditor();
    auto *rival = shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorRival1");
    // Selects the entry by the value it carries, not by its place in the list. The event then
    // passes on the index that this selection produced.
    rival->SetSelectedData(-1);
    GUI.QueueEvent(ifsoGUI_Event{rival, ifsoGUI_EVENT_CHANGE, 0, 0, rival->SelectedIndex});
    shell.MainLoopFrame();
    EXPECT_EQ(club->rivalry, -1);
    // An edit reported for a club no longer displayed changes nobody.
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club) other = t;
    // The text is set while club is displayed, but its event is queued only after displayedTeam
    // has moved on. The late edit must not land on the other club.
    shell::GadgetAs<ifsoGUI_TextBox>("txtEditorTeamAbbr")->SetText("XXX");
    displayedTeam = other;
    GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("txtEditorTeamAbbr"), ifsoGUI_EVENT_CHANGE, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_NE(other->abbr, "XXX");
}

// What the editor writes shows at once on the pages that show it: the
// club's information, the league's finances and the header.
TEST_F(TeamEditorTest, AnEditShowsAtOnceOnTheInformationAndFinancesPages)
{
    activeUserTeam = club;
    displayedLeague = club->league;
    // The pages are filled once, before the edits, and never again by the test. What is found on
    // them below can only have come from the edits themselves.
    UpdateTeamPanels();
    UpdateLeaguePanels();
    UpdateTeamEditor();
    Edit("txtEditorMembers", "77");
    Edit("txtEditorTeamPrestige", "9", 1);  // finances
    Edit("txtEditorTeamName", "Renamed");
    // Joins one column of a list into a single string. A missing list gives an empty one, so the
    // check fails with a message and no null pointer is followed.
    const auto cells = [](const char *list, int k, int column) {
        std::string all;
        const auto *l = shell::GadgetAs<ifsoGUI_MCListBox>(list, k);
        for (int r = 0; l && r < l->NumRows; ++r) all += l->GetCellValueString(column, r) + "|";
        return all;
    };
    // Members are held in thousands: the 77 typed in appears as 77,000.
    EXPECT_NE(cells("mclTeamInfo", 0, 1).find("77,000"), std::string::npos) << cells("mclTeamInfo", 0, 1);
    const std::string finances = cells("mclLeagueFinances", 0, 0) + cells("mclLeagueFinances", 0, 4);
    EXPECT_NE(finances.find("Renamed"), std::string::npos) << finances;
    EXPECT_NE(finances.find("77,000"), std::string::npos) << finances;
    EXPECT_NE(Text("lblYourTeamInfo", 0).find("Renamed"), std::string::npos) << Text("lblYourTeamInfo", 0);
}

// The commissioner's club box shows the club under control, not the club
// the other picker displays.
TEST_F(TeamEditorTest, TheActiveClubBoxShowsTheClubUnderControl)
{
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club && t->league == club->league) other = t;
    ASSERT_NE(other, nullptr);
    // Only the club under control changes; displayedTeam still points at club, so a box that
    // followed the wrong one would give the wrong id.
    activeUserTeam = other;
    UpdateTeamCombos();
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbYourActiveTeam")->GetSelectedData(), other->id);
}

TEST_F(TeamEditorTest, TheDisbandButtonMarksAndUnmarks)
{
    ASSERT_EQ(club->expansionStatus, 0);
    // One button works both ways: the first click sets the status from 0 to -1 and the second sets
    // it back, with the caption naming what the next click will do.
    QueueClick("btnDeactivateTeam");
    shell.MainLoopFrame();
    EXPECT_EQ(club->expansionStatus, -1);
    EXPECT_EQ(Text("btnDeactivateTeam"), "Cancel Team Disbanding");
    QueueClick("btnDeactivateTeam");
    shell.MainLoopFrame();
    EXPECT_EQ(club->expansionStatus, 0);
    EXPECT_EQ(Text("btnDeactivateTeam"), "Disband Team At End Of Season");
}

TEST_F(TeamEditorTest, ARegeneratedLogoOfAClubWithoutPicturesIsDrawnWithItsText)
{
    // With no logo to start from, the button has to make one from nothing. The test never sets
    // showLogoText itself, so the 1 below comes from the editor.
    club->imgLogo = nullptr;
    Edit("txtEditorTeamLogoText", "ALD");
    QueueClick("btnEditorRegenLogo");
    shell.MainLoopFrame();
    EXPECT_TRUE(club->imgLogo);
    EXPECT_EQ(club->showLogoText, 1);
    EXPECT_EQ(club->logoText, "ALD");
}

// Needs neither shell nor world, only the function that builds the path, so it is a plain TEST
// without the fixture.
TEST(ClubPictures, NamesFromTheWorldNeverLeaveThePicturesFolder)
{
    for (const char *name : {"../../etc/passwd", "..", "a/b\\c", "/abs"}) {
        const std::string path = ClubPicturePath("Logos/Club/", name);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the path begins with the folder.
        EXPECT_EQ(path.rfind(ClubImageFolder() + "Logos/Club/", 0), 0u) << path;
        // What is left after the folder must be a single file name. Without a slash in it, it
        // cannot lead to another folder, and the last check rules out ".." being used unchanged
        // with ".png" added.
        const std::string file = path.substr((ClubImageFolder() + "Logos/Club/").size());
        EXPECT_EQ(file.find('/'), std::string::npos) << path;
        EXPECT_NE(file, "...png") << path;
    }
}

}  // namespace
