// A whole season of the default world in the real window, played as a user
// plays it: a new career, Continue (pressed in the middle of the button)
// through the season with the default options, the first match watched and
// left at the siren, the finals, the drafts of the season and of the
// offseason completed in their room, then a save, the
// menu and a load. After every step a screen must be shown and its main list
// or tiles must hold the rows the world has for them; each page checked is
// kept as a screenshot.
#include "window_steps.h"

#include "kit/kit.h"
#include "kit/label.h"
#include "match/engine/engine.h"
#include "shell/dispatch.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "screens/panels.h"
#include "shell/shell_state.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "world/records/tribunal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Expected row counts are worked out from the live world records at the moment of the check, so
// the helpers come in pairs: some read a gadget, others count records. CheckScreen compares the
// two after a step, and Continue is the step that moves the calendar.
class SeasonWindowTest : public CareerWindowSteps {
protected:
    void SetUp() override
    {
        CareerWindowSteps::SetUp();
        SetScenarioRoot("");  // the default world of the runnable folder
    }

    // The gadget is looked up by name within one panel. A negative index means the panel has no
    // such gadget and gives null, which callers must allow for.
    static ifsoGUI_MCListBox *ListOn(std::string_view name, std::string_view panel)
    {
        const int k = shell::IndexIn(name, panel);
        return k >= 0 ? shell::GadgetAs<ifsoGUI_MCListBox>(name, k) : nullptr;
    }
    // Gives -1 for a list that is not there, so it differs from an empty list (0). Both a
    // comparison with a record count and a "greater than 0" check then fail instead of passing by
    // accident.
    static int Rows(std::string_view name, std::string_view panel = "pnlLeague")
    {
        const ifsoGUI_MCListBox *list = ListOn(name, panel);
        return list ? list->NumRows : -1;
    }
    static int ClubsOf(const TLeague *league)
    {
        int n = 0;
        for (const TTeam *t : TTeam::list) n += t->league == league ? 1 : 0;
        return n;
    }
    // With no tabber or no tab selected the caption is empty, so a comparison with a page name is
    // simply false and the checks for that page are skipped.
    static std::string CurrentTab(std::string_view tabber)
    {
        const auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>(tabber);
        return tabs && tabs->GetCurrentTab() >= 0 ? tabs->GetTabCaption(tabs->GetCurrentTab()) : std::string();
    }
    // Counts the shown tiles among pnlLeagueMatch0 to pnlLeagueMatch8, so the result lies between
    // 0 and 9.
    static int TilesShown()
    {
        int n = 0;
        for (int i = 0; i < 9; ++i) n += Shown("pnlLeagueMatch" + std::to_string(i)) ? 1 : 0;
        return n;
    }

    // A press in the middle of a gadget, where the user aims.
    void ClickMiddle(std::string_view name)
    {
        ifsoGUI_Base *g = nullptr;
        // Several gadgets can share a name. Hidden ones are passed over, and if more than one is
        // shown the last wins.
        for (ifsoGUI_Base *candidate : shell::GadgetsNamed(name))
            if (candidate->IsShown()) g = candidate;
        ASSERT_NE(g, nullptr) << name << " is not on screen";
        int ax, ay;
        g->AbsoluteRect(ax, ay);
        // The press goes to a point, not to the gadget: one at 100,40 of size 200 x 30 is pressed
        // at 200,55.
        ASSERT_TRUE(driver->ClickAt(ax + g->w / 2, ay + g->h / 2)) << name;
        app.MainLoopFrame();
    }
    void Continue(std::string_view item)
    {
        ChooseSimulateUntil(item);
        // A fatal assertion leaves only the function it stands in, so a failed choice has to be
        // caught here or the button would be pressed with the wrong item.
        if (::testing::Test::HasFatalFailure()) return;
        // Read before the press, because the check below compares it with the day afterwards.
        const int day = currentDay;
        ClickMiddle("btnContinue");
        // Something always happens: the day moves, or a screen needs the user.
        EXPECT_TRUE(currentDay != day || currentFixture || Shown("pnlDraft") || Shown("pnlTrophy"))
            << item << " moved nothing on day " << day;
    }

