// The main frame, screen switching, the simulate-until loop and the busy
// gate on the real shell, with a stand-in world of one league and two clubs
// and a stand-in daily advance (the season's own arrives separately).
#include "tests/shell/shell_fixture.h"

#include "common/frontend.h"
#include "common/ordinal.h"
#include "gfx/image_io.h"
#include "match/engine/engine.h"
#include "gfx/interface_images.h"
#include "kit/image_button.h"
#include "kit/panel.h"
#include "shell/busy.h"
#include "shell/gadgets/mclistbox.h"
#include "platform/sdl/message_box.h"
#include "shell/settings.h"
#include "screens/panels.h"
#include "screens/screen.h"
#include "screens/simulate.h"
#include "views/header_label.h"
#include "views/league_updaters.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"
#include "tests/support/scratch_path.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {
class MainFrameTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        league = TLeague::New();
        league->id = 1;
        league->name = "National League";
        league->abbr = "NL";
        home = TTeam::New();
        home->id = 10;
        home->name = "Northside";
        home->nickname = "Hawks";
        home->SetLeague(league);
        home->usercontrolled = 1;
        away = TTeam::New();
        away->id = 11;
        away->name = "Southport";
        away->nickname = "Gulls";
        away->SetLeague(league);
        coach = TCoach::New();
        coach->firstname = "J";
        coach->lastname = "Smith";
        home->SetHeadCoach(coach);
        activeUserTeam = home;
        yourCoach = coach;
        gamename = "Test Game";
        currentYear = 2021;
        currentDay = 100;
        simtodate = currentDay;
        // The game has started: the main frame over the coach screen.
        shell::HideAllPanels();
        shell::Show("pnlMain");
        shell::UpdateSimulateUntil();
        UpdateYourTeamLabel();
        shell::Entries().advanceDay = [this] {
            ++daysPlayed;
            if (onDay) onDay(daysPlayed);
            ++currentDay;
        };
    }
    void TearDown() override
    {
        gamename.clear();
        ShellTest::TearDown();
    }
    TLeague *league = nullptr;
    TTeam *home = nullptr, *away = nullptr;
    TCoach *coach = nullptr;
    int daysPlayed = 0;
    std::function<void(int)> onDay;
};

bool SelectedImage(std::string_view button, const gfx::ImagePtr &image)
{
    auto *b = shell::GadgetAs<ifsoGUI_ImageButton>(button);
    return b && b->GetImage() == image;
}
}  // namespace

TEST_F(MainFrameTest, HeaderDateAndBanner)
{
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), "J Smith | Northside | 0-0 | 1st | 0 pts");
    EXPECT_TRUE(SelectedImage("btnLogoImage", imgDefaultBanner));
    // The header and the date lie over the banner's top, in white: the
    // built-in banner is dark wherever they may be written (it is stretched
    // from its 342 pixels to the button's 450).
    const ifsoGUI_Base *banner = shell::Gadget("btnLogoImage");
    const gfx::PixelBuffer picture = imgDefaultBanner->Pixels();
    for (int k = 0; k < 2; ++k) {
        const ifsoGUI_Base *label = shell::Gadget("lblYourTeamInfo", k);
        EXPECT_EQ(label->y, k == 0 ? 10 : 40);
        EXPECT_EQ(label->x + label->w, banner->x + banner->w) << "the texts end at the banner's right edge";
        int light = 0;
        for (int y = label->y; y < label->y + label->h; ++y)
            for (int x = label->x - banner->x; x < label->x + label->w - banner->x; ++x) {
                const gfx::Color c = picture.Get(x * picture.Width() / banner->w, y);
                light += c.a > 0 && 299 * c.r + 587 * c.g + 114 * c.b > 140 * 1000;
            }
        EXPECT_EQ(light, 0) << "light pixels of the banner under label " << k;
    }
    shell::UpdateDateLabel();
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 1)->GetText(), "Saturday, 10 April, 2021");
    activeUserTeam = nullptr;
    UpdateYourTeamLabel();
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), "Unemployed");
}

