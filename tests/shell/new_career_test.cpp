// The new career and custom game dialogs on the real shell: the game's name
// rules, a scenario list that changed while the dialog was open, Back from
// every step, the coach panel's choices and the main frame they open.
#include "shell_fixture.h"

#include "common/text.h"
#include "kit/kit.h"
#include "shell/game_name.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;

// Fixture for the dialog tests: the shell starts on a scratch scenario root holding two folders,
// alpha and beta, so a test can delete one and still have another to choose. CustomGameTest builds
// on it too.
class NewCareerTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Two copies of the small scenario, so one can vanish.
        scenarios = dir / "Scenarios";
        // The parent folder has to exist first: a recursive fs::copy creates the target folder
        // itself, but not the folders above it.
        fs::create_directories(scenarios);
        for (const char *name : {"alpha", "beta"})
            fs::copy(fs::path(KALLENDRA_FIXTURES_DIR) / "tiny", scenarios / name, fs::copy_options::recursive);
        // Set before Start, so the shell comes up with the scratch folders as its scenario root
        // rather than whatever was set before.
        SetScenarioRoot(scenarios.string());
        Start();
    }
    // The scenario root and gamename are globals that outlive the fixture. Several tests expect
    // gamename to be empty before a name is accepted, so a name left from an earlier test would
    // fail them.
    void TearDown() override
    {
        SetScenarioRoot("");
        gamename.clear();
        ShellTest::TearDown();
    }
    // k picks one among gadgets that share a name. A missing gadget gives "<missing>" instead of
    // an empty string, so a check that a label is empty fails when the label itself is gone.
    static std::string Text(std::string_view name, int k = 0)
    {
        const ifsoGUI_Base *g = shell::Gadget(name, k);
        return g ? g->GetText() : "<missing>";
    }
    // Types into the box and runs one frame, so the shell has handled the typing before the test
    // looks at the result. What was in the box is replaced, which lets a test call this again with
    // the next name. A failed ASSERT here leaves only this helper; the test that called it goes
    // on.
    void TypeInto(std::string_view box, const std::string &text)
    {
        ASSERT_TRUE(driver->Type(shell::Gadget(box), text));
        shell.MainLoopFrame();
    }
    // Two dialogs share the name of their Back button: the one on screen.
    bool ClickShown(std::string_view name)
    {
        // The index found here is passed on to ClickAndRun, because a name alone would not say
        // which of the gadgets is meant. When none of them is on screen nothing is clicked and the
        // result is false.
        const auto &all = shell::GadgetsNamed(name);
        for (size_t k = 0; k < all.size(); ++k)
            if (all[k]->IsShown())
                return ClickAndRun(name, static_cast<int>(k));
        return false;
    }
    static ifsoGUI_Combobox *Combo(std::string_view name, int k = 0)
    {
        return shell::GadgetAs<ifsoGUI_Combobox>(name, k);
    }
    // Main menu, New Career, a name and Next: the coach panel.
    void ToCoachPanel(const std::string &name = "Test Career")
    {
        // Must start from the main menu, and the name must not belong to an existing save: Next
        // would then stop once to ask, and the coach panel would not open. The scenario is
        // whichever one the dialog has selected by itself.
        ASSERT_TRUE(ClickAndRun("btnNewGame"));
        ASSERT_TRUE(Shown("pnlInitGame"));
        TypeInto("txtNewGameName", name);
        ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
        ASSERT_TRUE(Shown("pnlNewGame"));
    }
    // Folder of the scenario copies on disk; a test may remove one while a dialog is open.
    fs::path scenarios;
};

