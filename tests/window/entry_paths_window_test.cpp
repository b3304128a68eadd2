// Each way into a world, taken in a real window as a user takes it: a new
// career at a club of either league, unemployed, a custom game, a fantasy
// draft, a load, a job taken, an expansion club and a second game in one
// session. After it, every page filled from the league and club pickers (the
// league screen with its editor, the club screen) shows what the pickers
// name, the same as when the user picks the league and club again; the coach
// screen (with the trade board) is the one its button fills; the draft room
// shows no draft of another world; and a league and a club edited there keep
// the change after a day. Besides the table: the same career started again in
// one session shows what it showed first, and the coach screen the advance
// opens leaves the league pages on the league the picker names.
#include "window_steps.h"

#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class EntryPaths;

struct EntryPath {
    const char *name;
    // Enters the world through the window; the pickers are then checked.
    void (*enter)(EntryPaths &);
};

// The league editor's name box and the team editor's award box.
constexpr const char *kLeagueNameBox = "txtEditorLeagueName";
constexpr const char *kClubAwardBox = "txtEditorTeamBestFairest";
// The staff's average salary among the league editor's number boxes.
constexpr int kStaffSalaryBox = 14;

class EntryPaths : public CareerWindowSteps, public ::testing::WithParamInterface<EntryPath> {
public:
    using CareerWindowSteps::Click;
    using CareerWindowSteps::Pick;
    using CareerWindowSteps::StartCareer;
    using CareerWindowSteps::StartDefaultCareer;
    using CareerWindowSteps::Shot;
    using CareerWindowSteps::QuitAndLoad;
    using CareerWindowSteps::ClickCell;
    using CareerWindowSteps::SwitchTo;
    using CareerWindowSteps::Type;
    using CareerWindowSteps::Text;
    using CareerWindowSteps::Shown;
    using CareerWindowSteps::SimulateOwnMatches;
    using CareerWindowSteps::ContinueUntilReached;
    using CareerWindowSteps::CoachTheNewCareer;

    static TLeague *PickedLeague()
    {
        const auto *combo = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague");
        if (!combo || combo->SelectedIndex < 0) return nullptr;
        for (TLeague *l : TLeague::list)
            if (l->id == combo->GetSelectedData()) return l;
        return nullptr;
    }
    static TTeam *PickedClub()
    {
        const auto *combo = shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams");
        return combo && combo->SelectedIndex >= 0 ? TTeam::FindById(combo->GetSelectedData()) : nullptr;
    }
    static TLeague *LeagueNamed(const std::string &name)
    {
        for (TLeague *l : TLeague::list)
            if (l->name == name) return l;
        return nullptr;
    }
    static std::string ClubText(const TTeam *club) { return club->name + " " + club->nickname; }

    // The user leaves his club from its staff list and takes the vacant job
    // at `club` from the game screen's list of jobs.
    void TakeJobAt(TTeam *club)
    {
        ASSERT_NE(club, nullptr);
        Click("btnCoach");
        SwitchTo("tabCoach", "Personnel");
        SwitchTo("tabCoachPersonnel", "Current Staff");
        auto *staff = shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachStaff");
        ASSERT_NO_FATAL_FAILURE(ClickCell(staff, 6, RowOfId(staff, yourCoach->id)));
        ASSERT_TRUE(Shown("pnlHireFire"));
        Click("btnHireFireOK");
        ASSERT_EQ(activeUserTeam, nullptr);
        // The club's head coach is sacked, as a day's news would tell it.
        ASSERT_NE(club->headcoach, nullptr);
        club->headcoach->Fire(1);
        UpdateCoachesAndJobs();
        Click("btnGame");
        SwitchTo("tabGame", "Jobs");
        auto *jobs = shell::GadgetAs<ifsoGUI_MCListBox>("mclAvailableJobs", shell::IndexIn("mclAvailableJobs", "tabGame"));
        ASSERT_NO_FATAL_FAILURE(ClickCell(jobs, 2, RowOfId(jobs, club->id)));
        ASSERT_TRUE(Shown("pnlHireFire"));
        Click("btnHireFireOK");
        ASSERT_EQ(activeUserTeam, club);
    }

    static PageTexts GameScreens();
    // The pages filled from the pickers, as the user reads them.
    static PageTexts PickerPages() { return PageTextsOf({"pnlLeague", "pnlTeam"}); }