TEST_F(MainFrameTest, MenuButtonsSwitchScreensAndHighlightTheirPicture)
{
    ASSERT_TRUE(ClickAndRun("btnLeague"));
    EXPECT_TRUE(SelectedImage("btnLeague", imgMenuLeagueSelected));
    EXPECT_TRUE(SelectedImage("btnCoach", imgMenuCoach));
    EXPECT_TRUE(Shown("pnlMain"));  // the frame stays
    ASSERT_TRUE(ClickAndRun("btnTeam"));
    EXPECT_TRUE(SelectedImage("btnTeam", imgMenuTeamSelected));
    EXPECT_TRUE(SelectedImage("btnLeague", imgMenuLeague));
    ASSERT_TRUE(ClickAndRun("btnPlayer"));
    EXPECT_TRUE(SelectedImage("btnPlayer", imgMenuPlayerSelected));
    autoSave = 4;
    ASSERT_TRUE(ClickAndRun("btnGame"));
    EXPECT_TRUE(SelectedImage("btnGame", imgMenuGameSelected));
    EXPECT_TRUE(SelectedImage("btnPlayer", imgMenuPlayer));
    ASSERT_TRUE(ClickAndRun("btnCoach"));
    EXPECT_TRUE(SelectedImage("btnCoach", imgMenuCoachSelected));
    // Without a club the coach button highlights nothing.
    activeUserTeam = nullptr;
    ASSERT_TRUE(ClickAndRun("btnCoach"));
    for (const char *b : {"btnGame", "btnLeague", "btnTeam", "btnPlayer"})
        EXPECT_FALSE(SelectedImage(b, nullptr)) << b;
    EXPECT_TRUE(SelectedImage("btnCoach", imgMenuCoach));
}

TEST_F(MainFrameTest, HideAllPanelsLeavesTheFrameAndLastScreenRestoresNothingUnknown)
{
    shell::Show("pnlTrophy");
    shell::HideAllPanels();
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_FALSE(Shown("pnlTrophy"));
    shell::RememberActivePanel();  // no remembered screen is visible
    EXPECT_EQ(lastMainPanel, -1);
    shell::ShowLastScreen();
    EXPECT_TRUE(Shown("pnlMain"));
}

TEST_F(MainFrameTest, TrophyOnlyForAHumanPremier)
{
    premiershipTeamId = away->id;
    shell::ShowTrophyPanel();
    EXPECT_FALSE(Shown("pnlTrophy"));
    EXPECT_EQ(premiershipTeamId, away->id);
    premiershipTeamId = home->id;
    simtodate = 200;
    shell::ShowTrophyPanel();
    EXPECT_TRUE(Shown("pnlTrophy"));
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(premiershipTeamId, 0);
    EXPECT_EQ(simtodate, currentDay);
    EXPECT_EQ(shell::Gadget("lblTrophyTeamName")->GetText(), "Northside Hawks");
    EXPECT_EQ(shell::Gadget("lblTrophyCompetitionName")->GetText(), "2021 National League Premiers");
    ASSERT_TRUE(ClickAndRun("btnTrophyClose"));
    EXPECT_FALSE(Shown("pnlTrophy"));
}

TEST_F(MainFrameTest, ContinueRunsToTheTargetDay)
{
    auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
    until->AddItem("Ten days", 110, {}, 1);  // not offered, but any target serves
    QueueClick("btnContinue");
    shell.MainLoopFrame();
    EXPECT_EQ(currentDay, 110);
    EXPECT_EQ(daysPlayed, 10);
    EXPECT_FALSE(Shown("btnPauseSimulation"));
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 1)->GetText(), "Tuesday, 20 April, 2021");
    // The choices were refilled for the new day.
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil")->GetSelectedData(), 111);
    EXPECT_FALSE(shell::Busy());
}

TEST_F(MainFrameTest, TargetTodayOrOutsideTheYearPlaysNoDay)
{
    for (int target : {100, 0, -5}) {
        shell::StartSimulation(target);
        EXPECT_FALSE(Shown("btnPauseSimulation"));
    }
    EXPECT_EQ(daysPlayed, 0);
    // Above 366 the target is taken 366 down: 466 is day 100, today.
    shell::StartSimulation(466);
    EXPECT_EQ(daysPlayed, 0);
}

TEST_F(MainFrameTest, PauseEndsTheAdvanceAfterTheDayBeingPlayed)
{
    onDay = [&](int day) {
        EXPECT_EQ(Shown("btnPauseSimulation"), day < 4);  // day 4's frame took the click
        if (day == 3) {
            QueueClick("btnPauseSimulation", ifsoGUI_EVENT_MOUSE_OVER);
            QueueClick("btnPauseSimulation");
        }
    };
    pauseButtonHot = 0;
    shell::StartSimulation(200);
    // Day 3 queued the click, day 4's frame saw it, day 4 was the last.
    EXPECT_EQ(daysPlayed, 4);
    EXPECT_EQ(currentDay, 104);
    EXPECT_EQ(pauseButtonHot, 1);
    EXPECT_FALSE(Shown("btnPauseSimulation"));
}