// Needs no shell: the rules are plain functions on a string. Spaces at the ends do not count, so "
// Spaced  " is taken and becomes "Spaced", while "   " is refused like an empty name.
TEST(GameName, OnlyASafeFileNameAsTypedIsTaken)
{
    struct Case {
        const char *typed;
        bool taken;
    };
    const Case cases[] = {
        {"My Career", true}, {"  Spaced  ", true}, {"Ünïcode Säve", true}, {"", false},   {"   ", false},
        {"..", false},       {".", false},         {"a/b", false},          {"..\\x", false}, {"c:d", false},
        {"tab\there", false}, {"../../etc/x", false}, {"zz a|broken", false}, {"|", false},
    };
    for (const Case &c : cases) {
        // An empty answer means the name is taken; otherwise the answer is the reason to show the
        // player. That is why problem.empty() is compared with taken.
        const std::string problem = shell::GameNameProblem(c.typed);
        EXPECT_EQ(problem.empty(), c.taken) << '"' << c.typed << "\" " << problem;
    }
    EXPECT_EQ(shell::CleanGameName("  Spaced  "), "Spaced");
}

TEST(GameName, ANameLongerThanAFileNameCanHoldIsRefusedWhereItIsTyped)
{
    const std::string longest(shell::kMaxGameNameLength, 'x');
    // The limit itself is still allowed and one character more is not, so a change from <= to < in
    // the check shows up here.
    EXPECT_EQ(shell::GameNameProblem(longest), "");
    EXPECT_NE(shell::GameNameProblem(longest + "x"), "");
    EXPECT_NE(shell::GameNameProblem(std::string(300, 'y')), "");
    // Characters, not bytes: fifty two-byte letters still fit.
    std::string wide;
    // Each round adds one letter of two bytes, so the string has twice as many bytes as the limit
    // allows characters. A check that used size() would refuse it.
    for (int i = 0; i < shell::kMaxGameNameLength; ++i) wide += "\xc3\xa9";
    EXPECT_EQ(shell::GameNameProblem(wide), "");
}

TEST_F(NewCareerTest, ANewCareerUnderTheNameOfASaveAsksFirst)
{
    // The folder name is appended as plain text, so savelocation has to bring its own separator at
    // the end.
    fs::create_directories(savelocation + "Save");
    {
        // The block ends the writer's life before the dialog looks at the file.
        TextWriter w(savelocation + "Save/Old Career.sav");
        // The GeneralInfo heading makes the file count as a save of this game. Without it the name
        // would be refused outright, as notasave is in CustomGameTest, instead of being offered
        // for replacement.
        w.Write("GeneralInfo\r\nthe first career");
    }
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    TypeInto("txtNewGameName", "Old Career");
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    // The first press under a name in use only asks: the dialog stays and its label names the
    // save.
    EXPECT_TRUE(Shown("pnlInitGame"));
    EXPECT_FALSE(Shown("pnlNewGame"));
    EXPECT_NE(Text("lblNewGameProblem").find("Old Career"), std::string::npos);
    // Another name goes on at once; the file is untouched.
    TypeInto("txtNewGameName", "New Career");
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    EXPECT_TRUE(Shown("pnlNewGame"));
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(savelocation + "Save/Old Career.sav", kept));
    EXPECT_EQ(kept, "GeneralInfo\r\nthe first career");
    // Back to the menu, New Career again, the old name pressed twice: the
    // player chose to replace it.
    ASSERT_TRUE(ClickShown("btnNewGameBack"));
    // Opening the dialog anew starts the question over: the press made before under "Old Career"
    // does not count, so the next Next must ask again and only the one after it goes on.
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    ASSERT_TRUE(Shown("pnlInitGame"));
    TypeInto("txtNewGameName", "Old Career");
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    EXPECT_FALSE(Shown("pnlNewGame"));
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    EXPECT_TRUE(Shown("pnlNewGame"));
}