    // The screen after a step: one is shown, with the rows the world has.
    void CheckScreen(const std::string &step)
    {
        ASSERT_TRUE(Shown("pnlMain") || Shown("pnlDraft") || shell::IsShownNamed("pnlGame", 0)) << step;
        // The premiership trophy stands over the main frame on its own.
        ASSERT_TRUE(shell::AnyMainPanelShown() || Shown("pnlTrophy")) << step << ": only the main frame is left";
        if (Shown("pnlLeague") && displayedLeague) {
            const std::string page = CurrentTab("tabLeague");
            if (page == "Matches") {
                // Only undeleted games outside the playoffs, in the league and round on display,
                // call for tiles. A page whose round has none of these may be empty without
                // failing.
                bool due = false;
                for (const TFixture *f : TFixture::list)
                    if (f->league == displayedLeague->id && !f->isDeleted && f->playoff == 0 &&
                        f->round_bye == displayedRound)
                        due = true;
                if (due) {
                    EXPECT_GT(TilesShown(), 0) << step << ": round " << displayedRound << " has games";
                }
            } else if (page == "Ladder") {
                // One row for each club: a league of 18 clubs must show 18 rows, and a missing
                // list (-1) fails too.
                EXPECT_EQ(Rows("mclLadder"), ClubsOf(displayedLeague)) << step;
            } else if (page == "Overview") {
                EXPECT_EQ(Rows("mclLadderOverview"), ClubsOf(displayedLeague)) << step;
            }
        }
        // The header belongs to the main frame, so it is not checked while only the draft room or
        // the match is shown, nor when the user has no team.
        if (activeUserTeam && Shown("pnlMain")) {
            EXPECT_NE(Text("lblYourTeamInfo", 0).find(activeUserTeam->name), std::string::npos)
                << step << ": " << Text("lblYourTeamInfo", 0);
        }
        // Taken last: a failed EXPECT above still leaves its picture, while a failed ASSERT
        // returns before it.
        Shot(step);
    }

    // Coach -> Options: the user's matches are simulated from now on.
    void SimulateTheClubsMatches()
    {
        ASSERT_NO_FATAL_FAILURE(SimulateOwnMatches());
        // Reads the option back from the coach's record, so a click that changed only the screen
        // would fail here.
        ASSERT_EQ(activeUserTeam->headcoach->simulategames, 1);
    }

    // Without a sub page, the inner tabber stays as it was. When one is given, its tabber must be
    // named too.
    void OpenLeaguePage(std::string_view page, std::string_view sub = {}, std::string_view subTabber = {})
    {
        Click("btnLeague");
        SwitchTo("tabLeague", page);
        if (!sub.empty()) SwitchTo(subTabber, sub);
    }
};