TEST_F(MainFrameTest, PauseOnTheLastDayOfTheYearAimsAtDayOne)
{
    currentDay = 365;
    currentYear = 2021;
    QueueClick("btnPauseSimulation");
    shell.MainLoopFrame();
    EXPECT_EQ(simtodate, 1);
    currentYear = 2020;
    QueueClick("btnPauseSimulation");
    shell.MainLoopFrame();
    EXPECT_EQ(simtodate, 366);
}

TEST_F(MainFrameTest, DuringAnAdvanceOnlyPauseActsAndTheRestWaits)
{
    int saves = 0, nestedAdvances = 0;
    bool savedWhileBusy = false;
    shell::Entries().saveGame = [&](const std::string &name) {
        ++saves;
        EXPECT_EQ(name, "Test Game");
        savedWhileBusy = daysPlayed < 5;
    };
    onDay = [&](int day) {
        if (shell::Busy() && day == 2) {
            QueueClick("btnContinue");   // a nested advance: dropped
            QueueClick("btnMainSave");   // waits for the end
            QueueClick("btnLeague");     // waits too
            QueueClick("btnMainExit");   // waits too
        }
        if (day > 5) ++nestedAdvances;
    };
    shell::StartSimulation(105);
    EXPECT_EQ(daysPlayed, 5);
    EXPECT_EQ(nestedAdvances, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(shell::DeferredEvents(), 3u);
    // The first frame after the advance runs what waited, in order.
    shell.MainLoopFrame();
    EXPECT_EQ(daysPlayed, 5);
    EXPECT_EQ(saves, 2);  // Save, then Exit saves first
    EXPECT_FALSE(savedWhileBusy);
    EXPECT_FALSE(Shown("pnlMain"));  // Exit went back to the main menu
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_TRUE(gamename.empty());
    EXPECT_EQ(shell::DeferredEvents(), 0u);
}

TEST_F(MainFrameTest, APremiershipShowsTheTrophyAndStopsTheAdvance)
{
    onDay = [&](int day) {
        if (day == 2) premiershipTeamId = home->id;
    };
    shell::StartSimulation(150);
    EXPECT_EQ(daysPlayed, 2);
    EXPECT_TRUE(Shown("pnlTrophy"));
    EXPECT_EQ(premiershipTeamId, 0);
}

TEST_F(MainFrameTest, ClosingTheWindowStopsTheAdvance)
{
    onDay = [&](int day) {
        if (day == 2) shell.RequestClose();
    };
    shell::StartSimulation(300);
    EXPECT_EQ(daysPlayed, 2);
    EXPECT_TRUE(shell.CloseRequested());
    EXPECT_EQ(shell.Run(), 0);
}

TEST_F(MainFrameTest, ActiveClubPickerChangesTheActiveClub)
{
    auto *combo = shell::GadgetAs<ifsoGUI_Combobox>("cmbYourActiveTeam");
    ASSERT_NE(combo, nullptr);
    combo->AddItem("Northside Hawks", home->id, {});
    combo->AddItem("Southport Gulls", away->id, {});
    Choose("cmbYourActiveTeam", away->id);
    shell.MainLoopFrame();
    EXPECT_EQ(activeUserTeam, away);
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), " | Southport | 0-0 | 2nd | 0 pts");
    combo->AddItem("Gone", 99, {});
    Choose("cmbYourActiveTeam", 99);
    shell.MainLoopFrame();
    EXPECT_EQ(activeUserTeam, away);
}

TEST_F(MainFrameTest, LeagueAndClubPickersSelectWhatIsDisplayed)
{
    auto *leagues = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeague");
    auto *teams = shell::GadgetAs<ifsoGUI_Combobox>("cmbTeams");
    leagues->AddItem("National League", league->id, {});
    teams->AddItem("Northside Hawks", home->id, {});
    teams->AddItem("Southport Gulls", away->id, {});
    displayedLeague = nullptr;
    Choose("cmbLeague", league->id);
    shell.MainLoopFrame();
    EXPECT_EQ(displayedLeague, league);
    EXPECT_TRUE(SelectedImage("btnLeague", imgMenuLeagueSelected));
    // The league's own choices are offered now.
    league->startweek = 60;
    shell::UpdateSimulateUntil();
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil")->Items[4].Name, "NL Preseason");
    Choose("cmbTeams", away->id);
    shell.MainLoopFrame();
    EXPECT_EQ(displayedTeam, away);
    EXPECT_TRUE(SelectedImage("btnTeam", imgMenuTeamSelected));
    shell::SelectYourLeagueAndTeam();
    EXPECT_EQ(displayedTeam, home);
    EXPECT_EQ(teams->GetSelectedData(), home->id);
}