// Each refused name leaves the dialog open with a reason, a tinted box and an untouched gamename.
// The good name at the end follows directly on a refused one, so it also shows that the old reason
// is cleared.
TEST_F(NewCareerTest, AnEmptyOrUnsafeNameIsRefusedWithAVisibleReason)
{
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    for (const char *bad : {"", "   ", "../escape", "a:b"}) {
        TypeInto("txtNewGameName", bad);
        ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
        EXPECT_TRUE(Shown("pnlInitGame")) << bad;
        EXPECT_FALSE(Shown("pnlNewGame")) << bad;
        EXPECT_TRUE(Shown("lblNewGameProblem"));
        EXPECT_FALSE(Text("lblNewGameProblem").empty()) << bad;
        EXPECT_EQ(shell::Gadget("txtNewGameName")->Color.g, 200) << bad;  // tinted
        EXPECT_TRUE(gamename.empty());
    }
    TypeInto("txtNewGameName", " Good Name ");
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    EXPECT_TRUE(Shown("pnlNewGame"));
    // The trimmed name is what gets stored, not the text as typed.
    EXPECT_EQ(gamename, "Good Name");
    EXPECT_EQ(Text("lblNewGameProblem"), "");
}

TEST_F(NewCareerTest, AScenarioThatVanishedWhileTheDialogWasOpenIsRefusedAndTheListReadAgain)
{
    ASSERT_TRUE(ClickAndRun("btnNewGame"));
    auto *list = Combo("cmbNewGameScenario");
    ASSERT_NE(list, nullptr);
    // The dialog has read both folders by now. The deletion below must come after this, or beta
    // would never be in the list and there would be nothing stale to refuse.
    ASSERT_EQ(list->Items.size(), 2u);
    list->SetSelected(1);
    ASSERT_EQ(list->GetSelectedName(), "beta");
    fs::remove_all(scenarios / "beta");
    TypeInto("txtNewGameName", "Vanished");
    // Next looks at the folder again instead of relying on the list. The refusal names beta, and
    // the same combo box is refilled, from two items to one, with the selection on alpha.
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    EXPECT_TRUE(Shown("pnlInitGame"));
    EXPECT_FALSE(Shown("pnlNewGame"));
    EXPECT_NE(Text("lblNewGameProblem").find("beta"), std::string::npos) << Text("lblNewGameProblem");
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->GetSelectedName(), "alpha");
    // The list as it is now starts a game.
    ASSERT_TRUE(ClickAndRun("btnInitGameContinue"));
    EXPECT_TRUE(Shown("pnlNewGame"));
    // The name typed before the refusal is still in the box, so pressing Next alone was enough;
    // the folder that was left is the one to be loaded.
    EXPECT_EQ(loaddirectory, "alpha");
}

// The steps run one after another in the same shell, so each one relies on the one before having
// truly come back to the main menu.
TEST_F(NewCareerTest, BackFromEveryStepReturnsToTheMainMenu)
{
    struct Step {
        const char *open;    // "" for the coach panel (after Next)
        const char *panel;
        const char *back;
    };
    const Step steps[] = {
        {"btnNewGame", "pnlInitGame", "btnInitGameBack"},
        {"", "pnlNewGame", "btnNewGameBack"},
        {"btnNewCustomGame", "pnlCustomGame", "btnNewGameBack"},
    };
    for (const Step &s : steps) {
        if (*s.open)
            ASSERT_TRUE(ClickAndRun(s.open));
        else
            ToCoachPanel();
        ASSERT_TRUE(Shown(s.panel)) << s.panel;
        // The coach panel and the custom game page both have a btnNewGameBack, so the click has to
        // go to the one on screen.
        ASSERT_TRUE(ClickShown(s.back)) << s.back;
        EXPECT_FALSE(Shown(s.panel)) << s.panel;
        EXPECT_TRUE(Shown("pnlMainMenu")) << s.panel;
        EXPECT_TRUE(Shown("btnMainImage")) << s.panel;
        // This matters most for the coach panel, where Next had already stored the name: Back has
        // to drop it again.
        EXPECT_TRUE(gamename.empty()) << s.panel;
    }
}

