// Finals that take more clubs than a league has could never be played: the
// custom game dialog and the league editor refuse such a choice (a finals
// system, or fewer clubs than the finals take) where it is made, say why,
// and show the league's own choice again.
#include "window_steps.h"

#include "shell/gadgets/mltextbox.h"
#include "world/records/league.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FinalsChoiceWindowTest : public CareerWindowSteps {
protected:
    using CareerWindowSteps::ClickItem;
    // The item of that text, clicked; the choice may be refused, so what the
    // box then shows is left to the test.
    void ClickItem(std::string_view comboName, std::string_view item)
    {
        auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(comboName);
        ASSERT_NE(combo, nullptr) << comboName;
        int index = -1;
        for (size_t i = 0; i < combo->Items.size(); ++i)
            if (combo->Items[i].Name == item) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << item << " is not among the items of " << comboName;
        ClickItem(combo, index);
    }
    static std::string Shows(std::string_view comboName)
    {
        auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(comboName);
        return combo && combo->SelectedIndex >= 0 ? combo->GetSelectedName() : std::string();
    }
    static bool Says(std::string_view box, std::string_view piece) { return Text(box).find(piece) != std::string::npos; }
};

TEST_F(FinalsChoiceWindowTest, TheCustomGameRefusesFinalsForMoreClubsThanTheLeagueHas)
{
    Click("btnNewCustomGame");
    ASSERT_TRUE(Shown("pnlCustomGame"));
    TLeague *league = displayedLeague;
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(Shows("cmbEditorCustomLeagueFinalsType"), "Final Eight");
    ASSERT_EQ(league->teams, 12);

    // Two clubs for finals of eight: refused, the box shows 12 again.
    ASSERT_NO_FATAL_FAILURE(ClickItem("cmbEditorCustomLeagueTeams", "2"));
    EXPECT_EQ(league->teams, 12);
    EXPECT_EQ(Shows("cmbEditorCustomLeagueTeams"), "12");
    EXPECT_TRUE(Says("lblCustomGameProblem", "\"Final Eight\" takes the top 8 clubs")) << Text("lblCustomGameProblem");
    EXPECT_TRUE(Says("lblCustomGameProblem", "this league has 2")) << Text("lblCustomGameProblem");
    Shot("custom_game_two_clubs_refused");

    // Finals of two first, then two clubs: both taken.
    ASSERT_NO_FATAL_FAILURE(ClickItem("cmbEditorCustomLeagueFinalsType", "Grand Final Only"));
    EXPECT_EQ(league->finalstype, 2);
    EXPECT_EQ(Text("lblCustomGameProblem"), "");
    ASSERT_NO_FATAL_FAILURE(ClickItem("cmbEditorCustomLeagueTeams", "2"));
    EXPECT_EQ(league->teams, 2);
    EXPECT_EQ(Shows("cmbEditorCustomLeagueTeams"), "2");

    // Finals of eight for two clubs: refused, the box shows the league's own.
    ASSERT_NO_FATAL_FAILURE(ClickItem("cmbEditorCustomLeagueFinalsType", "Final Eight"));
    EXPECT_EQ(league->finalstype, 2);
    EXPECT_EQ(Shows("cmbEditorCustomLeagueFinalsType"), "Grand Final Only");
    EXPECT_TRUE(Says("lblCustomGameProblem", "this league has 2")) << Text("lblCustomGameProblem");
    Shot("custom_game_final_eight_refused");

    // The choices taken are the game's: a day on, saved, loaded, read back.
    const int leagueId = league->id;
    Type("txtEditorCustomGameName", "Window Finals Custom");
    Click("btnCustomGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    ASSERT_NO_FATAL_FAILURE(CoachTheNewCareer());
    ASSERT_TRUE(Shown("pnlMain"));
    ASSERT_NO_FATAL_FAILURE(ContinueUntil("Tomorrow"));
    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    TLeague *loaded = TLeague::list.FindById(leagueId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->teams, 2);
    EXPECT_EQ(loaded->finalstype, 2);
}

TEST_F(FinalsChoiceWindowTest, TheLeagueEditorRefusesFinalsForMoreClubsThanTheLeagueHas)
{
    StartCareer("Window Finals Choice");
    TLeague *league = OpenLeagueEditor();
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(league->seasonstatus, 4);
    auto *finals = shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorFinalsType");
    ASSERT_NO_FATAL_FAILURE(Reach(finals));
    const int own = league->finalstype;
    const std::string shown = Shows("cmbEditorFinalsType");

    // Four clubs, finals of eight: refused, said, and the box shows the league's own.
    ASSERT_NO_FATAL_FAILURE(ClickItem("cmbEditorFinalsType", "Final Eight"));
    EXPECT_EQ(league->finalstype, own);
    EXPECT_EQ(Shows("cmbEditorFinalsType"), shown);
    EXPECT_TRUE(Says("lblEditorLeagueMessage", "\"Final Eight\" takes the top 8 clubs"))
        << Text("lblEditorLeagueMessage");
    EXPECT_TRUE(Says("lblEditorLeagueMessage", "this league has 4")) << Text("lblEditorLeagueMessage");
    Shot("league_editor_final_eight_refused");

    // Finals of four for its four clubs are taken.
    ASSERT_NO_FATAL_FAILURE(ClickItem("cmbEditorFinalsType", "Final Four"));
    EXPECT_EQ(league->finalstype, 4);
    EXPECT_EQ(Shows("cmbEditorFinalsType"), "Final Four");

    // A day on, saved, loaded: the league and its editor still say Final Four.
    const int leagueId = league->id;
    ASSERT_NO_FATAL_FAILURE(ContinueUntil("Tomorrow"));
    ASSERT_NO_FATAL_FAILURE(QuitAndLoad());
    TLeague *loaded = TLeague::list.FindById(leagueId);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->finalstype, 4);
    ASSERT_EQ(OpenLeagueEditor(), loaded);
    EXPECT_EQ(Shows("cmbEditorFinalsType"), "Final Four");
}

}  // namespace