    void CheckPagesShowThePickers()
    {
        TLeague *league = PickedLeague();
        TTeam *club = PickedClub();
        ASSERT_NE(league, nullptr);
        ASSERT_NE(club, nullptr);
        EXPECT_EQ(displayedLeague, league) << "the league pages are filled for another league";
        EXPECT_EQ(displayedTeam, club) << "the club pages are filled for another club";
        EXPECT_EQ(Text(kLeagueNameBox), league->name);
        // As the user would see them after picking another league and back,
        // then the club: the pages are filled for what the pickers name.
        const auto shown = PickerPages();
        for (TLeague *other : TLeague::list)
            if (other != league) {
                ASSERT_NO_FATAL_FAILURE(Pick("cmbLeague", other->name));
                break;
            }
        ASSERT_NO_FATAL_FAILURE(Pick("cmbLeague", league->name));
        ASSERT_NO_FATAL_FAILURE(Pick("cmbTeams", ClubText(club)));
        ASSERT_EQ(PickedLeague(), league);
        ASSERT_EQ(PickedClub(), club);
        EXPECT_EQ(PageDifferences(shown, PickerPages()), "") << "pages that differ from the pickers' league and club";
    }

    void CheckCoachScreen()
    {
        const auto shown = PageTextsOf({"pnlCoach", "pnlCoachUnemployed"});
        Click("btnCoach");
        EXPECT_EQ(PageDifferences(shown, PageTextsOf({"pnlCoach", "pnlCoachUnemployed"})), "")
            << "coach screen pages behind what its button fills";
        if (activeUserTeam) {
            EXPECT_EQ(Text("lblTradeYourTeamName"), ClubText(activeUserTeam));
        }
    }

    // No draft has run in this world: the room reads as before any draft.
    void CheckDraftRoom()
    {
        for (const char *label : {"lblDraftedPlayer", "lblNextPick"}) EXPECT_EQ(Text(label), "") << label;
        for (const char *logo : {"btnDraftingTeam", "btnNextPick"})
            for (const ifsoGUI_Base *g : shell::GadgetsNamed(logo)) {
                const auto *button = dynamic_cast<const ifsoGUI_ImageButton *>(g);
                EXPECT_TRUE(!button || !button->GetImage()) << logo << " shows a club's logo";
            }
        const auto *pool = shell::GadgetAs<ifsoGUI_MCListBox>("mclDraftList");
        EXPECT_TRUE(!pool || pool->NumRows == 0) << "the draft pool lists " << pool->NumRows << " players";
    }

    // The league's name and the club's award typed on their editors stay
    // in that league and club after a day.
    void CheckEditsKeptAfterADay()
    {
        TLeague *league = PickedLeague();
        TTeam *club = PickedClub();
        ASSERT_NE(league, nullptr);
        ASSERT_NE(club, nullptr);
        const std::string leagueName = league->name + " Edited";
        const std::string award = "Edited Medal";
        Click("btnLeague");
        SwitchTo("tabLeague", "Editor");
        ASSERT_TRUE(driver->Type(shell::Gadget(kLeagueNameBox), leagueName));
        app.MainLoopFrame();
        EXPECT_EQ(league->name, leagueName) << "the edit of the league's name was dropped";
        EXPECT_EQ(Text("lblEditorLeagueMessage"), "");
        // In the offseason the staff's average salary too.
        const int staffSalary = league->coachsalaryavg + 1;
        ifsoGUI_Base *staffBox = shell::Gadget("txtEditorLeagueRounds", kStaffSalaryBox);
        const bool offseason = driver->IsShown(staffBox);
        std::printf("%s: the staff's salary box is %s\n", league->name.c_str(), offseason ? "shown" : "hidden");
        if (offseason) {
            ASSERT_TRUE(driver->Type(staffBox, std::to_string(staffSalary)));
            app.MainLoopFrame();
            EXPECT_EQ(league->coachsalaryavg, staffSalary) << "the edit of the staff's salary was dropped";
        }
        Click("btnTeam");
        SwitchTo("tabTeam", "Editor");
        ASSERT_TRUE(driver->Type(shell::Gadget(kClubAwardBox), award));
        app.MainLoopFrame();
        EXPECT_EQ(club->strBestAndFairest, award) << "the edit of the club's award was dropped";
        const int day = currentDay;
        ContinueUntil("Tomorrow");
        EXPECT_NE(currentDay, day);
        EXPECT_EQ(league->name, leagueName);
        EXPECT_EQ(club->strBestAndFairest, award);
        if (offseason) {
            EXPECT_EQ(league->coachsalaryavg, staffSalary);
        }
        // The day's refresh fills the pages for what the pickers name.
        ASSERT_NE(PickedLeague(), nullptr);
        EXPECT_EQ(displayedLeague, PickedLeague());
        EXPECT_EQ(displayedTeam, PickedClub());
        EXPECT_EQ(Text(kLeagueNameBox), PickedLeague()->name);
    }
};