TEST_F(NewCareerTest, ChoosingABirthDayKeepsTheClubChoice)
{
    ToCoachPanel();
    auto *clubs = Combo("cmbNewGameTeam");
    ASSERT_NE(clubs, nullptr);
    ASSERT_GT(clubs->Items.size(), 1u);
    // Index 1 is chosen because a refill puts the selection back to 0, as the last check shows.
    // With the first club chosen, a wrong refill could go unnoticed.
    clubs->SetSelected(1);
    const int club = clubs->GetSelectedData();
    // The birth day and the league are combo boxes with the same gadget name, told apart by index:
    // 0 is the day, 1 the league. A handler bound to the name gets the changes of both.
    auto *day = Combo("cmbNewGameLeague", 0);
    day->SetSelectedData(17);
    // The change event is queued by hand and handled in the frame that follows, so the clubs may
    // be compared only after that frame.
    GUI.QueueEvent(ifsoGUI_Event{day, ifsoGUI_EVENT_CHANGE, 0, 0, day->SelectedIndex});
    shell.MainLoopFrame();
    EXPECT_EQ(clubs->GetSelectedData(), club);
    // The league choice does refill the clubs.
    auto *league = Combo("cmbNewGameLeague", 1);
    ASSERT_GE(league->Items.size(), 1u);
    GUI.QueueEvent(ifsoGUI_Event{league, ifsoGUI_EVENT_CHANGE, 0, 0, league->SelectedIndex});
    shell.MainLoopFrame();
    EXPECT_EQ(clubs->SelectedIndex, 0);
}

TEST_F(NewCareerTest, StartOpensTheMainFrameWithTheDateAndTheClub)
{
    ToCoachPanel();
    // The names are asked for one at a time: with both missing the panel stays with some reason,
    // with only the first name given it asks for the last name, and with both it goes on.
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    EXPECT_TRUE(Shown("pnlNewGame"));  // no names yet
    EXPECT_FALSE(Text("lblNewCoachProblem").empty());
    TypeInto("txtNewGameFirstName", "Casey");
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    EXPECT_TRUE(Shown("pnlNewGame"));
    EXPECT_EQ(Text("lblNewCoachProblem"), "Enter a last name.");
    TypeInto("txtNewGameLastName", "Jones");
    // Read before Start is pressed, while the panel still holds the choice; the club the game
    // hands to the user is compared with it afterwards.
    const int clubId = Combo("cmbNewGameTeam")->GetSelectedData();
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    EXPECT_FALSE(Shown("pnlNewGame"));
    EXPECT_TRUE(Shown("pnlMain"));
    ASSERT_NE(activeUserTeam, nullptr);
    EXPECT_EQ(activeUserTeam->id, clubId);
    EXPECT_EQ(yourCoach->firstname, "Casey");
    EXPECT_NE(Text("lblYourTeamInfo", 0).find(activeUserTeam->name), std::string::npos) << Text("lblYourTeamInfo", 0);
    EXPECT_EQ(Text("lblYourTeamInfo", 1), "Wednesday, 1 January, 2020");
    EXPECT_EQ(Text("cmbSimulateUntil"), "Tomorrow");
}

// Names are still required without a club. Both activeUserTeam and the coach's team must be null,
// and the main frame has to cope with that and show "Unemployed" in place of a club.
TEST_F(NewCareerTest, AnUnemployedStartShowsTheUnemployedCoach)
{
    ToCoachPanel();
    TypeInto("txtNewGameFirstName", "Casey");
    TypeInto("txtNewGameLastName", "Jones");
    ASSERT_TRUE(driver->Tick(shell::Gadget("chkStartUnemployed")));
    shell.MainLoopFrame();
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    EXPECT_TRUE(Shown("pnlMain"));
    EXPECT_EQ(activeUserTeam, nullptr);
    ASSERT_NE(yourCoach, nullptr);
    EXPECT_EQ(yourCoach->team, nullptr);
    EXPECT_EQ(Text("lblYourTeamInfo", 0), "Unemployed");
}

