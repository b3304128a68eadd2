// Every text a player can read is readable: the real program in a real
// window (ctest runs it on a 1280 x 960 and a 1280 x 720 interface), a career
// of the small scenario, each menu's screen and every page of every tabbed
// holder on it walked by clicks as a user walks them, a free agent's page and
// a club's player's page opened from their lists; in the default world the
// user's club's pages and a player's page of every club, in its colours; and
// every dialog and message box with each of its lines shown (an error, a
// refusal, a question), each line whole. Each text is held against its ground
// (contrast_steps.h): the pages' own pairs (black on the skin's light panels,
// a club's colours) clear 3:1; black on the navy of a banner (1.6:1) and a
// pale red on the skin's lavender (1.3:1) do not. Each screen leaves a
// screenshot named with the interface's height.
#include "contrast_steps.h"
#include "whole_text.h"

#include "screens/panels.h"
#include "screens/screen.h"
#include "tests/support/caption_room.h"
#include "views/staff_views.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

using ContrastWindowTest = ContrastSteps;

// A free agent's header on the navy banner.
TEST_F(ContrastWindowTest, AFreeAgentsHeaderIsReadableOnTheBanner)
{
    StartCareer("Window Contrast");
    if (HasFatalFailure()) return;
    ASSERT_NE(OpenAFreeAgent(), nullptr);
    ASSERT_EQ(activePlayer->team, nullptr);
    EXPECT_EQ(Text("lblPlayerName", 1), "Unattached");
    Shot(std::to_string(guiHeight) + "_free_agent");
    const std::vector<std::string> low = Unreadable("free agent's page");
    for (const std::string &line : low) ADD_FAILURE() << line;
    std::printf("%d labels checked\n", checked);
}

// Every page of every menu, and a club's player's page.
TEST_F(ContrastWindowTest, EveryLabelOnEveryPageIsReadable)
{
    StartCareer("Window Contrast");
    if (HasFatalFailure()) return;
    for (const char *menu : {"btnGame", "btnLeague", "btnTeam", "btnCoach", "btnPlayer"}) {
        Click(menu);
        if (HasFatalFailure()) return;
        WalkPages(std::string(menu).substr(3));
        if (HasFatalFailure()) return;
    }
    ASSERT_NE(OpenAFreeAgent(), nullptr);
    WalkPages("Free agent");
    OpenFromPlayerList("All Players");
    if (HasFatalFailure()) return;
    WalkPages("A listed player");
    std::printf("%d pages walked, %d labels checked\n", pages, checked);
    EXPECT_GT(pages, 30) << "the walk missed the screens' pages";
}

// The default world's real clubs: the user's club's pages, and the page of a
// player of every club of the league, each in his club's two colours.
TEST_F(ContrastWindowTest, EveryClubsColoursReadInTheDefaultWorld)
{
    StartDefaultCareer("Window Contrast Clubs");
    if (HasFatalFailure()) return;
    // The board's numbers on a jumper of two colours (Adelaide's gold and
    // navy on the shorter board) are read on one of them.
    allowed = {"pnlPlayerSelectionClicker"};
    for (const char *menu : {"btnTeam", "btnCoach"}) {
        Click(menu);
        if (HasFatalFailure()) return;
        WalkPages(std::string(menu).substr(3));
        if (HasFatalFailure()) return;
    }
    Click("btnLeague");
    SwitchTo("tabLeague", "Players");
    Pick("cmbLeaguePlayerList", "All Players");
    auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclLeaguePlayerListCurrent");
    ASSERT_NE(players, nullptr);
    std::set<const TTeam *> seen;
    std::vector<int> ids;
    for (int r = 0; r < players->NumRows; ++r) {
        const TPlayer *p = TPlayer::FindById(shell::RowId(players, r));
        if (p && p->team && seen.insert(p->team).second) ids.push_back(p->id);
    }
    EXPECT_GE(ids.size(), 18u);
    for (int id : ids) {
        Click("btnLeague");
        SwitchTo("tabLeague", "Players");
        Pick("cmbLeaguePlayerList", "All Players");
        const int row = RowOfId(players, id);
        ASSERT_GE(row, 0);
        players->SetTopItem(row);  // the scroll bar dragged: the wheel is slow over 800 rows
        ClickCell(players, 1, row);
        ASSERT_TRUE(Shown("pnlPlayer")) << "row " << row << " of " << players->NumRows << ": "
                                        << players->GetCellValueString(1, row) << ", top " << players->TopItem;
        ASSERT_TRUE(activePlayer && activePlayer->team);
        Check(activePlayer->team->name + "'s player");
    }
    Shot(std::to_string(guiHeight) + "_last_club_player");
    std::printf("%d pages walked, %d labels checked\n", pages, checked);
}