TEST_F(MainFrameTest, ExitFromTheFrameSavesAndReturnsToTheMenu)
{
    int saves = 0;
    shell::Entries().saveGame = [&](const std::string &) { ++saves; };
    ASSERT_TRUE(ClickAndRun("btnMainSave"));
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(ClickAndRun("btnMainExit"));
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(Shown("pnlMainMenu"));
    EXPECT_TRUE(Shown("btnMainImage"));
    EXPECT_FALSE(Shown("pnlMain"));
    EXPECT_EQ(displayedTeam, nullptr);
    EXPECT_TRUE(gamename.empty());
    EXPECT_FALSE(shell::ProgramEnding());
}

// Every press that saves and then moves on, with a save that fails: the
// player stays where he was, told that nothing was saved and he was not
// taken on; once the save can be made, the same press goes on.
TEST_F(MainFrameTest, AWayOutWhoseSaveFailsKeepsThePlayerWhereHeWas)
{
    namespace fs = std::filesystem;
    const fs::path blocked = dir / "Blocked";  // a plain file where a folder must be
    std::ofstream(blocked) << "not a folder";
    const std::string keptSettings = shell::SettingsFilePath(), keptLocation = savelocation;
    struct WayOut {
        const char *press;
        const char *opens;  // the press that reaches it, "" for the main frame
        const char *shown;  // the panel the player is on
        std::function<void()> breakSave, mendSave;
        bool (*wentOn)();
        const char *says;
    };
    const WayOut ways[] = {
        {"btnMainExit", "", "pnlMain",
         [&] { savelocation = blocked.string() + "/"; },
         [&] { shell::Entries().saveGame = [](const std::string &) {}; },
         [] { return Shown("pnlMainMenu") && !Shown("pnlMain"); },
         "Your game was not saved, so it was not left. The game could not write a save file to the "},
        {"btnResolutionContinue", "btnResolution", "pnlNewScenario",
         [&] { shell::SettingsFilePath() = (blocked / "Settings.txt").string(); },
         [&] { shell::SettingsFilePath() = keptSettings; },
         [] { return shell::ProgramEnding(); },
         ", so the new resolution was not saved and the game was not closed."},
    };
    for (const WayOut &way : ways) {
        SCOPED_TRACE(way.press);
        shell::Entries().saveGame = {};
        gamename = "Test Game";
        activeUserTeam = home;
        if (*way.opens) {
            ASSERT_TRUE(ClickAndRun(way.opens));
        }
        ASSERT_TRUE(Shown(way.shown));
        way.breakSave();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(ClickAndRun(way.press));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(way.says), std::string::npos) << said;
        EXPECT_TRUE(Shown(way.shown));
        EXPECT_FALSE(way.wentOn());
        EXPECT_EQ(gamename, "Test Game");
        EXPECT_EQ(activeUserTeam, home);
        EXPECT_FALSE(Shown("pnlMainMenu"));

        way.mendSave();
        ASSERT_TRUE(ClickAndRun(way.press));
        EXPECT_TRUE(way.wentOn());
        savelocation = keptLocation;
    }
}

TEST_F(MainFrameTest, ProgressRunnersSetTheirBarsAndDrawAFrame)
{
    shell.PumpLoadProgress(40, "Reading players");
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_ProgressBar>("prgLoadGame")->GetValue(), 40);
    EXPECT_EQ(shell::Gadget("lblLoadGame")->GetText(), "Reading players");
    shell.PumpSkillProgress(70);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_ProgressBar>("prgSkill")->GetValue(), 70);
    // Through the seam, as the game calls them.
    FE().PumpLoadProgress(55, "Linking");
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_ProgressBar>("prgLoadGame")->GetValue(), 55);
    EXPECT_THROW(FE().FatalMessage("Could not load Players.csv"), FatalLoadError);
}

