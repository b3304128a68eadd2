// The real program in a real window (under Xvfb when there is no display):
// a user's road from the main menu into a running career, driven through the
// gadget kit's input by the project's screen driver. Each step leaves a
// screenshot in the folder given as the last argument.
#include "window_steps.h"

#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "kit/check_box.h"
#include "kit/kit.h"
#include "kit/testing/screen_driver.h"
#include "shell/app.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/list_rows.h"
#include "world/records/coach.h"
#include "world/newgame/data_folder.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class CareerWindowTest : public CareerWindowSteps {
protected:
    static bool AMatchWasPlayed()
    {
        for (const TFixture *f : TFixture::list)
            if (f->year == currentYear && f->finished == 1)
                return true;
        return false;
    }
    // The club's match of today waits for the user (its preview).
    static bool ClubPlaysToday(const TTeam *club)
    {
        for (const TFixture *f : TFixture::list)
            if (f->year == currentYear && f->week == currentDay && f->finished == 0 &&
                (f->hometeam == club || f->awayteam == club))
                return true;
        return false;
    }
    // Day by day (Tomorrow) until the first results, as a user who wants to
    // see the matches played does.
    void ContinueToFirstResults()
    {
        for (int day = 0; day < 80 && !AMatchWasPlayed(); ++day) ContinueUntil("Tomorrow");
        EXPECT_TRUE(AMatchWasPlayed()) << "no match by day " << currentDay;
    }
    // Next Event until the advance stops at the club's first match; the
    // stops before it (notices that need the user) are passed over.
    void ContinueToClubsFirstMatch()
    {
        for (int stop = 0; stop < 20 && !ClubPlaysToday(activeUserTeam); ++stop) ContinueUntil("Next Event");
        EXPECT_TRUE(ClubPlaysToday(activeUserTeam)) << "day " << currentDay;
    }
    void CoachNames()
    {
        Type("txtNewGameFirstName", "Casey");
        Type("txtNewGameLastName", "Jones");
    }
};