const EntryPath kFirstLeague{"new_career_first_league", [](EntryPaths &t) {
    t.StartCareer("Entry First League", {"Test Senior League", "Birch Test Club Trials"});
}};
const EntryPath kSecondLeague{"new_career_second_league", [](EntryPaths &t) {
    t.StartCareer("Entry Second League", {"Test Feeder League", "Fir Test Club Cases"});
}};
const EntryPath kStateLeague{"new_career_state_league_2020", [](EntryPaths &t) {
    t.StartDefaultCareer("Entry State League", {"Kallendra State League", "Horsham Dingoes"});
}};
const EntryPath kUnemployed{"unemployed", [](EntryPaths &t) {
    CareerChoice choice;
    choice.unemployed = true;
    t.StartCareer("Entry Unemployed", choice);
}};
const EntryPath kFantasyDraft{"fantasy_draft", [](EntryPaths &t) {
    CareerChoice choice{"Test Senior League", "Cedar Test Club Probes"};
    choice.fantasyDraft = true;
    t.StartCareer("Entry Fantasy", choice);
}};
const EntryPath kCustomGame{"custom_game", [](EntryPaths &t) {
    SeedRand(7);
    SeedCRand(1);
    t.Click("btnNewCustomGame");
    ASSERT_TRUE(EntryPaths::Shown("pnlCustomGame"));
    t.Type("txtEditorCustomGameName", "Entry Custom");
    t.Click("btnCustomGameContinue");
    ASSERT_NO_FATAL_FAILURE(t.CoachTheNewCareer());
}};
// A career in the second league, saved and loaded: the pickers name the
// first league and its first club.
const EntryPath kLoad{"load", [](EntryPaths &t) {
    t.StartCareer("Entry Load", {"Test Feeder League", "Gum Test Club Mocks"});
    ASSERT_NO_FATAL_FAILURE(t.QuitAndLoad());
    EXPECT_EQ(EntryPaths::PickedLeague(), TLeague::list.Front());
}};
const EntryPath kJobTaken{"job_taken", [](EntryPaths &t) {
    t.StartCareer("Entry Job", {"Test Senior League", "Alder Test Club Testers"});
    TTeam *club = nullptr;
    for (TTeam *c : TTeam::list)
        if (!club && c->league && c->league->name == "Test Feeder League" && c->headcoach) club = c;
    ASSERT_NO_FATAL_FAILURE(t.TakeJobAt(club));
    EXPECT_EQ(EntryPaths::PickedClub(), club);
}};
const EntryPath kExpansion{"expansion_club", [](EntryPaths &t) {
    t.StartCareer("Entry Expansion", {"Test Feeder League", "Hazel Test Club Stubs"});
    t.Click("btnLeague");
    t.SwitchTo("tabLeague", "Editor");
    const size_t clubs = TTeam::list.Count();
    t.Click("btnLeagueExpansion");
    ASSERT_TRUE(EntryPaths::Shown("pnlLeagueExpansion"));
    t.Click("btnAddExpansionTeam");
    ASSERT_EQ(TTeam::list.Count(), clubs + 1);
    EXPECT_EQ(EntryPaths::PickedClub(), TTeam::list.Back()) << "the new club is not the one the picker names";
}};
// A fantasy-draft career played through its draft, left for the menu, then a
// new career in the other league.
const EntryPath kSecondGame{"second_game_in_session", [](EntryPaths &t) {
    CareerChoice first{"Test Senior League", "Dogwood Test Club Samples"};
    first.fantasyDraft = true;
    t.StartCareer("Entry Game One", first);
    t.SimulateOwnMatches();
    t.ContinueUntilReached([] { return EntryPaths::Shown("pnlDraft"); }, "the fantasy draft", 10);
    t.Click("btnFinishDraft");
    ASSERT_NE(t.Text("lblDraftedPlayer"), "") << "the first game's draft named no pick";
    t.Shot("first_game_draft");
    t.Click("btnMainExit");
    ASSERT_TRUE(EntryPaths::Shown("pnlMainMenu"));
    t.StartCareer("Entry Game Two", {"Test Feeder League", "Elm Test Club Checks"});
}};