namespace {
// The frames the game runs while a message that ends the program is open in
// its own box: the player presses OK on the fifth.
int framesBeforeTheEnd = 0;
void PressOKOnTheFifthFrame()
{
    if (++framesBeforeTheEnd == 5)
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("btnMessageBoxOK"), ifsoGUI_EVENT_CLICK, 0, 0, 0});
    shell::Shell::Current()->PumpGUI();
}
void SayHowTheProgramEnded()
{
    std::fprintf(stderr, "ended after %d frames, the box %s\n", framesBeforeTheEnd,
                 shell::IsShownNamed("pnlMessageBox") ? "open" : "closed");
}
}  // namespace

// Where the system's message box cannot open, a message after which the
// program ends stays in the game's own box until the player presses OK, as
// the system's would; a new game's refusal comes during a long operation.
TEST_F(MainFrameTest, AMessageThatEndsTheProgramWaitsForOKInTheGamesOwnBox)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            shell.ShutDown();
            shell::ShellOptions options;
            options.offscreen = true;
            options.settingsPath = SettingsPath();
            options.documentsFolder = (dir / "Documents").string();
            options.fatalEndsProgram = true;
            if (!shell.StartUp(options)) std::exit(2);
            // A video system with no display for the system's box to open on.
            ::unsetenv("DISPLAY");
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::exit(3);
            platform::SetMessageBoxHeadless(false);
            shell::SetFrameRunner(&PressOKOnTheFifthFrame);
            std::atexit(&SayHowTheProgramEnded);
            shell::BusyScope busy;
            FE().FatalMessage("Could not load Players.csv");
        },
        testing::ExitedWithCode(1), "ended after 5 frames, the box closed");
}

namespace {
// A press where a gadget lies, whatever covers it (the driver's own click
// looks for a point that reaches the gadget).
void PressOn(ScreenDriver &driver, std::string_view name)
{
    int ax, ay;
    ifsoGUI_Base *g = shell::Gadget(name);
    g->AbsoluteRect(ax, ay);
    driver.ClickAt(ax + g->w / 2, ay + g->h / 2);
}
}  // namespace

// The game's own box, where the system's cannot open, holds the window as the
// system's does: nothing under it acts, by pointer, key or a gadget's event,
// until OK or Enter answers it; then the window is as it was.
TEST_F(MainFrameTest, TheGamesOwnMessageBoxHoldsTheWindowUntilItIsAnswered)
{
    int saves = 0;
    shell::Entries().saveGame = [&](const std::string &) { ++saves; };
    shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil")->AddItem("Ten days", 110, {}, 1);
    ifsoGUI_Base *focus = shell::Gadget("btnMainSave");
    GUI.SetActiveGadget(focus);
    ASSERT_TRUE(shell::ShowGameMessageBox("Kallendra 2020", "Your game was not saved, so it was not left.",
                                          platform::MessageKind::Error));
    const struct {
        const char *input;
        std::function<void()> send;
    } inputs[] = {
        {"a press on the exit icon", [&] { PressOn(*driver, "btnMainExit"); }},
        {"a press on the save icon", [&] { PressOn(*driver, "btnMainSave"); }},
        {"a press on Continue", [&] { PressOn(*driver, "btnContinue"); }},
        {"a press on a screen's button", [&] { PressOn(*driver, "btnLeague"); }},
        {"the exit icon's click queued", [] { QueueClick("btnMainExit"); }},
        {"Continue's click queued", [] { QueueClick("btnContinue"); }},
        {"Escape", [&] { driver->Press(ifsoGUI_Key::Escape); }},
        {"Tab, Tab and Space", [&] {
             driver->Press(ifsoGUI_Key::Tab);
             driver->Press(ifsoGUI_Key::Tab, ifsoGUI_MOD_SHIFT);
             ASSERT_NE(GUI.GetActiveGadget(), nullptr);
             EXPECT_TRUE(GUI.GetActiveGadget()->IsPartOf(shell::Gadget("pnlMessageBox")));
             if (GUI.GetActiveGadget() != shell::Gadget("btnMessageBoxOK")) driver->Press(ifsoGUI_Key::Space);
         }},
        {"a press on nothing, then Escape", [&] {
             driver->ClickAt(2, GUI.Height() - 2);
             driver->Press(ifsoGUI_Key::Escape);
         }},
    };
    for (const auto &in : inputs) {
        SCOPED_TRACE(in.input);
        in.send();
        shell.MainLoopFrame();
        EXPECT_TRUE(Shown("pnlMessageBox"));
        EXPECT_EQ(shell::Gadget("lblMessageBoxText")->GetText(), "Your game was not saved, so it was not left.");
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(daysPlayed, 0);
        EXPECT_TRUE(Shown("pnlMain"));
        EXPECT_FALSE(Shown("pnlMainMenu"));
        EXPECT_FALSE(Shown("pnlLeague"));
        EXPECT_EQ(gamename, "Test Game");
        EXPECT_EQ(shell::DeferredEvents(), 0u);
    }
    // Enter answers it (OK has the keys), and the keys go back where they were.
    driver->Press(ifsoGUI_Key::Enter);
    shell.MainLoopFrame();
    EXPECT_FALSE(Shown("pnlMessageBox"));
    EXPECT_EQ(GUI.GetActiveGadget(), focus);
    EXPECT_EQ(saves, 0);
    ASSERT_TRUE(ClickAndRun("btnMainExit"));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Shown("pnlMainMenu"));
}