// A new career after another game shows nothing of it: no news item left
// open, and the pickers show the new world's league and clubs, not the
// club of the same id the old game showed.
TEST_F(NewCareerTest, ANewCareerShowsNothingOfTheGameBefore)
{
    ToCoachPanel("First");
    TypeInto("txtNewGameFirstName", "Casey");
    TypeInto("txtNewGameLastName", "Jones");
    ifsoGUI_Combobox *clubs = Combo("cmbNewGameTeam");
    ASSERT_NE(clubs, nullptr);
    // Finds the club whose name sorts last. The closing checks compare club ids, so they only mean
    // something if the second game's pickers would not open on this club by themselves.
    size_t last = 0;
    for (size_t i = 1; i < clubs->Items.size(); ++i)
        if (clubs->Items[i].Name > clubs->Items[last].Name) last = i;
    clubs->SetSelected(static_cast<int>(last));
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    ASSERT_NE(activeUserTeam, nullptr);
    const int oldClub = activeUserTeam->id;
    ASSERT_EQ(Combo("cmbTeams")->GetSelectedData(), oldClub);
    // Puts a news item on screen directly, without playing until one arrives, so there is
    // something to be left over from the first game.
    shell::Show("pnlUserNewsRight");
    shell::GadgetAs<ifsoGUI_Label>("lblUserNewsHeadline")->SetCaption("An item of the first game");
    ASSERT_TRUE(ClickAndRun("btnMainExit"));

    ToCoachPanel("Second");
    TypeInto("txtNewGameFirstName", "Casey");
    TypeInto("txtNewGameLastName", "Jones");
    // Without a club of the user's own, nothing in the second game picks a team for the frame, so
    // a choice kept from the first game would stay visible.
    ASSERT_TRUE(driver->Tick(shell::Gadget("chkStartUnemployed")));
    shell.MainLoopFrame();
    ASSERT_TRUE(ClickAndRun("btnNewGameContinue"));
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_FALSE(Shown("pnlUserNewsRight"));
    EXPECT_EQ(Text("lblUserNewsHeadline"), "");
    EXPECT_NE(Combo("cmbTeams")->GetSelectedData(), oldClub);
    ASSERT_NE(displayedTeam, nullptr);
    EXPECT_NE(displayedTeam->id, oldClub);
}

// Adds counting helpers for the custom game page. The tests compare the list box with the records
// in TLeague::list and TTeam::list, since the page has to keep both in step.
class CustomGameTest : public NewCareerTest {
protected:
    int ListRows() const
    {
        auto *list = shell::GadgetAs<ifsoGUI_ListBox>("lstCustomGameLeagues");
        // -1 tells a missing list box from an empty one, which gives 0.
        return list ? list->Count() : -1;
    }
    static int ClubsOf(const TLeague *league)
    {
        int n = 0;
        // The comparison adds 1 for each club whose league is this very record; leagues of equal
        // name are not mixed up.
        for (const TTeam *t : TTeam::list) n += t->league == league;
        return n;
    }
};

