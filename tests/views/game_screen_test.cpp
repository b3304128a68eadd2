// The game screen on the real shell: jobs, head coaches, the grounds and
// their editor, the options and the exports.
#include "tests/shell/shell_fixture.h"

#include "career/export/players_export.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "gfx/image_io.h"
#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "tests/window/whole_text.h"
#include "screens/panels.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/stadium.h"
#include "world/records/team.h"
#include "views/view_updaters.h"

namespace {

// Drives the game screen in a running shell over a small made-up world. SetUp makes the league,
// clubs, coaches and grounds first and then opens the screen with a click, so the lists are filled
// from those records. The tests act by clicks, choices or queued events, run a frame so that these
// are handled, and compare the records, global options and gadgets with what is expected. A record
// changed directly by a test needs the matching Update call before the screen shows it.
class GameScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        gamename = "Game Screen";
        TLeague *league = TLeague::New();
        league->id = 1;
        league->name = "National League";
        league->abbr = "NL";
        // A league as a scenario gives it, so that a save of this world loads.
        league->level = 1;
        league->games = 22;
        league->playersonfield = 18;
        league->playersonteam = 40;
        league->quarterlength = 20;
        for (const char *name : {"Zebras", "Apes", "Mules"}) {
            TTeam *t = TTeam::New();
            // New has already put the club in the list, so the count gives Zebras, Apes and Mules
            // the ids 1, 2 and 3 that Club looks up.
            t->id = static_cast<int>(TTeam::list.Count());
            t->name = name;
            t->SetLeague(league);
        }
        // It gets no league and no head coach, so that a test can tell a club without a league
        // from a real vacancy. Its id 9 keeps clear of the counted ones.
        TTeam *clubless = TTeam::New();
        clubless->id = 9;
        clubless->name = "No League Club";
        auto coach = [](const char *last, int role, TTeam *club, int security) {
            TCoach *c = TCoach::New();
            c->id = static_cast<int>(TCoach::list.Count());
            c->firstname = "Pat";
            c->lastname = last;
            c->employedas = role;
            c->security = security;
            c->age = 50;
            c->contract = 2;
            if (club) {
                c->team = club;
                // The club's side of the link is set for role 1 alone. The assistant at Apes
                // therefore leaves that club without a head coach, which makes it the one vacancy.
                if (role == 1) club->SetHeadCoach(c);
            }
            return c;
        };
        coach("Senior", 1, Club(1), 11);
        coach("Worried", 1, Club(3), -11);
        coach("Assistant", 2, Club(2), 0);
        coach("Nowhere", 1, nullptr, 0);
        for (int i = 0; i < 2; ++i) {
            TStadium *s = TStadium::New();
            // Ids 10 and 11 differ from the row numbers 0 and 1, so row 1 of the list is the
            // ground with id 11.
            s->id = 10 + i;
            s->name = "Ground " + std::to_string(i);
            s->city = "Town";
            s->height = 160;
            s->width = 130;
            s->capacity = 20000;
        }
        shell::HideAllPanels();
        shell::Show("pnlMain");
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // runs against a screen that did not open.
        ASSERT_TRUE(ClickAndRun("btnGame"));
    }
    static TTeam *Club(int id) { return TTeam::FindById(id); }
    static ifsoGUI_MCListBox *List(const char *name)
    {
        // The index picks the gadget of this name that lies inside tabGame.
        return shell::GadgetAs<ifsoGUI_MCListBox>(name, shell::IndexIn(name, "tabGame"));
    }
    static std::vector<std::string> Column(const char *name, int column)
    {
        std::vector<std::string> out;
        const ifsoGUI_MCListBox *list = List(name);
        // A list that is not found gives an empty column instead of a crash.
        for (int r = 0; list && r < list->NumRows; ++r)
            out.push_back(list->GetCellValueString(column, r));
        return out;
    }
    void ClickCell(const char *name, int column, int row)
    {
        // The event carries the column and row itself, with no mouse position involved, so a test
        // can also name a row the list does not have. It is handled in the frame that follows.
        GUI.QueueEvent(ifsoGUI_Event{List(name), ifsoGUI_EVENT_CLICK, column, row, 1});
        shell.MainLoopFrame();
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        // The folder is relative to the working directory; the call does no harm when it exists
        // already.
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
};