// The draft room of a fantasy draft in each of its states (before the
// draft, the user's pick on the clock, a player put up, drafted, finished),
// and the league's expansion panel.
TEST_F(ContrastWindowTest, TheDraftRoomAndTheExpansionPanelAreReadable)
{
    CareerChoice choice;
    choice.fantasyDraft = true;
    ASSERT_NO_FATAL_FAILURE(StartCareer("Window Contrast Draft", choice));
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached([] { return Shown("pnlDraft"); }, "the fantasy draft", 10));
    CheckAndShoot("draft room");
    Click("btnContinueDraftNextHuman");
    ASSERT_TRUE(Shown("pnlPlayerToDraft"));
    CheckAndShoot("draft room users pick");
    auto *pool = shell::GadgetAs<ifsoGUI_MCListBox>("mclDraftList");
    ASSERT_NE(pool, nullptr);
    ASSERT_GT(pool->NumRows, 0);
    DragRow(pool, 0, shell::Gadget("pnlPlayerToDraft"));
    ASSERT_TRUE(Shown("btnDraftThisPlayer"));
    CheckAndShoot("draft room player put up");
    Click("btnDraftThisPlayer");
    CheckAndShoot("draft room player drafted");
    Click("btnFinishDraft");
    if (Shown("pnlDraft")) CheckAndShoot("draft room finished");

    OpenLeagueEditor();
    ifsoGUI_Base *add = nullptr;
    for (ifsoGUI_Base *g : shell::GadgetsNamed("btnLeagueExpansion"))
        if (g->IsShown()) add = g;
    ASSERT_NE(add, nullptr) << "no Add Team on the league editor";
    ASSERT_NO_FATAL_FAILURE(Reach(add));
    ASSERT_TRUE(driver->Click(add));
    app.MainLoopFrame();
    ASSERT_TRUE(Shown("pnlLeagueExpansion"));
    CheckAndShoot("expansion panel");
    std::printf("%d screens, %d texts checked\n", pages, checked);
}

// A dialog or message box brought up as a player brings it up, in the state
// named: each of its lines shown is readable.
class DialogContrastTest;
struct DialogCase {
    const char *name;
    void (DialogContrastTest::*show)();
    const char *line;  // the gadget that must hold the line shown ("" none)
};