namespace {
// The frames an advance runs: the player answers the box on the fifth after
// it came up.
int framesWithTheBox = 0;
void AnswerOnTheFifthFrame()
{
    if (shell::IsShownNamed("pnlMessageBox") && ++framesWithTheBox == 5)
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("btnMessageBoxOK"), ifsoGUI_EVENT_CLICK, 0, 0, 0});
    shell::Shell::Current()->PumpGUI();
}
}  // namespace

// A message in the game's own box during an advance holds the advance until
// it is answered, as the system's box holds the day that showed it.
TEST_F(MainFrameTest, TheGamesOwnMessageBoxHoldsAnAdvanceUntilItIsAnswered)
{
    shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil")->AddItem("Ten days", 110, {}, 1);
    int dayOfTheAnswer = -1;
    onDay = [&](int day) {
        if (day == 3)
            shell::ShowGameMessageBox("Kallendra 2020", "A message on the third day.", platform::MessageKind::Information);
        if (day == 4) dayOfTheAnswer = framesWithTheBox;
    };
    framesWithTheBox = 0;
    shell::SetFrameRunner(&AnswerOnTheFifthFrame);
    QueueClick("btnContinue");
    shell.MainLoopFrame();
    EXPECT_EQ(dayOfTheAnswer, 5) << "the fourth day began only once the box was answered";
    EXPECT_EQ(currentDay, 110);
    EXPECT_FALSE(Shown("pnlMessageBox"));
}

TEST_F(MainFrameTest, EventsOfUnknownGadgetsAreConsumed)
{
    auto *stray = ifsoGUI_Button::Create(0, 0, 10, 10, "btnNobodyKnows");
    GUI.AddChild(stray);
    GUI.QueueEvent(ifsoGUI_Event{stray, ifsoGUI_EVENT_CLICK, 0, 0, 0});
    GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("lblSimulateUntil"), ifsoGUI_EVENT_CLICK, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_EQ(GUI.PendingEvents(), 0u);
    EXPECT_TRUE(Shown("pnlMain"));
}

TEST_F(MainFrameTest, MainFramePicture)
{
    shell::UpdateDateLabel();
    shell.RunFrames(2);
    const gfx::PixelBuffer shot = shell.Renderer().ReadPixels();
    ASSERT_TRUE(gfx::SavePng(ScratchPath("kallendra_main_frame.png").string(), shot));
    // The frame is tinted with the default colour (a deep violet), here
    // beside the save icon where no gadget covers it.
    const gfx::Color c = shot.Get(600, 40);
    EXPECT_GT(c.b, c.g);
}