TEST_F(GameScreenTest, ShowsFourPagesAndNeverTheDebugExports)
{
    ASSERT_NE(shell::GameScreenPanel(), nullptr);
    EXPECT_TRUE(shell::GameScreenPanel()->IsShown());
    auto *tabs = shell::GadgetAs<ifsoGUI_Tabber>("tabGame");
    ASSERT_NE(tabs, nullptr);
    // Asserted because the caption of page 3, the fourth counting from 0, is read next.
    ASSERT_EQ(tabs->GetTabCount(), 4);
    EXPECT_EQ(tabs->GetTabCaption(3), "Options");
    EXPECT_FALSE(Shown("btnExportDebugStats"));
    EXPECT_FALSE(Shown("btnExportDebugDisposals"));
}

TEST_F(GameScreenTest, ListsSeniorCoachesWithClubsAndVacanciesByName)
{
    // Assistant is left out for his role, and Nowhere, though his role is 1, for want of a club.
    EXPECT_EQ(Column("mclAllCoaches", 0), (std::vector<std::string>{"Pat Senior", "Pat Worried"}));
    // Security 11 reads as the first text and -11 as the second.
    EXPECT_EQ(Column("mclAllCoaches", 5), (std::vector<std::string>{"Very Secure", "Very Insecure"}));
    EXPECT_EQ(Column("mclAllCoaches", 2), (std::vector<std::string>{"NL", "NL"}));
    // Apes (2) has no head coach; the club without a league is no job.
    EXPECT_EQ(Column("mclAvailableJobs", 0), (std::vector<std::string>{"Apes"}));
    // A coach fired: his club is a job after the next refresh, and the
    // registry keeps its order.
    Club(1)->SetHeadCoach(nullptr);
    UpdateCoachesAndJobs();
    // Zebras was made before Apes, so registry order would list it first; the rows are ordered by
    // name instead.
    EXPECT_EQ(Column("mclAvailableJobs", 0), (std::vector<std::string>{"Apes", "Zebras"}));
    EXPECT_EQ(TTeam::list.Front()->name, "Zebras");
}

// Without a vacancy the jobs list is simply empty: neither the jobs page
// nor the unemployed coach's page of jobs holds anything else.
TEST_F(GameScreenTest, NoVacancyLeavesAnEmptyListAndNoNotice)
{
    UpdateCoachesAndJobs();
    // One row first, for Apes. This shows that the list is found and filled, since Column would
    // also return nothing for a missing list.
    EXPECT_EQ(Column("mclAvailableJobs", 0).size(), 1u);
    TCoach *c = TCoach::New();
    // The coach has been given no name or role; being the club's head coach is enough to end the
    // vacancy.
    Club(2)->SetHeadCoach(c);
    UpdateCoachesAndJobs();
    EXPECT_EQ(Column("mclAvailableJobs", 0), std::vector<std::string>{});
    const ifsoGUI_Base *jobs = shell::Gadget("pageGameJobs");
    ASSERT_NE(jobs, nullptr);
    for (const ifsoGUI_Base *g : jobs->Children)
        EXPECT_EQ(g->Name, "mclAvailableJobs") << "the jobs page holds only its list";
    const ifsoGUI_Base *unemployed = shell::Gadget("pgUnemployedJobs");
    ASSERT_NE(unemployed, nullptr);
    EXPECT_TRUE(unemployed->Children.empty()) << "nothing is placed on the unemployed coach's Available Jobs page";
}