TEST_F(CareerWindowTest, NewCareerWithAClubReachesItsFirstMatchDay)
{
    Shot("main_menu");
    Click("btnNewGame");
    ASSERT_TRUE(Shown("pnlInitGame"));
    Click("btnInitGameContinue");  // no name yet
    EXPECT_FALSE(Text("lblNewGameProblem").empty());
    Shot("name_refused");
    Type("txtNewGameName", "Window Career");
    auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    ASSERT_NE(scenario, nullptr);
    for (size_t i = 0; i < scenario->Items.size(); ++i)
        if (scenario->Items[i].Name == "tiny")
            scenario->SetSelected(static_cast<int>(i));
    Shot("game_name");
    Click("btnInitGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    CoachNames();
    Shot("coach_and_club");
    const std::string clubText = Text("cmbNewGameTeam");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(Text("lblYourTeamInfo", 1), "Wednesday, 1 January, 2020");
    EXPECT_NE(Text("lblYourTeamInfo", 0).find(activeUserTeam->name), std::string::npos);
    EXPECT_NE(clubText.find(activeUserTeam->name), std::string::npos);
    Shot("main_frame");

    ContinueToClubsFirstMatch();
    EXPECT_GT(currentDay, 1);
    EXPECT_NE(Text("lblYourTeamInfo", 1), "Wednesday, 1 January, 2020");
    Shot("first_match_day");
}

TEST_F(CareerWindowTest, AnUnemployedCareerRunsToTheFirstMatches)
{
    Click("btnNewGame");
    Type("txtNewGameName", "Window Unemployed");
    auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    for (size_t i = 0; i < scenario->Items.size(); ++i)
        if (scenario->Items[i].Name == "tiny")
            scenario->SetSelected(static_cast<int>(i));
    Click("btnInitGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    CoachNames();
    ASSERT_TRUE(driver->Tick(shell::Gadget("chkStartUnemployed")));
    Shot("unemployed_choice");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(Text("lblYourTeamInfo", 0), "Unemployed");
    EXPECT_EQ(Text("lblYourTeamInfo", 1), "Wednesday, 1 January, 2020");
    Shot("main_frame");
    ContinueToFirstResults();
    Shot("first_match_day");
}

TEST_F(CareerWindowTest, AnUnemployedCoachAppliesForAJobAndLandsOnHisClub)
{
    Click("btnNewGame");
    Type("txtNewGameName", "Window Job");
    auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    for (size_t i = 0; i < scenario->Items.size(); ++i)
        if (scenario->Items[i].Name == "tiny")
            scenario->SetSelected(static_cast<int>(i));
    Click("btnInitGameContinue");
    CoachNames();
    ASSERT_TRUE(driver->Tick(shell::Gadget("chkStartUnemployed")));
    Click("btnNewGameContinue");
    ASSERT_EQ(activeUserTeam, nullptr);
    ASSERT_TRUE(Shown("pnlCoachUnemployed"));
    Shot("unemployed_screen");
    // A club sacks its coach; the next day's refresh lists the vacancy.
    TTeam *club = nullptr;
    for (TTeam *t : TTeam::list)
        if (!club && t->headcoach && t->league) club = t;
    ASSERT_NE(club, nullptr);
    club->headcoach->Fire(1);
    ContinueUntil("Tomorrow");
    ASSERT_EQ(club->headcoach, nullptr) << "the club hired on the day it lost its coach";
    Click("btnGame");
    auto *jobs = shell::GadgetAs<ifsoGUI_MCListBox>("mclAvailableJobs", shell::IndexIn("mclAvailableJobs", "tabGame"));
    ASSERT_NE(jobs, nullptr);
    ASSERT_TRUE(driver->SwitchTab(shell::GadgetAs<ifsoGUI_Tabber>("tabGame"), "Jobs"));
    app.MainLoopFrame();
    int row = -1;
    for (int r = 0; r < jobs->NumRows; ++r)
        if (shell::RowId(jobs, r) == club->id) row = r;
    ASSERT_GE(row, 0) << club->name << " is not among the jobs";
    Shot("jobs");
    // The Apply cell of the club's row, pressed as the user does.
    int ax, ay;
    jobs->AbsoluteRect(ax, ay);
    const MCLColumnCore &apply = *jobs->Columns[2];
    const int px = ax + jobs->BorderLeft + apply.Left + apply.Width / 2 - jobs->OriginX;
    const int py = ay + jobs->BorderTop + (jobs->ShowColumnHeader ? jobs->ColHeadHeight : 0) +
                   (row - jobs->TopItem) * jobs->ItemHeight + jobs->ItemHeight / 2;
    ASSERT_TRUE(driver->ClickAt(px, py));
    app.MainLoopFrame();
    ASSERT_TRUE(Shown("pnlHireFire"));
    EXPECT_EQ(Text("lblHireFire"), "Are you sure you want to coach " + club->name + "?");
    Shot("application");
    Click("btnHireFireOK");
    EXPECT_EQ(activeUserTeam, club);
    ASSERT_NE(yourCoach, nullptr);
    EXPECT_EQ(yourCoach->team, club);
    EXPECT_EQ(yourCoach->firstname, "Casey");
    EXPECT_TRUE(Shown("pnlCoach"));
    EXPECT_FALSE(Shown("pnlCoachUnemployed"));
    EXPECT_NE(Text("lblYourTeamInfo", 0).find(club->name), std::string::npos) << Text("lblYourTeamInfo", 0);
    // The main frame's pickers and the coach screen are the new club's.
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague")->GetSelectedData(), club->league->id);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams")->GetSelectedData(), club->id);
    EXPECT_EQ(displayedTeam, club);
    EXPECT_EQ(Text("lblTradeYourTeamName"), club->name + " " + club->nickname);
    Shot("hired");
    // The next day he is still the club's coach.
    ContinueUntil("Tomorrow");
    EXPECT_EQ(activeUserTeam, club);
    EXPECT_EQ(club->headcoach, yourCoach);
}

