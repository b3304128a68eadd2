// The team screen's editor in a new career: numbers typed in are bounded,
// texts and colours are taken as typed, fields left alone stay as they were,
// the club's pictures are redrawn only by their buttons, and picture files
// named after the club never leave their folder.
#include "tests/shell/new_game_fixture.h"

#include "gfx/image_io.h"
#include "kit/kit.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "screens/panels.h"
#include "views/club_images.h"
#include "views/team_editor.h"
#include "gfx/color.h"
#include "shell/shell_state.h"
#include "views/view_updaters.h"
#include "world/records/game_state.h"
#include "world/records/team.h"

#include <memory>

namespace {

class TeamEditorTest : public NewGameTest {
protected:
    void SetUp() override
    {
        NewGameTest::SetUp();
        PickFirstLeague();
        ASSERT_NE(displayedTeam, nullptr);
        club = displayedTeam;
        shell::Show("pnlTeam");
        shell::GadgetAs<ifsoGUI_Tabber>("tabTeam")->SetCurrentTab(8);
    }
    void Edit(const char *name, const std::string &text, int k = 0)
    {
        auto *box = shell::GadgetAs<ifsoGUI_TextBox>(name, k);
        ASSERT_NE(box, nullptr) << name;
        box->SetText(text);
        GUI.QueueEvent(ifsoGUI_Event{box, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        shell.MainLoopFrame();
    }
    static std::string Text(const char *name, int k = 0) { return shell::Gadget(name, k)->GetText(); }
    TTeam *club = nullptr;
};

// Each case: the box typed into, what the club holds before and after, and a
// piece of the message the page shows ("" when the text is taken).
TEST_F(TeamEditorTest, NumbersOutsideTheirRangeAreRefusedWithAMessage)
{
    struct Case {
        const char *box;
        int k;
        const char *typed;
        int TTeam::*field;
        int before;
        int after;
        const char *says;
    };
    const Case cases[] = {
        {"txtEditorTeamPrestige", 0, "11", &TTeam::prestige, 6, 6,
         "Prestige: \"11\" was not taken; type a whole number from 0 to 10. The old value was kept."},
        {"txtEditorTeamPrestige", 0, "-1", &TTeam::prestige, 6, 6, "Prestige"},
        {"txtEditorTeamPrestige", 0, "abc", &TTeam::prestige, 6, 6, "Prestige: \"abc\""},
        {"txtEditorTeamPrestige", 0, "", &TTeam::prestige, 6, 6, "Prestige: An empty box"},
        {"txtEditorTeamPrestige", 0, "0", &TTeam::prestige, 6, 0, ""},
        {"txtEditorTeamPrestige", 0, "10", &TTeam::prestige, 6, 10, ""},
        {"txtEditorTeamPrestige", 1, "-5", &TTeam::finances, 6, 6, "Finances"},
        {"txtEditorTeamPrestige", 1, "7", &TTeam::finances, 6, 7, ""},
        {"txtEditorTeamPrestige", 2, "99", &TTeam::facilities, 6, 6, "Facilities"},
        {"txtEditorTeamPrestige", 3, "4", &TTeam::secondarygamesayear, 0, 4, ""},
        {"txtEditorTeamPrestige", 3, "-4", &TTeam::secondarygamesayear, 2, 2, "Games/year at secondary"},
        {"txtEditorTeamPrestige", 3, "53", &TTeam::secondarygamesayear, 2, 2, "from 0 to 52"},
        {"txtEditorMembers", 0, "99999999999", &TTeam::members, 30, 30, "Members: \"99999999999\" was not taken; type a whole number from 0 to 10,000,000"},
        {"txtEditorMembers", 0, "5000000", &TTeam::members, 30, 5000000, ""},
        {"txtEditorMembers", 0, "-3", &TTeam::members, 30, 30, "Members"},
        {"txtEditorMembers", 0, "0", &TTeam::members, 30, 0, ""},
        {"txtEditorMembers", 0, "45", &TTeam::members, 30, 45, ""},
        {"txtEditorReserveMembers", 0, "many", &TTeam::reservemembers, 30, 30, "Non-Member Supporters"},
        {"txtEditorReserveMembers", 0, "1000001", &TTeam::reservemembers, 30, 1000001, ""},
    };
    for (const Case &c : cases) {
        club->*c.field = c.before;
        UpdateTeamEditor();
        Edit(c.box, c.typed, c.k);
        const std::string label = std::string(c.box) + "[" + std::to_string(c.k) + "] \"" + c.typed + "\"";
        EXPECT_EQ(club->*c.field, c.after) << label;
        const std::string said = Text("lblEditorTeamMessage");
        if (*c.says)
            EXPECT_NE(said.find(c.says), std::string::npos) << label << ": " << said;
        else
            EXPECT_EQ(said, "") << label;
        EXPECT_EQ(Text(c.box, c.k), std::to_string(club->*c.field)) << label << ": the box shows what the club holds";
    }
}

TEST_F(TeamEditorTest, NamesAreTakenAsTypedEvenEmpty)
{
    UpdateTeamEditor();
    Edit("txtEditorTeamName", "");
    EXPECT_EQ(club->name, "");
    EXPECT_EQ(Text("txtEditorTeamName"), "");
    Edit("txtEditorTeamAbbr", " ");
    EXPECT_EQ(club->abbr, " ");
    Edit("txtEditorTeamName", "", 1);  // the nickname
    EXPECT_EQ(club->nickname, "");
    Edit("txtEditorTeamState", "");
    EXPECT_EQ(club->state, "");
    EXPECT_EQ(Text("lblEditorTeamMessage"), "");
}

// Why a text was refused is said on the day: refreshes of that day keep it,
// the first refresh of a later day (or of another club) clears it.
TEST_F(TeamEditorTest, ARefusalIsClearedWhenTheDayMovesOn)
{
    UpdateTeamEditor();
    Edit("txtEditorMembers", "many");
    ASSERT_NE(Text("lblEditorTeamMessage"), "");
    UpdateTeamEditor();
    EXPECT_NE(Text("lblEditorTeamMessage"), "") << "a refresh of the same day keeps it";
    ++currentDay;
    UpdateTeamEditor();
    EXPECT_EQ(Text("lblEditorTeamMessage"), "");
    Edit("txtEditorMembers", "many");
    ASSERT_NE(Text("lblEditorTeamMessage"), "");
    currentDay = 1;
    ++currentYear;  // the same day of the next year is another day
    UpdateTeamEditor();
    EXPECT_EQ(Text("lblEditorTeamMessage"), "");
}

TEST_F(TeamEditorTest, ColoursAreStoredAsTypedWithANoteWhenTheyAreNoColour)
{
    club->bgcolor = "000080";
    UpdateTeamEditor();
    for (const char *odd : {"zzzzzz", "12345", "#00FF00", "1234567", ""}) {
        Edit("txtEditorTeamColor1", odd);
        EXPECT_EQ(club->bgcolor, odd);
        EXPECT_EQ(Text("txtEditorTeamColor1"), odd);
        const std::string note = Text("lblEditorTeamMessage");
        EXPECT_NE(note.find("Colour 1 (RGB): \"" + std::string(odd) + "\" was kept as typed"), std::string::npos)
            << note;
    }
    Edit("txtEditorTeamColor1", "000000");
    EXPECT_EQ(club->bgcolor, "010101");
    EXPECT_EQ(Text("lblEditorTeamMessage"), "");
    Edit("txtEditorTeamColor2", "00ff00");
    EXPECT_EQ(club->fgcolor, "00ff00");
}

// A colour text the pictures cannot draw is left out everywhere alike, as
// the note says: its swatch stays empty, and the jumper and logo drawn from
// it are the pictures of the colour left empty; the club page falls back to
// the game's own tint. A colour that can be drawn fills its swatch again.
TEST_F(TeamEditorTest, AColourThatCannotBeDrawnIsLeftOutOfTheSwatchAndThePicturesAlike)
{
    const auto swatch = [](int k) { return shell::GadgetAs<ifsoGUI_Label>("lblEditorTeamColor3", k); };
    const auto redraw = [this] {
        QueueClick("btnEditorRegenJumper");
        shell.MainLoopFrame();
        QueueClick("btnEditorRegenLogo");
        shell.MainLoopFrame();
    };
    struct Case {
        const char *box;
        int k;  // the swatch beside it
        std::string TTeam::*colour;
    };
    const Case boxes[] = {{"txtEditorTeamColor1", 0, &TTeam::bgcolor}, {"txtEditorTeamColor2", 1, &TTeam::fgcolor}};
    for (const Case &c : boxes) {
        for (const char *odd : {"zzz", "zzzzzz", "#00FF00", "1234567"}) {
            SCOPED_TRACE(std::string(c.box) + " \"" + odd + "\"");
            Edit(c.box, "1E90FF");
            ASSERT_TRUE(swatch(c.k)->DrawBackground);
            EXPECT_EQ(swatch(c.k)->Color.r, 0x1E);
            Edit(c.box, odd);
            EXPECT_NE(Text("lblEditorTeamMessage").find("left out: its swatch stays empty"), std::string::npos)
                << Text("lblEditorTeamMessage");
            EXPECT_FALSE(swatch(c.k)->DrawBackground) << "the old colour is no longer shown";
            redraw();
            ASSERT_TRUE(club->imgJumper && club->imgLogo);
            const gfx::PixelBuffer jumper = ImageOf(club->imgJumper)->Pixels(), logo = ImageOf(club->imgLogo)->Pixels();
            // The same pictures as with the colour left empty.
            club->*c.colour = "";
            RebuildClubJumper(club);
            RebuildClubLogo(club, SelectedLogoStyle());
            EXPECT_TRUE(ImageOf(club->imgJumper)->Pixels() == jumper);
            EXPECT_TRUE(ImageOf(club->imgLogo)->Pixels() == logo);
        }
    }
    // The club page's tint: the club's first colour, or the game's own.
    auto *page = shell::Gadget("pnlTeam");
    Edit("txtEditorTeamColor2", "FFD700");
    Edit("txtEditorTeamColor1", "102030");
    EXPECT_EQ(page->Color.g, 0x20);
    Edit("txtEditorTeamColor1", "zzz");
    redraw();
    shell.RunFrames(2);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(gfx::SavePng("screenshots/team_editor_unreadable_colour.png", shell.Renderer().ReadPixels()));
    gfx::Color own;
    ASSERT_TRUE(gfx::ParseHexColor(defaultBackgroundColour, own));
    EXPECT_EQ(page->Color.r, own.r);
    EXPECT_EQ(page->Color.g, own.g);
    EXPECT_EQ(page->Color.b, own.b);
}

TEST_F(TeamEditorTest, NewColoursWaitForTheUpdateButtonsToRedrawThePictures)
{
    const GameImagePtr jumper = club->imgJumper, logo = club->imgLogo;
    ASSERT_TRUE(jumper && logo);
    Edit("txtEditorTeamColor2", "C00000");  // the body of a plain jumper
    EXPECT_EQ(club->fgcolor, "C00000");
    EXPECT_EQ(club->imgJumper, jumper);
    EXPECT_EQ(club->imgLogo, logo);

    QueueClick("btnEditorRegenJumper");
    shell.MainLoopFrame();
    QueueClick("btnEditorRegenLogo");
    shell.MainLoopFrame();
    ASSERT_TRUE(club->imgJumper && club->imgLogo);
    auto *button = shell::GadgetAs<ifsoGUI_ImageButton>("btnMainTeamLogo");
    ASSERT_NE(button, nullptr);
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
    rival->SetSelectedData(-1);
    GUI.QueueEvent(ifsoGUI_Event{rival, ifsoGUI_EVENT_CHANGE, 0, 0, rival->SelectedIndex});
    shell.MainLoopFrame();
    EXPECT_EQ(club->rivalry, -1);
    // An edit reported for a club no longer displayed changes nobody.
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club) other = t;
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
    UpdateTeamPanels();
    UpdateLeaguePanels();
    UpdateTeamEditor();
    Edit("txtEditorMembers", "77");
    Edit("txtEditorTeamPrestige", "9", 1);  // finances
    Edit("txtEditorTeamName", "Renamed");
    const auto cells = [](const char *list, int k, int column) {
        std::string all;
        const auto *l = shell::GadgetAs<ifsoGUI_MCListBox>(list, k);
        for (int r = 0; l && r < l->NumRows; ++r) all += l->GetCellValueString(column, r) + "|";
        return all;
    };
    EXPECT_NE(cells("mclTeamInfo", 0, 1).find("77,000"), std::string::npos) << cells("mclTeamInfo", 0, 1);
    const std::string finances = cells("mclLeagueFinances", 0, 0) + cells("mclLeagueFinances", 0, 4);
    EXPECT_NE(finances.find("Renamed"), std::string::npos) << finances;
    EXPECT_NE(finances.find("77,000"), std::string::npos) << finances;
    EXPECT_NE(Text("lblYourTeamInfo", 0).find("Renamed"), std::string::npos) << Text("lblYourTeamInfo", 0);
}

// Finances climb past the rating table's 10 over a long career: the club's
// information reads them as its top name, never as nothing.
TEST_F(TeamEditorTest, FinancesPastTheRatingTableReadAsItsTop)
{
    displayedTeam = club;
    const auto financesRow = [] {
        const auto *l = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamInfo", 0);
        for (int r = 0; l && r < l->NumRows; ++r)
            if (l->GetCellValueString(0, r) == "Finances:") return l->GetCellValueString(1, r);
        return std::string("(no row)");
    };
    const struct {
        int finances;
        const char *shown;
    } cases[] = {{0, "None"}, {5, "Okay (5)"}, {10, "Exceptional (10)"}, {11, "Exceptional (10)"},
                 {20500, "Exceptional (10)"}};
    for (const auto &c : cases) {
        club->finances = c.finances;
        UpdateTeamInfo();
        EXPECT_EQ(financesRow(), c.shown) << c.finances;
    }
}

// The commissioner's club box shows the club under control, not the club
// the other picker displays.
// The commissioner's club box is filled like the club picker and selects
// the same club, the one displayed, whichever club is under control.
TEST_F(TeamEditorTest, TheActiveClubBoxSelectsAsTheClubPickerDoes)
{
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club && t->league == club->league) other = t;
    ASSERT_NE(other, nullptr);
    activeUserTeam = other;
    UpdateTeamCombos();
    auto *teams = shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams");
    auto *yours = shell::GadgetAs<ifsoGUI_Combobox>("cmbYourActiveTeam");
    ASSERT_TRUE(teams && yours);
    ASSERT_NE(displayedTeam, nullptr);
    ASSERT_NE(displayedTeam, other) << "the picker kept the club it showed";
    EXPECT_EQ(teams->GetSelectedData(), displayedTeam->id);
    EXPECT_EQ(yours->GetSelectedData(), displayedTeam->id);
    EXPECT_EQ(yours->Items.size(), teams->Items.size());
    // Another club chosen in the picker: both boxes follow it.
    teams->SetSelectedData(other->id);
    UpdateTeamCombos();
    EXPECT_EQ(displayedTeam, other);
    EXPECT_EQ(yours->GetSelectedData(), other->id);
}

TEST_F(TeamEditorTest, TheDisbandButtonMarksAndUnmarks)
{
    ASSERT_EQ(club->expansionStatus, 0);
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
    club->imgLogo = nullptr;
    Edit("txtEditorTeamLogoText", "ALD");
    QueueClick("btnEditorRegenLogo");
    shell.MainLoopFrame();
    EXPECT_TRUE(club->imgLogo);
    EXPECT_EQ(club->showLogoText, 1);
    EXPECT_EQ(club->logoText, "ALD");
}

TEST(ClubPictures, NamesFromTheWorldNeverLeaveThePicturesFolder)
{
    for (const char *name : {"../../etc/passwd", "..", "a/b\\c", "/abs"}) {
        const std::string path = ClubPicturePath("Logos/Club/", name);
        EXPECT_EQ(path.rfind(ClubImageFolder() + "Logos/Club/", 0), 0u) << path;
        const std::string file = path.substr((ClubImageFolder() + "Logos/Club/").size());
        EXPECT_EQ(file.find('/'), std::string::npos) << path;
        EXPECT_NE(file, "...png") << path;
    }
}

}  // namespace