TEST_F(GameScreenTest, TheEditCellOpensTheGroundEditorWhichCutsNumbersToWhatAGroundCanBe)
{
    shell::GadgetAs<ifsoGUI_Tabber>("tabGame")->SetCurrentTab(2);
    EXPECT_EQ(Column("mclStadiums", 1), (std::vector<std::string>{"160x130", "160x130"}));
    ClickCell("mclStadiums", 0, 1);
    EXPECT_FALSE(Shown("pnlStadiumEdit")) << "the name cell opens nothing";
    // The list has two rows, 0 and 1, so row 7 must be turned away before a ground is looked up by
    // it.
    ClickCell("mclStadiums", 4, 7);
    EXPECT_FALSE(Shown("pnlStadiumEdit")) << "a row below the list opens nothing";
    ClickCell("mclStadiums", 4, 1);
    ASSERT_TRUE(Shown("pnlStadiumEdit"));
    // The four boxes share one name and differ by index: 0 is the name, 1 the height, 2 the width
    // and 3 the capacity.
    auto box = [](int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorStadiumName", k); };
    // Fills one box, queues its change event and runs the frame in which the editor reads the
    // boxes. The message and the ground can be checked as soon as it returns.
    const auto apply = [&](int k, const char *text) {
        box(k)->SetText(text);
        GUI.QueueEvent(ifsoGUI_Event{box(k), ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        shell.MainLoopFrame();
    };
    const auto said = [] { return shell::Gadget("lblEditorStadiumMessage")->GetText(); };
    EXPECT_EQ(box(0)->GetText(), "Ground 1");
    EXPECT_EQ(box(3)->GetText(), "20000");
    const TStadium *s = TStadium::list.FindById(11);
    // Each case: the box, the text, and a piece of the message.
    struct Case {
        int k;
        const char *typed;
        const char *says;
    };
    // The number of seventeen nines is made of digits but far exceeds 2147483647, the largest
    // 32-bit int. It is refused like a word, not cut to the largest capacity.
    const Case refused[] = {
        {1, "tall", "Height: \"tall\" was not taken; type a whole number. The old value was kept."},
        {2, "1 0 0", "Width"},
        {3, "abc", "Capacity: \"abc\" was not taken; type a whole number."},
        {3, "", "Capacity: An empty box"},
        {3, "99999999999999999", "Capacity"},
    };
    for (const Case &c : refused) {
        apply(c.k, c.typed);
        EXPECT_EQ(s->name, "Ground 1") << c.typed;
        EXPECT_EQ(s->height, 160) << c.typed;
        EXPECT_EQ(s->width, 130) << c.typed;
        EXPECT_EQ(s->capacity, 20000) << c.typed;
        EXPECT_TRUE(Shown("pnlStadiumEdit")) << c.typed << ": the editor stays open to say why";
        EXPECT_NE(said().find(c.says), std::string::npos) << c.typed << ": " << said();
        // The box shows the stored value again in place of the refused text, so the next case
        // starts with four good boxes.
        EXPECT_EQ(box(c.k)->GetText(), (std::vector<std::string>{"Ground 1", "160", "130", "20000"}[c.k]));
    }
    // A name is taken as typed, even none.
    apply(0, "");
    EXPECT_EQ(s->name, "");
    EXPECT_EQ(said(), "");
    // An accepted change refills the list, which hides the editor, so it has to be opened again
    // before the next entry.
    ClickCell("mclStadiums", 4, 1);
    // Any number is cut to what a ground can be: 300 x 50 for 0 people is
    // stored as 200 x 100 for 100.
    box(1)->SetText("300");
    // No event is sent for these two boxes. The single change of the capacity box below applies
    // all of them together.
    box(2)->SetText("50");
    apply(3, "0");
    EXPECT_EQ(s->height, 200);
    EXPECT_EQ(s->width, 100);
    EXPECT_EQ(s->capacity, 100);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(Column("mclStadiums", 1)[1], "200x100");
    ClickCell("mclStadiums", 4, 1);
    // The opposite ends: -5 becomes 135, 999 becomes 160 and 200000 becomes 150000. Together with
    // the case above, height is held to 135 to 200, width to 100 to 160 and capacity to 100 to
    // 150000.
    box(1)->SetText("-5");
    box(2)->SetText("999");
    apply(3, "200000");
    EXPECT_EQ(s->height, 135);
    EXPECT_EQ(s->width, 160);
    EXPECT_EQ(s->capacity, 150000);
    ClickCell("mclStadiums", 4, 1);
    box(0)->SetText("New Oval");
    // Height 200 and width 100 are limits themselves and are stored unchanged.
    box(1)->SetText("200");
    box(2)->SetText("100");
    apply(3, "95000");
    EXPECT_EQ(s->name, "New Oval");
    EXPECT_EQ(s->height, 200);
    EXPECT_EQ(s->width, 100);
    EXPECT_EQ(s->capacity, 95000);
    EXPECT_FALSE(Shown("pnlStadiumEdit")) << "refilling the list hides the editor";
    EXPECT_EQ(Column("mclStadiums", 0)[1], "New Oval");

    ASSERT_TRUE(ClickAndRun("btnAddStadium"));
    EXPECT_EQ(List("mclStadiums")->NumRows, 3);
    Screenshot("game_screen_stadiums.png");
}

// Values a ground's table gave outside what a ground can be are cut on any
// apply, the boxes left as they were included.
TEST_F(GameScreenTest, EveryApplyOfTheGroundEditorCutsAllThreeValues)
{
    struct Case {
        int height, width, capacity;  // as the tables gave them
        const char *typed;            // typed in the name box only, or in the height box
        int k;
        // What the ground must hold after the apply. In the fourth case the typed 170 is taken as
        // the height, while the untouched width of 50 is raised to 100.
        int keptHeight, keptWidth, keptCapacity;
    };
    const Case cases[] = {
        {300, 50, 0, "Renamed", 0, 200, 100, 100},
        {10, 999, 999999, "Renamed", 0, 135, 160, 150000},
        {300, 50, 0, "tall", 1, 200, 100, 100},  // refused text keeps the old value, cut
        {160, 50, 20000, "170", 1, 170, 100, 20000},
        {160, 130, 20000, "Renamed", 0, 160, 130, 20000},
    };
    shell::GadgetAs<ifsoGUI_Tabber>("tabGame")->SetCurrentTab(2);
    auto box = [](int k) { return shell::GadgetAs<ifsoGUI_TextBox>("txtEditorStadiumName", k); };
    TStadium *s = TStadium::list.FindById(11);
    ASSERT_NE(s, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + "x" + std::to_string(c.width) + " for " + std::to_string(c.capacity) +
                     ", typed " + c.typed);
        // Writing to the record directly goes round the editor's limits, as values from a table
        // do.
        s->height = c.height;
        s->width = c.width;
        s->capacity = c.capacity;
        // Refilling the list also hides an editor left open by the refused text of an earlier
        // case, so the click below opens it afresh with this case's values.
        UpdateStadiumList();
        ClickCell("mclStadiums", 4, 1);
        ASSERT_TRUE(Shown("pnlStadiumEdit"));
        box(c.k)->SetText(c.typed);
        GUI.QueueEvent(ifsoGUI_Event{box(c.k), ifsoGUI_EVENT_CHANGE, 0, 0, 0});
        shell.MainLoopFrame();
        EXPECT_EQ(s->height, c.keptHeight);
        EXPECT_EQ(s->width, c.keptWidth);
        EXPECT_EQ(s->capacity, c.keptCapacity);
    }
}

TEST_F(GameScreenTest, OptionsChangeTheRunningGame)
{
    Choose("cmbAutosave", 5);
    Choose("cmbGameInjury", 1500);
    shell.MainLoopFrame();
    EXPECT_EQ(autoSave, 5);
    EXPECT_EQ(injuryWeight, 1500);
    Choose("cmbAutosave", 4);
    shell.MainLoopFrame();
    EXPECT_EQ(autoSave, 4);

    EXPECT_FALSE(Shown("cmbYourActiveTeam"));
    auto *commissioner = shell::GadgetAs<ifsoGUI_CheckBox>("chkCommissionerMode");
    commissioner->SetChecked(1);
    // The event is queued by hand after the box is ticked, and its last value is the new state, 1
    // here and 0 for unticking.
    GUI.QueueEvent(ifsoGUI_Event{commissioner, ifsoGUI_EVENT_CHANGE, 0, 0, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(commissionerMode, 1);
    EXPECT_TRUE(Shown("cmbYourActiveTeam"));

    // A rate no item offers leaves the choice as it was.
    injuryWeight = 12345;
    // No item carries 12345, so the refresh finds nothing to select and the earlier choice of 1500
    // stays on show.
    UpdateGameOptions();
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbGameInjury")->GetSelectedData(), 1500);
}

TEST_F(GameScreenTest, OptionsChosenOnTheScreenSurviveASaveAndALoad)
{
    Choose("cmbAutosave", 2);
    Choose("cmbGameInjury", 400);
    shell.MainLoopFrame();
    auto *stamps = shell::GadgetAs<ifsoGUI_CheckBox>("chkTimestampSaves");
    stamps->SetChecked(1);
    GUI.QueueEvent(ifsoGUI_Event{stamps, ifsoGUI_EVENT_CHANGE, 0, 0, 1});
    shell.MainLoopFrame();
    // Asserted before saving, so that the values expected after the load are known to be the ones
    // that went into the file.
    ASSERT_EQ(autoSave, 2);
    ASSERT_EQ(injuryWeight, 400);
    const std::string file = (dir / "options.sav").string();
    std::string message;
    ASSERT_TRUE(SaveGameTo(file, false, &message)) << message;

    // Other choices in between, then the saved game again: its options are
    // the running game's.
    Choose("cmbAutosave", 0);
    Choose("cmbGameInjury", 1000);
    stamps->SetChecked(0);
    GUI.QueueEvent(ifsoGUI_Event{stamps, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
    shell.MainLoopFrame();
    // The options now differ from the saved ones, so finding 2, 400 and 1 after the load shows
    // that they came from the file.
    ASSERT_EQ(saveByDate, 0);
    ASSERT_EQ(autoSave, 0);
    // Here the file name and its folder are passed apart, and the folder ends in a slash.
    ASSERT_TRUE(LoadGame("options.sav", dir.string() + "/", &message)) << message;
    EXPECT_EQ(autoSave, 2);
    EXPECT_EQ(injuryWeight, 400);
    EXPECT_EQ(saveByDate, 1);
    // The page shows the loaded game's choices, not those made before the load.
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbGameInjury")->GetSelectedData(), 400);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbAutosave")->GetSelectedData(), 2);
    // The checkbox was looked up before the load, so this relies on the load refreshing that
    // gadget and not replacing it.
    EXPECT_TRUE(stamps->GetChecked());
}

TEST_F(GameScreenTest, ExportsReportWhereTheyWrote)
{
    // The trailing slash is needed because folder names are appended directly, as in the Almanac
    // path below. It is set before the export, which takes its path from it.
    savelocation = (dir / "Documents" / "Kallendra").string() + "/";
    shell::GadgetAs<ifsoGUI_Tabber>("tabGame")->SetCurrentTab(3);
    ASSERT_TRUE(ClickAndRun("btnExportPlayers"));
    EXPECT_TRUE(std::filesystem::exists(PlayersExportPath()));
    // The whole path is shown, wrapped inside the box, the box inside its page.
    auto *info = shell::GadgetAs<ifsoGUI_MLTextBox>("lblExportInfo");
    ASSERT_NE(info, nullptr);
    // The helper returns a list of faults, so an empty list means the whole text is shown, and a
    // failure prints what is wrong.
    EXPECT_EQ(WholeTextFaults(info, "Players exported to " + PlayersExportPath()), std::vector<std::string>{});
    EXPECT_GT(info->Lines.size(), 1u) << "a path this long takes more than one line";
    EXPECT_EQ(info->VBarOn, 0) << "every line is in view";
    EXPECT_EQ(info->HBarOn, 0);
    const ifsoGUI_Base *page = info->Parent;
    ASSERT_NE(page, nullptr);
    // The box's position counts from its page's corner, so its far edges are compared with the
    // page's width and height alone.
    EXPECT_LE(info->x + info->w, page->w);
    EXPECT_LE(info->y + info->h, page->h);
    Screenshot("game_screen_players_export.png");
    ASSERT_TRUE(ClickAndRun("btnExportStats"));
    // The second export replaces the text in the same box. Its folder comes from the game name
    // given in SetUp, with the space turned into an underscore.
    EXPECT_EQ(WholeTextFaults(info, "Exported to " + savelocation + "Almanac/Game_Screen"), std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::exists(savelocation + "Almanac/Game_Screen/index.html"));
    Screenshot("game_screen_options.png");
}

}  // namespace