class DialogContrastTest : public ContrastSteps, public ::testing::WithParamInterface<DialogCase> {
public:
    void NewCareerWithoutAName()
    {
        Click("btnNewGame");
        Click("btnInitGameContinue");
    }
    void NewCareerOverASave()
    {
        WriteASave("Existing");
        Click("btnNewGame");
        Type("txtNewGameName", "Existing");
        Click("btnInitGameContinue");
    }
    void NewCoachWithoutNames()
    {
        Click("btnNewGame");
        Type("txtNewGameName", "Window Contrast Coach");
        Pick("cmbNewGameScenario", "tiny");
        Click("btnInitGameContinue");
        ASSERT_TRUE(Shown("pnlNewGame"));
        Click("btnNewGameContinue");
    }
    void CustomGameWithoutAName()
    {
        Click("btnNewCustomGame");
        auto *name = shell::GadgetAs<ifsoGUI_TextBox>("txtEditorCustomGameName");
        ASSERT_NE(name, nullptr);
        name->SetText("");
        Click("btnCustomGameContinue");
    }
    void CustomGameOfABadName()
    {
        Click("btnNewCustomGame");
        Type("txtEditorCustomGameName", "bad/name");
        Click("btnCustomGameContinue");
    }
    void LoadScreen()
    {
        WriteASave("Existing");
        Click("btnLoadGame");
    }
    void ResolutionDialog() { Click("btnResolution"); }
    void MessageBox()
    {
        ASSERT_TRUE(shell::ShowGameMessageBox("Save", "The game could not be saved: the folder is full.",
                                              platform::MessageKind::Error));
    }
    void HireRefused()
    {
        ASSERT_NO_FATAL_FAILURE(StartCareer("Window Contrast Dialogs"));
        Click("btnCoach");
        SwitchTo("tabCoach", "Personnel");
        SwitchTo("tabCoachPersonnel", "Available Staff");
        auto *available = shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachAvailableStaff");
        ASSERT_NE(available, nullptr);
        for (int r = 0; r < available->NumRows; ++r) {
            const TCoach *c = GetClickedAvailableCoach(r);
            if (!c || c->specialty == 0 || !ClubHolds(c->specialty)) continue;
            ClickCell(available, 4, r);
            return;
        }
        FAIL() << "nobody listed for a role the club holds";
    }
    void FireQuestion()
    {
        ASSERT_NO_FATAL_FAILURE(StartCareer("Window Contrast Dialogs"));
        Click("btnCoach");
        SwitchTo("tabCoach", "Personnel");
        SwitchTo("tabCoachPersonnel", "Current Staff");
        auto *staff = shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachStaff");
        ASSERT_NE(staff, nullptr);
        for (int r = 0; r < staff->NumRows; ++r)
            if (!staff->GetCellValueString(6, r).empty()) {
                ClickCell(staff, 6, r);
                return;
            }
        FAIL() << "no staff member to fire";
    }
    void Trophy()
    {
        ASSERT_NO_FATAL_FAILURE(StartCareer("Window Contrast Dialogs"));
        premiershipTeamId = activeUserTeam->id;
        shell::ShowTrophyPanel();
        ASSERT_TRUE(Shown("pnlTrophy"));
    }

private:
    static void WriteASave(const std::string &name)
    {
        std::filesystem::create_directories(SavePath(""));
        std::ofstream(SavePath(name + ".sav"), std::ios::binary) << "x";
    }
    static bool ClubHolds(int role)
    {
        for (const TCoach *c : TCoach::list)
            if (c->team == activeUserTeam && c->employedas == role) return true;
        return false;
    }
};

const DialogCase kDialogs[] = {
    {"NewCareerWithoutAName", &DialogContrastTest::NewCareerWithoutAName, "lblNewGameProblem"},
    {"NewCareerOverASave", &DialogContrastTest::NewCareerOverASave, "lblNewGameProblem"},
    {"NewCoachWithoutNames", &DialogContrastTest::NewCoachWithoutNames, "lblNewCoachProblem"},
    {"CustomGameWithoutAName", &DialogContrastTest::CustomGameWithoutAName, "lblCustomGameProblem"},
    {"CustomGameOfABadName", &DialogContrastTest::CustomGameOfABadName, "lblCustomGameProblem"},
    {"LoadScreen", &DialogContrastTest::LoadScreen, ""},
    {"ResolutionDialog", &DialogContrastTest::ResolutionDialog, ""},
    {"MessageBox", &DialogContrastTest::MessageBox, "lblMessageBoxText"},
    {"HireRefused", &DialogContrastTest::HireRefused, "lblHireFire"},
    {"FireQuestion", &DialogContrastTest::FireQuestion, "lblHireFire"},
    {"Trophy", &DialogContrastTest::Trophy, "lblTrophyTeamName"},
};

TEST_P(DialogContrastTest, EveryLineShownIsReadable)
{
    const DialogCase &c = GetParam();
    (this->*c.show)();
    if (HasFatalFailure()) return;
    app.MainLoopFrame();
    if (*c.line) {
        ASSERT_TRUE(Shown(c.line)) << c.line;
        ASSERT_FALSE(Blank(Text(c.line))) << c.line << " says nothing";
        std::printf("%s: %s\n", c.line, Text(c.line).c_str());
        // And whole: a label's caption inside it, a text box's lines inside
        // the box with its bar when they are more than it shows.
        const ifsoGUI_Base *line = shell::Gadget(c.line);
        if (const auto *box = dynamic_cast<const ifsoGUI_MLTextBox *>(line)) {
            for (const std::string &fault : WholeTextFaults(box, box->GetValue())) ADD_FAILURE() << fault;
        } else {
            CaptionRoom room;
            ASSERT_TRUE(RoomOfGadget(line, room)) << c.line;
            EXPECT_EQ(room.Cut(), 0) << c.line << " \"" << room.text << "\" is cut";
        }
    }
    CheckAndShoot(c.name);
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogContrastTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogCase> &info) { return std::string(info.param.name); });

}  // namespace