// Each pass of the main loop deals with whatever screen is open: a match preview, a draft room, or
// otherwise the next press of Continue. The flags gathered on the way are checked after it, then
// the league, coach and game pages, and finally the save and load.
TEST_F(SeasonWindowTest, AWholeSeasonOfTheDefaultWorldNeverLeavesAScreenBlankOrStale)
{
    Click("btnNewGame");
    Type("txtNewGameName", "Season");
    auto *scenario = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameScenario");
    ASSERT_NE(scenario, nullptr);
    // The world is picked by its name, so its position in the list does not matter. The assertion
    // below stops the test before a career starts in another world.
    bool found = false;
    for (size_t i = 0; i < scenario->Items.size(); ++i)
        if (scenario->Items[i].Name == "2020") {
            scenario->SetSelected(static_cast<int>(i));
            found = true;
        }
    ASSERT_TRUE(found) << "the default world is listed";
    Click("btnInitGameContinue");
    Type("txtNewGameFirstName", "Casey");
    Type("txtNewGameLastName", "Jones");
    Click("btnNewGameContinue");
    ASSERT_NE(activeUserTeam, nullptr);
    // These two pointers serve up to the save. After the load the test goes through activeUserTeam
    // again.
    TTeam *club = activeUserTeam;
    TLeague *league = club->league;
    ASSERT_NE(league, nullptr);
    ASSERT_EQ(activeUserTeam->headcoach->showmatchscores, 1) << "scores are shown by default";
    CheckScreen("new_career");

    bool watched = false, sawScores = false, sawDraftEnd = false, sawNationalDraft = false;
    int step = 0;
    // Through the season, its finals and the offseason's drafts (the last
    // one the league holds, when it holds any).
    const int startYear = currentYear;
    // A negative day means no such draft, so the later of the two is the one to wait for: 300 and
    // -1 give 300, and both negative give -1.
    const int lastDraftDay = std::max(league->draftday, league->rookiedraftday);
    // Captures by reference, so each call sees the present state. With a last draft day of 320 it
    // turns true from day 321, once the room is closed and at least one draft was completed there.
    const auto draftsOver = [&] {
        if (league->seasonstatus != 4 || !sawDraftEnd) return false;
        return lastDraftDay < 0 || (currentDay > lastDraftDay && !Shown("pnlDraft"));
    };
    // The limit of 700 and the year check end the loop when the drafts never finish. Passes that
    // end in continue count as steps too.
    for (; step < 700 && !draftsOver() && currentYear == startYear; ++step) {
        if (currentFixture && shell::IsShownNamed("pnlGame", 0)) {
            CheckScreen("preview");
            if (!watched) {
                PlayWatching();
                watched = true;
                CheckScreen("after_the_watched_match");
                // The match just watched has its score on the league's pages.
                const TFixture *played = nullptr;
                // Keeps the last finished game of the club in list order; it only has to exist.
                for (const TFixture *f : TFixture::list)
                    if (f->finished == 1 && (f->hometeam == club || f->awayteam == club)) played = f;
                ASSERT_NE(played, nullptr);
                OpenLeaguePage("Matches");
                CheckScreen("watched_result");
                SimulateTheClubsMatches();
                CheckScreen("simulate_option");
            } else {
                // A later preview is backed out of and the option set again, so only the first
                // match is watched.
                ClickMiddle("btnPreviewBack");
                SimulateTheClubsMatches();
            }
            continue;
        }
        if (Shown("pnlDraft")) {
            // Only a room open on or after the draft day, with the season in status 4, counts
            // here. An earlier draft sets sawDraftEnd alone.
            if (league->seasonstatus == 4 && currentDay >= league->draftday) sawNationalDraft = true;
            CheckScreen("draft_" + std::to_string(step));
            Click("btnFinishDraft");
            // Counted only once the room has closed; if it is still open, the next pass presses
            // the button again.
            if (!Shown("pnlDraft")) sawDraftEnd = true;
            CheckScreen("draft_completed_" + std::to_string(step));
            continue;
        }
        // There is no continue here: once the trophy is closed, the same pass goes on to press
        // Continue.
        if (Shown("pnlTrophy")) {
            CheckScreen("trophy");
            Click("btnTrophyClose");
        }
        // A fixture's week is compared with a day number: on day 20, a game with week 21 makes
        // tomorrow a game day. Going one day at a time then stops on that day's results.
        const bool gameDay = [&] {
            for (const TFixture *f : TFixture::list)
                if (f->league == league->id && f->week == currentDay + 1 && !f->isDeleted) return true;
            return false;
        }();
        Continue(gameDay ? "Tomorrow" : "Next Event");
        if (::testing::Test::HasFatalFailure()) return;
        if (gameDay && !currentFixture && Shown("pnlLeague") && CurrentTab("tabLeague") == "Matches") sawScores = true;
        // The step number keeps the names apart when several steps fall on the same day.
        CheckScreen("day_" + std::to_string(currentDay) + "_" + std::to_string(step));
        if (::testing::Test::HasFatalFailure()) return;
    }
    EXPECT_TRUE(watched) << "the first match was watched";
    EXPECT_TRUE(sawScores) << "a game day showed the league's scores";
    EXPECT_TRUE(sawDraftEnd) << "a draft was completed from its room";
    if (league->draftday >= 0) {
        EXPECT_TRUE(sawNationalDraft) << "the offseason's draft was held in its room";
    }
    // The loop can also end by its step limit or a new year; asking again tells those endings from
    // a finished season.
    EXPECT_TRUE(draftsOver()) << "the season's drafts were over by day " << currentDay;

    // The pages of a season played.
    OpenLeaguePage("Ladder");
    CheckScreen("ladder");
    const std::string header = Text("lblYourTeamInfo", 0);
    const ifsoGUI_MCListBox *ladder = ListOn("mclLadder", "pnlLeague");
    ASSERT_NE(ladder, nullptr);
    // Row 0 is place 1, and 0 means the club was not found. A club in row 2 must have leaguepos 3
    // and " | 3" in the header.
    int place = 0;
    for (int r = 0; r < ladder->NumRows; ++r)
        if (ladder->GetCellValueString(0, r).find(club->name) != std::string::npos) place = r + 1;
    EXPECT_EQ(club->leaguepos, place);
    EXPECT_NE(header.find(" | " + std::to_string(place)), std::string::npos) << header << " vs place " << place;

    OpenLeaguePage("History", "Awards", "tabLeagueHistory");
    EXPECT_GT(Rows("mclLeagueAwards"), 0);
    CheckScreen("awards");
    OpenLeaguePage("History", "Top Performers", "tabLeagueHistory");
    CheckScreen("top_performers");
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeagueTopPerformerYear");
    ASSERT_NE(years, nullptr);
    ASSERT_FALSE(years->Items.empty());
    EXPECT_EQ(years->SelectedIndex, 0) << "the first year listed";
    OpenLeaguePage("History", "Draft History", "tabLeagueHistory");
    CheckScreen("draft_history");
    // The history must have rows only if some pick of this league has both a player and a team.
    bool drafted = false;
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league == league && p->player && p->team) drafted = true;
    if (drafted) {
        EXPECT_GT(Rows("mclDraftHistory"), 0);
    }
    OpenLeaguePage("Reports", "Tribunal", "tabLeagueInjury");
    // Entries without a player are not counted, and the list must match the count exactly, even
    // when it is 0.
    int charges = 0;
    for (const TTribunal *t : TTribunal::list) charges += t->player ? 1 : 0;
    EXPECT_EQ(Rows("mclLeagueTribunalList"), charges);
    CheckScreen("tribunal");

    Click("btnCoach");
    SwitchTo("tabCoach", "Scouting");
    SwitchTo("tabScoutingList", "Player Search");
    EXPECT_TRUE(shell::Gadget("pgPlayerSearch")->Children.empty());
    CheckScreen("player_search");
    SwitchTo("tabCoach", "List Management");
    SwitchTo("tabCoachList", "Trades");
    CheckScreen("trades");
    Click("btnGame");
    SwitchTo("tabGame", "Jobs");
    CheckScreen("jobs");

    // Save, leave for the menu, load: the frame shows the club again.
    Click("btnMainSave");
    Click("btnMainExit");
    ASSERT_TRUE(Shown("pnlMainMenu"));
    Shot("menu");
    Click("btnLoadGame");
    auto *selector = shell::GadgetAs<ifsoGUI_FileSelector>("fileLoadGame");
    ASSERT_NE(selector, nullptr);
    // The name follows from the career name typed at the start. The click is only queued, so a
    // frame has to run before the result can be checked.
    selector->FileName = "Season.sav";
    GUI.QueueEvent(ifsoGUI_Event{selector, ifsoGUI_EVENT_CLICK, 0, 0, 1});
    app.MainLoopFrame();
    ASSERT_TRUE(Shown("pnlMain"));
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_FALSE(shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague")->Items.empty());
    EXPECT_FALSE(shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams")->Items.empty());
    CheckScreen("loaded");
    // Playing one more day shows that the loaded career can go on, not just be displayed.
    Continue("Tomorrow");
    CheckScreen("loaded_next_day");
}

}  // namespace