TEST_P(EntryPaths, PagesShowWhatThePickersNameAndKeepTheirEdits)
{
    const EntryPath &path = GetParam();
    ASSERT_NO_FATAL_FAILURE(path.enter(*this));
    Shot("entered");
    CheckDraftRoom();
    ASSERT_NO_FATAL_FAILURE(CheckCoachScreen());
    ASSERT_NO_FATAL_FAILURE(CheckPagesShowThePickers());
    Shot("picked_again");
    ASSERT_NO_FATAL_FAILURE(CheckEditsKeptAfterADay());
    Shot("after_a_day");
}

// Every screen of a game, shown or not.
PageTexts EntryPaths::GameScreens()
{
    return PageTextsOf({"pnlMain", "pnlLeague", "pnlTeam", "pnlGame", "pnlPlayer", "pnlBoxScore",
                                         "pnlCoach", "pnlCoachUnemployed", "pnlDraft", "pnlHireFire", "pnlTrophy",
                                         "pnlLeagueExpansion", "pnlMatchLeft", "pnlMatchScoreBug", "pnlMatchRight"});
}

// The same career started twice in one session, another game played in
// between (a fantasy draft through to its end, the league screen of the
// other league, a player opened): the second start shows what the first
// did, page for page; nothing of the game between is left on any screen.
TEST_F(EntryPaths, TheSameCareerStartedAgainShowsWhatItShowedFirst)
{
    const CareerChoice career{"Test Feeder League", "Elm Test Club Checks"};
    ASSERT_NO_FATAL_FAILURE(StartCareer("Same Career", career));
    const auto first = GameScreens();
    Click("btnMainExit");

    CareerChoice between{"Test Senior League", "Dogwood Test Club Samples"};
    between.fantasyDraft = true;
    ASSERT_NO_FATAL_FAILURE(StartCareer("Game Between", between));
    SimulateOwnMatches();
    ContinueUntilReached([] { return Shown("pnlDraft"); }, "the fantasy draft", 10);
    Click("btnFinishDraft");
    Click("btnTeam");
    SwitchTo("tabTeam", "Players");
    ASSERT_NO_FATAL_FAILURE(ClickCell(shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent"), 1, 0));
    ContinueUntil("Tomorrow");
    Shot("game_between");
    Click("btnMainExit");

    ASSERT_NO_FATAL_FAILURE(StartCareer("Same Career Again", career));
    Shot("same_career_again");
    EXPECT_EQ(PageDifferences(first, GameScreens()), "") << "what the game in between left on the screens";
}

// The advance opens the coach screen for a line-up to confirm: the league
// pages stay on the league the picker names (here the second).
TEST_F(EntryPaths, TheCoachScreenOpenedByTheAdvanceLeavesThePagesOnThePickersLeague)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Confirm Line-up", {"Test Feeder League", "Fir Test Club Cases"}));
    TLeague *league = activeUserTeam->league;
    Click("btnCoach");
    SwitchTo("tabCoach", "Options");
    ASSERT_TRUE(driver->Tick(shell::GadgetAs<ifsoGUI_CheckBox>("chkRequireConfirmation")));
    app.MainLoopFrame();
    ASSERT_EQ(yourCoach->requireConfirmation, 1);
    const auto waitsForTheLineUp = [] {
        return activeUserTeam->selectionConfirmed == 0 && Shown("pnlCoach") &&
               shell::GadgetAs<ifsoGUI_Tabber>("tabCoach")->GetCurrentTab() == 1;
    };
    ContinueUntilReached([&] { return currentDay > 1 && waitsForTheLineUp(); }, "the line-up to confirm", 40);
    Shot("line_up_to_confirm");
    EXPECT_EQ(PickedLeague(), league);
    EXPECT_EQ(displayedLeague, league) << "the league pages are filled for " << displayedLeague->name;
    Click("btnLeague");
    SwitchTo("tabLeague", "Editor");
    EXPECT_EQ(Text(kLeagueNameBox), league->name);
}

void PrintTo(const EntryPath &p, std::ostream *out) { *out << p.name; }

INSTANTIATE_TEST_SUITE_P(Worlds, EntryPaths,
                         ::testing::Values(kFirstLeague, kSecondLeague, kStateLeague, kUnemployed, kFantasyDraft,
                                           kCustomGame, kLoad, kJobTaken, kExpansion, kSecondGame),
                         [](const ::testing::TestParamInfo<EntryPath> &info) { return std::string(info.param.name); });

}  // namespace