// Every name of the dispatch index reaches a handler now or is waiting for
// its screen; none is both.
TEST_F(MainFrameTest, EveryDispatchedNameIsHandledOrPending)
{
    const char *const handledHere[] = {
        "btnNewGame", "btnLoadGame", "fileLoadGame", "btnResolution", "btnResolutionBack", "btnResolutionContinue",
        "btnInitGameBack", "btnNewGameBack", "btnExit", "btnTwitter", "btnFacebook", "btnDiscord", "btnEarlyAccess",
        "btnLeague", "btnTeam", "btnCoach", "btnPlayer", "btnGame", "btnContinue", "btnPauseSimulation",
        "btnMainSave", "btnMainExit", "btnBackgroundImage", "cmbLeague", "cmbTeams", "cmbYourActiveTeam",
        "tabCoach", "tabPlayer", "tabLeague", "btnTrophyClose",
        // the new career and the custom game
        "btnInitGameContinue", "btnNewGameContinue",
        "cmbNewGameLeague", "btnNewCustomGame", "btnCustomGameContinue", "btnCustomGameAddTopLevel",
        "btnCustomGameAddState", "btnCustomGameAddYouth", "btnCustomGameDeleteLeague", "lstCustomGameLeagues",
        "cmbEditorCustomLeagueTeams", "cmbEditorCustomLeagueGames", "cmbEditorCustomLeagueGender",
        "cmbEditorCustomLeagueFinalsType", "cmbEditorCustomLeagueGeography", "txtEditorCustomLeagueName",
        "txtEditorCustomLeagueAbbr",
        // the match preview, the live match and the box score
        "btnPreviewBack", "btnPreviewContinue", "btnMatchPause", "btnMatch1x", "btnMatch2x", "btnMatch4x",
        "btnMatch10x", "btnMatch50x", "btnMatch100x", "btnMatchExit", "btnMatchShowPitch", "btnMatchScoringChart",
        "btnMatchPlayerStats", "btnMatchTeamTactics", "btnMatchDebug", "cmbMatchStatType", "cmbTacticArray2",
        "mclGamePlayerStats", "pnlPlayerInterchange", "lblPlayerLabel", "chkOpacity", "chkForceWhite",
        "mclBoxScorePlayerStats"};
    for (const char *name : handledHere) EXPECT_TRUE(shell::HasHandler(name)) << name;
}

// The season's own daily advance drives the loop over the small world.
TEST_F(MainFrameTest, TheSeasonsAdvanceRunsTheLoop)
{
    shell::Entries().advanceDay = {};
    home->usercontrolled = 0;  // no human turn to stop for
    activeUserTeam = nullptr;
    shell::StartSimulation(103);
    EXPECT_EQ(currentDay, 103);
    EXPECT_EQ(currentYear, 2021);
    EXPECT_FALSE(Shown("btnPauseSimulation"));
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 1)->GetText(), "Tuesday, 13 April, 2021");
}

// A league game played with "Show Match Scores" on leaves the league's
// Matches page on screen, never the bare frame.
TEST_F(MainFrameTest, AGamePlayedWithScoresShownLeavesTheLeaguesMatchesOnScreen)
{
    displayedLeague = league;
    ASSERT_TRUE(ClickAndRun("btnCoach"));
    onDay = [](int) {
        // What playing a fixture of the user's league asks of the screens.
        FE().HideAllPanels();
        FE().ShowLeagueScores(3);
    };
    QueueClick("btnContinue");
    shell.MainLoopFrame();
    EXPECT_EQ(daysPlayed, 1);
    EXPECT_TRUE(Shown("pnlLeague"));
    EXPECT_TRUE(SelectedImage("btnLeague", imgMenuLeagueSelected));
    const auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabLeague");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetTabCaption(tabs->GetCurrentTab()), "Matches");
    EXPECT_TRUE(shell::AnyMainPanelShown());
}

// Continue answers a press anywhere on its face above the simulate-until
// box that overlaps its foot, the score written over it included.
TEST_F(MainFrameTest, ContinueAnswersAPressAnywhereOnItsFace)
{
    FE().SetGameScoreLabels("Northside 10 - 9 Southport");
    ifsoGUI_Base *button = shell::Gadget("btnContinue");
    ASSERT_NE(button, nullptr);
    int ax, ay;
    button->AbsoluteRect(ax, ay);
    int pressed = 0;
    for (int fy : {10, 40, 60, 80, 105})
        for (int fx : {20, 70, 120}) {
            const int before = daysPlayed;
            ASSERT_TRUE(driver->ClickAt(ax + button->w * fx / 140, ay + button->h * fy / 140));
            shell.MainLoopFrame();
            pressed += daysPlayed > before ? 1 : 0;
            EXPECT_GT(daysPlayed, before) << "a press at " << fx << "," << fy;
        }
    EXPECT_EQ(pressed, 15);
}

// On 30 December of a leap year Next Event moves the calendar on.
TEST_F(MainFrameTest, NextEventOnThirtyDecemberOfALeapYearMovesOn)
{
    currentYear = 2020;
    currentDay = 365;
    shell::UpdateSimulateUntil();
    auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
    until->SetSelected(1);
    ASSERT_EQ(until->GetSelectedName(), "Next Event");
    onDay = [](int day) {
        if (day == 2) simtodate = currentDay + 1;  // an event that needs the user, the next day
    };
    QueueClick("btnContinue");
    shell.MainLoopFrame();
    EXPECT_EQ(daysPlayed, 2);
}