// Every name the game could not save under, in every dialog that takes a
// game's name: refused where it is typed, in the same words in each, again
// when pressed again, and whatever stands where the save would go is left
// as it was.
TEST_F(CustomGameTest, ANameNoSaveCouldUseIsRefusedAlikeInEveryDialog)
{
    const fs::path save = fs::path(savelocation) / "Save";
    fs::create_directories(save / "folder.sav");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before a dialog opens. Binary mode keeps the line ends as written for the
    // comparison at the end.
    std::ofstream(save / "notasave.sav", std::ios::binary) << "my notes\n";
    std::ofstream(save / "kept.sav", std::ios::binary) << "GeneralInfo\r\n";
    // kept.sav passes as a save, but the backup beside it does not, so the refusal has to name
    // kept.bak rather than kept.sav.
    std::ofstream(save / "kept.bak", std::ios::binary) << "my notes\n";
    // A text without its spaces and line ends: the box wraps it to its width.
    const auto Words = [](std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
        return text;
    };
    struct Name {
        const char *typed, *says;
    };
    // Each text is searched for within the label, not compared whole. For folder it stops after
    // the path, so the reason that follows is left open.
    const Name names[] = {
        {"notasave", "\"notasave\" could not be saved: Save/notasave.sav: it is not a save of this game"},
        {"folder", "\"folder\" could not be saved: Save/folder.sav: "},
        {"kept", "\"kept\" could not be saved: Save/kept.bak: it is not a save of this game"},
        {"zz a|broken", "A game name cannot hold / \\ : a vertical bar or control characters."},
        {"a:b", "A game name cannot hold / \\ : a vertical bar or control characters."},
    };
    struct Dialog {
        const char *open, *page, *box, *next, *problem, *back;
    };
    const Dialog dialogs[] = {
        {"btnNewGame", "pnlInitGame", "txtNewGameName", "btnInitGameContinue", "lblNewGameProblem", "btnInitGameBack"},
        {"btnNewCustomGame", "pnlCustomGame", "txtEditorCustomGameName", "btnCustomGameContinue",
         "lblCustomGameProblem", "btnNewGameBack"},
    };
    for (const Name &name : names) {
        std::string said;
        for (const Dialog &dialog : dialogs) {
            SCOPED_TRACE(std::string(name.typed) + " in " + dialog.page);
            ASSERT_TRUE(ClickAndRun(dialog.open));
            ASSERT_TRUE(Shown(dialog.page));
            TypeInto(dialog.box, name.typed);
            // A real save may be replaced on the second press. These names must not get through
            // that way, so the same refusal is expected twice.
            for (int press = 0; press < 2; ++press) {
                ASSERT_TRUE(ClickAndRun(dialog.next));
                EXPECT_TRUE(Shown(dialog.page));
                EXPECT_FALSE(Shown("pnlNewGame"));
                EXPECT_NE(Words(Text(dialog.problem)).find(Words(name.says)), std::string::npos)
                    << Text(dialog.problem);
            }
            // The words are the same in every dialog, wrapped to its width.
            const std::string words = Words(Text(dialog.problem));
            // The first dialog's words are remembered and the second dialog's are compared with
            // them; said starts empty again for each name.
            if (said.empty()) said = words;
            EXPECT_EQ(words, said);
            EXPECT_TRUE(gamename.empty());
            ASSERT_TRUE(ClickShown(dialog.back));
            ASSERT_TRUE(Shown("pnlMainMenu"));
        }
    }
    std::string kept;
    // After all the refused presses the files that are not saves must hold their exact bytes, and
    // the folder must still be a folder.
    ASSERT_TRUE(ReadWholeFile((save / "notasave.sav").string(), kept));
    EXPECT_EQ(kept, "my notes\n");
    ASSERT_TRUE(ReadWholeFile((save / "kept.bak").string(), kept));
    EXPECT_EQ(kept, "my notes\n");
    EXPECT_TRUE(fs::is_directory(save / "folder.sav"));
}


