// The expansion panel on the real shell: the league editor's "Add Team"
// opens it with a proposed club and says when the club would join; the
// panel's "Add Team" makes the club the user typed and goes back to the league.
#include "new_game_fixture.h"

#include "gfx/image_io.h"
#include "kit/label.h"
#include "kit/tabber.h"
#include "kit/text_box.h"
#include "screens/panels.h"
#include "world/records/news.h"
#include "world/records/stadium.h"
#include "world/records/team.h"

#include <filesystem>

namespace {

class ExpansionPanelTest : public NewGameTest {
protected:
    void BeforeMainPanel() override { displayedLeague = TLeague::FindById(1); }
    // The league screen's editor page, then its "Add Team".
    void OpenPanel()
    {
        ASSERT_TRUE(ClickAndRun("btnLeague"));
        auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabLeague");
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(driver->SwitchTab(tabs, "Editor"));
        shell.MainLoopFrame();
        ASSERT_TRUE(ClickAndRun("btnLeagueExpansion"));
        ASSERT_TRUE(Shown("pnlLeagueExpansion"));
        EXPECT_FALSE(Shown("pnlLeague"));
    }
    static std::string Box(int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtExpansionTeamName", k)->GetText(); }
    static std::string Caption(std::string_view name)
    {
        auto *label = shell::GadgetAs<ifsoGUI_Label>(name);
        return label ? label->GetCaption() : std::string("(none)");
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
};

TEST_F(ExpansionPanelTest, AClubTypedInThePanelWaitsForTheLeaguesOffseason)
{
    OpenPanel();
    // A proposed club: a city of the league's country that no club is named after.
    EXPECT_FALSE(Box(0).empty());
    EXPECT_EQ(Box(1), "Stars");
    EXPECT_EQ(Box(0), Box(2));
    // A new game opens in the offseason before the season's start week: the
    // club would wait for the offseason after the coming season.
    ASSERT_EQ(displayedLeague->seasonstatus, 4);
    EXPECT_EQ(Caption("lblExpansionInfo"),
              "If created, this team will be added to the league following the conclusion of the next season.");
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbExpansionTeamLogoStyle")->GetSelectedName(), "Plain");

    ASSERT_TRUE(driver->Type(shell::Gadget("txtExpansionTeamName", 0), "Kestrel Bay"));
    ASSERT_TRUE(driver->Type(shell::Gadget("txtExpansionTeamName", 1), "Hawks"));
    ASSERT_TRUE(driver->Type(shell::Gadget("txtExpansionTeamName", 2), "Kestrel Bay"));
    ASSERT_TRUE(driver->Type(shell::Gadget("txtExpansionTeamName", 3), "TAS"));
    shell::GadgetAs<ifsoGUI_Combobox>("cmbExpansionTeamLogoStyle")->SetSelectedData(2);
    Screenshot("expansion_panel.png");

    const size_t clubs = TTeam::list.Count();
    ASSERT_TRUE(ClickAndRun("btnAddExpansionTeam"));
    EXPECT_FALSE(Shown("pnlLeagueExpansion"));
    EXPECT_TRUE(Shown("pnlLeague"));
    ASSERT_EQ(TTeam::list.Count(), clubs + 1);
    const TTeam *club = TTeam::list.Back();
    EXPECT_EQ(club->name, "Kestrel Bay");
    EXPECT_EQ(club->nickname, "Hawks");
    EXPECT_EQ(club->state, "TAS");
    EXPECT_EQ(club->abbr, "K.B.");
    EXPECT_EQ(club->jumpertype, "Stripes");
    EXPECT_EQ(club->expansionStatus, 1);
    EXPECT_EQ(club->nextLeagueId, 1);
    EXPECT_EQ(club->league, nullptr);
    ASSERT_NE(club->stadium, nullptr);
    EXPECT_EQ(club->stadium->name.rfind("Kestrel Bay ", 0), 0u);
    ASSERT_FALSE(TNews::list.Empty());
    EXPECT_EQ(TNews::list.Front()->news, "Kestrel Bay to join league");
    Screenshot("expansion_back_to_league.png");
}

TEST_F(ExpansionPanelTest, AnEmptyCityMakesNoClub)
{
    OpenPanel();
    ASSERT_TRUE(driver->Type(shell::Gadget("txtExpansionTeamName", 2), ""));
    const size_t clubs = TTeam::list.Count();
    ASSERT_TRUE(ClickAndRun("btnAddExpansionTeam"));
    EXPECT_EQ(TTeam::list.Count(), clubs);
    EXPECT_TRUE(Shown("pnlLeague"));
}

}  // namespace