// After a watched match the league's pages show its result at once, not
// after the next day.
TEST_F(MainFrameTest, AWatchedResultShowsOnTheLeaguesPagesAtOnce)
{
    displayedLeague = league;
    TFixture *f = TFixture::New();
    f->league = league->id;
    f->hometeam = home;
    f->awayteam = away;
    f->round_bye = 1;
    f->week = currentDay;
    f->year = currentYear;
    UpdateLeaguePanels();
    currentFixture = f;
    onDay = [f](int) {
        f->finished = 1;
        f->homescore = 87;
        f->awayscore = 54;
    };
    FE().ShowMatchPreview();
    ASSERT_TRUE(ClickAndRun("btnPreviewContinue"));
    EXPECT_EQ(currentFixture, nullptr);
    EXPECT_EQ(displayedRound, 1);
    ASSERT_TRUE(shell::Gadget("lblLeagueMatchHomeScore0")->Visible);
    EXPECT_EQ(shell::Gadget("lblLeagueMatchHomeScore0")->GetText(), "87");
    EXPECT_EQ(shell::Gadget("lblLeagueMatchAwayScore0")->GetText(), "54");
}

// The Matches page shows a new round from its first game; the same round
// drawn again (the day's refresh) keeps where the user scrolled to.
TEST_F(MainFrameTest, ANewRoundIsShownFromItsFirstGame)
{
    displayedLeague = league;
    for (int round : {1, 2})
        for (int game = 0; game < 12; ++game) {
            TFixture *f = TFixture::New();
            f->league = league->id;
            f->hometeam = home;
            f->awayteam = away;
            f->round_bye = round;
            f->week = currentDay + 7 * round;
        }
    auto *games = shell::GadgetAs<ifsoGUI_Panel>("pnlLeagueMatches");
    ASSERT_NE(games, nullptr);
    shell::Show("pnlLeague");
    UpdateLeagueScores(-99);
    ASSERT_EQ(displayedRound, 1);
    games->ScrollTo(600);
    const int scrolled = games->ScrollY();
    ASSERT_GT(scrolled, 0) << "twelve games reach below the page";
    UpdateLeagueScores(-99);
    EXPECT_EQ(games->ScrollY(), scrolled) << "the same round keeps its place";
    for (TFixture *f : TFixture::list)
        if (f->round_bye == 1) f->finished = 1;
    for (TFixture *f : TFixture::list)
        if (f->round_bye == 2) {
            f->finished = 1;
            break;
        }
    UpdateLeagueScores(-99);
    EXPECT_EQ(displayedRound, 2);
    EXPECT_EQ(games->ScrollY(), 0) << "a new round from its first game";
}

// The header's ladder place is the ladder's own, worked out when the header
// is written: never a place left from an earlier day. Clubs level on
// everything stand by name, in the header as on the ladder, whatever order
// the day left the registry in.
TEST_F(MainFrameTest, TheHeadersPlaceIsTheLaddersPlace)
{
    TTeam *third = TTeam::New();
    third->id = 12;
    third->name = "Eastbay";
    third->SetLeague(league);
    home->leaguepos = 7;  // stale
    constexpr int kByName = 2;  // Eastbay, Northside, Southport
    UpdateYourTeamInfo();
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), "J Smith | Northside | 0-0 | 2nd | 0 pts");
    TTeam::sortby = 2;  // the registry shuffled by another sort
    for (int i = 0; i < 5; ++i) {
        TTeam::SortList();
        UpdateYourTeamInfo();
        EXPECT_EQ(home->leaguepos, kByName);
        displayedLeague = league;
        UpdateLadder();
        EXPECT_EQ(home->leaguepos, kByName);
        if (auto *ladder = shell::GadgetAs<ifsoGUI_MCListBox>("mclLadder")) {
            EXPECT_NE(ladder->GetCellValueString(0, kByName - 1).find("Northside"), std::string::npos);
        }
    }
    TTeam::sortby = 0;
    home->wins = 1;
    home->UpdatePoints();
    UpdateYourTeamInfo();
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), "J Smith | Northside | 1-0 | 1st | 4 pts");
}