TEST_F(CustomGameTest, LeaguesAreAddedEditedAndDeletedAndTheListFollows)
{
    ASSERT_TRUE(ClickAndRun("btnNewCustomGame"));
    ASSERT_TRUE(Shown("pnlCustomGame"));
    EXPECT_FALSE(Shown("btnMainImage"));
    ASSERT_EQ(TLeague::list.Count(), 1u);
    TLeague *first = TLeague::list.Front();
    EXPECT_EQ(first->name, "New Custom League");
    EXPECT_EQ(ClubsOf(first), 12);
    EXPECT_EQ(ListRows(), 1);
    EXPECT_EQ(Text("cmbEditorCustomLeagueGeography"), "Australia");

    // The only top-level league stays, without a word.
    ASSERT_TRUE(ClickAndRun("btnCustomGameDeleteLeague"));
    EXPECT_EQ(TLeague::list.Count(), 1u);
    EXPECT_EQ(ClubsOf(first), 12);
    EXPECT_TRUE(Text("lblCustomGameProblem").empty());

    ASSERT_TRUE(ClickAndRun("btnCustomGameAddState"));
    ASSERT_EQ(TLeague::list.Count(), 2u);
    EXPECT_EQ(ListRows(), 2);
    // Adding a league also makes it the displayed one, so the edits below act on it without
    // selecting its row first.
    TLeague *state = displayedLeague;
    EXPECT_EQ(state->name, "New State League");
    EXPECT_EQ(ClubsOf(state), 10);
    EXPECT_EQ(Text("cmbEditorCustomLeagueTeams"), "10");

    // Choosing a larger number creates the missing clubs at once, here from 10 to 14, with no
    // separate step to confirm it.
    Choose("cmbEditorCustomLeagueTeams", 14);
    shell.MainLoopFrame();
    EXPECT_EQ(ClubsOf(state), 14);

    // The name goes into the record while it is typed, and the row in the list box has to follow
    // in the same frame.
    TypeInto("txtEditorCustomLeagueName", "Coastal League");
    EXPECT_EQ(state->name, "Coastal League");
    auto *list = shell::GadgetAs<ifsoGUI_ListBox>("lstCustomGameLeagues");
    EXPECT_EQ(list->GetItem(1)->Name, "Coastal League");

    // Deleting the selected league refills the list at once.
    list->SetSelected(1);
    // After this click only first is left in TLeague::list, so state is not read again. The page
    // must move displayedLeague and its name box to the league that remains.
    ASSERT_TRUE(ClickAndRun("btnCustomGameDeleteLeague"));
    EXPECT_EQ(TLeague::list.Count(), 1u);
    EXPECT_EQ(ListRows(), 1);
    EXPECT_EQ(displayedLeague, first);
    EXPECT_EQ(Text("txtEditorCustomLeagueName"), "New Custom League");
}

// Takes the custom game path through an unsafe name, then a name already in use that needs a
// second press, and on to the coach panel.
TEST_F(CustomGameTest, TwoLeaguesContinueToTheCoachPanelAndAnUnsafeNameIsRefused)
{
    ASSERT_TRUE(ClickAndRun("btnNewCustomGame"));
    ASSERT_TRUE(ClickAndRun("btnCustomGameAddState"));
    TypeInto("txtEditorCustomGameName", "bad/name");
    ASSERT_TRUE(ClickAndRun("btnCustomGameContinue"));
    EXPECT_TRUE(Shown("pnlCustomGame"));
    EXPECT_FALSE(Text("lblCustomGameProblem").empty());

    // A save of that name: the player is asked before it can be replaced.
    fs::create_directories(savelocation + "Save");
    {
        TextWriter w(savelocation + "Save/My World.sav");
        w.Write("GeneralInfo\r\nthe first world");
    }
    TypeInto("txtEditorCustomGameName", "My World");
    ASSERT_TRUE(ClickAndRun("btnCustomGameContinue"));
    EXPECT_TRUE(Shown("pnlCustomGame"));
    EXPECT_NE(Text("lblCustomGameProblem").find("My World"), std::string::npos);
    ASSERT_TRUE(ClickAndRun("btnCustomGameContinue"));
    ASSERT_TRUE(Shown("pnlNewGame"));
    EXPECT_EQ(gamename, "My World");
    // The league box offers both leagues, but the club box holds only the 12 clubs of the selected
    // one, not all 22 of the world.
    EXPECT_EQ(Combo("cmbNewGameLeague", 1)->Items.size(), 2u);
    EXPECT_EQ(Combo("cmbNewGameTeam")->Items.size(), 12u);
    // By the time the coach panel opens, every club of the custom world must have been given
    // players.
    for (const TTeam *t : TTeam::list) EXPECT_GT(t->players, 0) << t->name;
}

}  // namespace