TEST_F(CareerWindowTest, ACustomGameOfTwoLeagues)
{
    Click("btnNewCustomGame");
    ASSERT_TRUE(Shown("pnlCustomGame"));
    Click("btnCustomGameAddState");
    ASSERT_EQ(TLeague::list.Count(), 2u);
    Type("txtEditorCustomGameName", "Window World");
    Shot("custom_game");
    Click("btnCustomGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    CoachNames();
    Shot("coach_and_club");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(gamename, "Window World");
    EXPECT_NE(Text("lblYourTeamInfo", 0).find(activeUserTeam->name), std::string::npos);
    Shot("main_frame");
    ContinueToClubsFirstMatch();
    Shot("first_match_day");

    // The world a custom game makes is one its own save loads back.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("custom_game_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string message;
    ASSERT_TRUE(SaveGameTo((dir / "custom.sav").string(), false, &message)) << message;
    EXPECT_TRUE(LoadGame("custom.sav", dir.string() + "/", &message)) << message;
    std::filesystem::remove_all(dir);
}

// The coach panel of a second game shows nothing of the first: no names, no
// tick, the birth date and gender it showed at start-up.
TEST_F(CareerWindowTest, ASecondGameStartsFromAnEmptyForm)
{
    const char *choices[] = {"cmbGender", "cmbNewGameMonth", "cmbNewGameYear"};
    std::vector<int> defaults;
    for (const char *name : choices) defaults.push_back(shell::GadgetAs<ifsoGUI_Combobox>(name)->SelectedIndex);
    auto *day = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameLeague", 0);
    ASSERT_NE(day, nullptr);
    const int dayDefault = day->SelectedIndex;
    const auto formIsEmpty = [&](const char *when) {
        EXPECT_EQ(Text("txtNewGameFirstName"), "") << when;
        EXPECT_EQ(Text("txtNewGameLastName"), "") << when;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_CheckBox>("chkStartUnemployed")->GetChecked(), 0) << when;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_CheckBox>("chkFantasyDraft")->GetChecked(), 0) << when;
        for (size_t i = 0; i < std::size(choices); ++i)
            EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>(choices[i])->SelectedIndex, defaults[i]) << choices[i] << " " << when;
        EXPECT_EQ(day->SelectedIndex, dayDefault) << when;
    };

    // The first game: an unemployed coach born in March.
    Click("btnNewGame");
    Type("txtNewGameName", "Window First Game");
    auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    for (size_t i = 0; i < scenario->Items.size(); ++i)
        if (scenario->Items[i].Name == "tiny") scenario->SetSelected(static_cast<int>(i));
    ASSERT_TRUE(driver->Tick(shell::Gadget("chkFictionalPlayers")));
    Click("btnInitGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    formIsEmpty("the first game");
    CoachNames();
    Pick(shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameMonth"), defaults[1] == 2 ? "Apr" : "Mar");
    ASSERT_TRUE(driver->Tick(shell::Gadget("chkStartUnemployed")));
    Shot("first_game_form");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    ASSERT_EQ(activeUserTeam, nullptr);
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));

    // A custom game next: its coach panel is empty, and it starts at a club.
    Click("btnNewCustomGame");
    Type("txtEditorCustomGameName", "Window Second Game");
    Click("btnCustomGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    formIsEmpty("the custom game");
    Shot("custom_game_form");
    CoachNames();
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));
    EXPECT_NE(activeUserTeam, nullptr) << "the custom game started unemployed";
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));

    // And a new career after it: the set-up dialog is empty too.
    Click("btnNewGame");
    ASSERT_TRUE(Shown("pnlInitGame"));
    EXPECT_EQ(Text("txtNewGameName"), "");
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_CheckBox>("chkFictionalPlayers")->GetChecked(), 0);
    Shot("third_game_set_up");
    Type("txtNewGameName", "Window Third Game");
    for (size_t i = 0; i < scenario->Items.size(); ++i)
        if (scenario->Items[i].Name == "tiny") scenario->SetSelected(static_cast<int>(i));
    Click("btnInitGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    formIsEmpty("the third game");
    Shot("third_game_form");
}

}  // namespace
