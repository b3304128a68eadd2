// The coach screen's actions and views over a career of the tiny world:
// rows act on the player they showed whatever the registry's order, the
// selection buttons and saved line-ups, training, the inbox and zoned
// signings.
#include "tests/shell/coach_screen_fixture.h"

#include "gfx/interface_images.h"
#include "shell/gadgets/mltextbox.h"
#include "screens/coach_list_actions.h"
#include "views/coach_views.h"
#include "world/records/coach.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/transaction_log.h"

#include <algorithm>
#include <tuple>

namespace {

// An event of a list: a click (x column, y row) or a changed cell.
void ListEvent(const char *name, int id, int x, int y, int data = 0, int k = 0)
{
    GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(name, k), id, x, y, data});
}

// Selects the item that carries the data and queues the change event with its index. The page
// reacts when the caller next runs a frame. A failed assertion here leaves this helper but not the
// test that called it.
void ChooseData(const char *name, int data, int k = 0)
{
    auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(name, k);
    ASSERT_NE(combo, nullptr);
    combo->SetSelectedData(data);
    GUI.QueueEvent(ifsoGUI_Event{combo, ifsoGUI_EVENT_CHANGE, 0, 0, combo->SelectedIndex});
}

std::string NameOf(const TPlayer *p) { return p->firstname + " " + p->lastname; }

TEST(CoachViewTexts, SkillFormMarksAndSlotTints)
{
    // The form adds up to two marks after the skill: 3 gives one plus and 5 two, -2 gives one
    // minus and -5 two, and 0 none.
    for (auto [skill, form, text] : {std::tuple{68, 3, "68+"}, {40, -5, "40--"}, {40, 0, "40"}, {72, 5, "72++"},
                                     {55, -2, "55-"}})
        EXPECT_EQ(SkillWithForm(skill, form), text);
    // The drop is 4 for each point above 50, so 75 gives 25 * 4 = 100. It stops growing at 204,
    // which 101 reaches (51 * 4) and 120 keeps.
    for (auto [skill, drop] : {std::pair{40, 0}, {49, 0}, {50, 0}, {75, 100}, {101, 204}, {120, 204}})
        EXPECT_EQ(SkillTintDrop(skill), drop) << skill;
}

TEST_F(CoachScreenTest, TheSelectionListMapsRowsThroughThePlayersItShowsUnderAPositionFilter)
{
    OpenCoachScreen(1);
    club->aiteamselect = 0;
    ChooseData("cmbPlayerPositionDisplay", 3);  // centres only
    shell.RunFrames(1);
    ifsoGUI_MCListBox *list = List("mclPlayerSelection");
    // With a single row, a list that gave the same player for any row would still pass.
    ASSERT_GE(list->NumRows, 2);
    for (int r = 0; r < list->NumRows; ++r) {
        const TPlayer *p = TPlayer::FindById(shell::RowId(list, r));
        ASSERT_NE(p, nullptr);
        // A player passes the filter by either of his two positions.
        EXPECT_TRUE(p->position == 3 || p->position2 == 3);
        EXPECT_EQ(list->GetCellValueString(1, r), NameOf(p));
    }
    // Another screen sorts the registry meanwhile: the row still gives its player.
    TPlayer *shown = TPlayer::FindById(shell::RowId(list, list->NumRows - 1));
    // Picks an order other than the present one, so the registry is really sorted anew while the
    // list keeps its old rows. A row read as an index into the registry would now name somebody
    // else.
    TPlayer::SortList(TPlayer::playersort == 2 ? 21 : 2);
    // An injury must not be what decides whether the drag is accepted.
    shown->injury = 0;
    ASSERT_TRUE(DragRowToSlot(shown, 12));
    EXPECT_EQ(club->selection[12], shown);
}

TEST_F(CoachScreenTest, HeaderClicksSortTheSelectionListAndASecondClickReverses)
{
    OpenCoachScreen(1);
    // Starts from an order that is neither 6 nor 27, so the first click counts as a new choice and
    // not as a reversal.
    TPlayer::SortList(11);
    // Row -2 stands for the header, and column 1 holds the names. The first click gives order 6;
    // the same click again gives 27, its reverse.
    ListEvent("mclPlayerSelection", ifsoGUI_EVENT_CLICK, 1, -2);
    shell.RunFrames(1);
    EXPECT_EQ(TPlayer::playersort, 6);
    EXPECT_EQ(TPlayer::updatecoachsort, 6);
    ListEvent("mclPlayerSelection", ifsoGUI_EVENT_CLICK, 1, -2);
    shell.RunFrames(1);
    EXPECT_EQ(TPlayer::playersort, 27);
    // The rows follow the new order: the registry's players of the club, in turn.
    const ifsoGUI_MCListBox *list = List("mclPlayerSelection");
    // Walks the registry and counts the club's players alone, so the n-th of them must be the n-th
    // row. The count at the end shows that the list has no rows beyond them.
    int row = 0;
    for (const TPlayer *p : TPlayer::list)
        if (p->team == club) {
            EXPECT_EQ(shell::RowId(list, row++), p->id);
        }
    EXPECT_EQ(row, list->NumRows);
}

TEST_F(CoachScreenTest, ATargetTickedOnTheIndividualTacticsListMarksThePlayerOfThatRow)
{
    OpenCoachScreen(2);
    Page("tabCoachTactics", 1);
    // An injured player is left off the list, so rows no longer count every player.
    TPlayer *hurt = nullptr;
    // Takes the club's first player in registry order, so that leaving him out shifts the rows of
    // those after him against a plain count of the club's players.
    for (TPlayer *p : TPlayer::list)
        if (p->team == club && !hurt) hurt = p;
    hurt->injury = 20;
    UpdateCoachLists();
    ifsoGUI_MCListBox *list = List("mclTacticIndividual");
    ASSERT_GE(list->NumRows, 3);
    for (int r = 0; r < list->NumRows; ++r) EXPECT_NE(shell::RowId(list, r), hurt->id);
    TPlayer *target = TPlayer::FindById(shell::RowId(list, 2));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(list->GetCellValueString(1, 2), NameOf(target));
    // Column 3 is the target tick, row 2 the player read above, and the data 1 means ticked.
    ListEvent("mclTacticIndividual", ifsoGUI_EVENT_CELL_CHANGED, 3, 2, 1);
    shell.RunFrames(1);
    EXPECT_EQ(target->tactic_istarget, 1);
    EXPECT_EQ(activePlayer, target);
    // A press on a row (event 10) names no column: nothing is ticked by it.
    TPlayer *other = TPlayer::FindById(shell::RowId(list, 0));
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CHANGE, 0, 0, 0});
    shell.RunFrames(1);
    EXPECT_EQ(other->tactic_istarget, 0);
    // Builds the list again from the records, so the tick read next comes from the player and not
    // from what the cell was left showing.
    UpdateCoachLists();
    EXPECT_EQ(List("mclTacticIndividual")->GetCellValueString(3, 2), "1");
    Screenshot("coach_individual_tactics.png");
}

TEST_F(CoachScreenTest, TheTrainingPageShowsTheWeekAndTheCellsSetEachPlayersTraining)
{
    OpenCoachScreen(3);
    // The week as the coach set it, with a different value on each day so that a mixed-up day
    // shows. The last two, 3 and 2, are the travel day and the game day: they get a note in place
    // of a choice.
    club->trainingschedule = {0, 4, 5, 6, 7, 3, 2};
    // The user's own choice has a box on all seven days, travel and game day included, and differs
    // from the coach's week so that the two cannot be confused.
    club->usertrainingschedule = {8, 8, 4, 4, 5, 5, 0};
    UpdateTrainingPanel();
    for (int d = 0; d < 5; ++d) {
        EXPECT_TRUE(Shown("cmbTrainingWeekday", d)) << d;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbTrainingWeekday", d)->GetSelectedData(),
                  club->trainingschedule[static_cast<size_t>(d)]);
    }
    EXPECT_FALSE(Shown("cmbTrainingWeekday", 5));
    EXPECT_FALSE(Shown("cmbTrainingWeekday", 6));
    // Each day takes two labels in a row, and its note is number 3 + 2 * d: 13 for day 5 and 15
    // for day 6.
    EXPECT_EQ(shell::Gadget("lblTrainingWeekday", 3 + 2 * 5)->GetText(), "No training, travel day");
    EXPECT_EQ(shell::Gadget("lblTrainingWeekday", 3 + 2 * 6)->GetText(), "No training, game day");
    // A note shows in place of its day's choice, and only there.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(Shown("lblTrainingWeekday", 3 + 2 * d), d >= 5) << d;
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_Combobox>("cmbTrainingUser", d)->GetSelectedData(),
                  club->usertrainingschedule[static_cast<size_t>(d)]);
    EXPECT_NE(shell::GadgetAs<ifsoGUI_MLTextBox>("mltTrainingInfo")->GetValue().find("Rest: Heals team fatigue"),
              std::string::npos);

    ifsoGUI_MCListBox *list = List("mclPlayerTraining");
    ASSERT_GE(list->NumRows, 2);
    TPlayer *p = TPlayer::FindById(shell::RowId(list, 1));
    ASSERT_NE(p, nullptr);
    // The cell is changed first and the event sent after it, as the handler runs later in the
    // frame. What ends up in the record is the data of the chosen item, 7 here, although the event
    // itself carries 1.
    list->SetComboBoxData(6, 1, 7);
    ListEvent("mclPlayerTraining", ifsoGUI_EVENT_CELL_CHANGED, 6, 1, 1);
    list->SetComboBoxData(7, 1, 3);
    ListEvent("mclPlayerTraining", ifsoGUI_EVENT_CELL_CHANGED, 7, 1, 2);
    shell.RunFrames(1);
    EXPECT_EQ(p->trainingfocus, 7);
    EXPECT_EQ(p->trainingintensity, 3);
    UpdateTrainingPanel();
    // The rebuilt panel may list the players in another order, so the row is looked up again by
    // id; -1 means that he is no longer listed.
    const int row = [&] {
        for (int r = 0; r < list->NumRows; ++r)
            if (shell::RowId(list, r) == p->id) return r;
        return -1;
    }();
    ASSERT_GE(row, 0);
    EXPECT_EQ(list->GetComboBoxData(6, row), 7);  // "Positional"
    EXPECT_EQ(list->GetComboBoxData(7, row), 3);  // "Heavy"
    Screenshot("coach_training.png");
    // The focus and intensity cells show the drop-down picture in its own colours.
    ASSERT_NE(imgDropDown, nullptr);
    // One pixel of the picture serves as a sample of its colours. The comparison below is exact,
    // so a picture drawn with a tint would not be counted.
    const gfx::Color pale = imgDropDown->Pixels().Get(6, 2);
    const gfx::PixelBuffer shot = shell.Renderer().ReadPixels();
    int lx, ly, shown = 0;
    list->AbsoluteRect(lx, ly);
    for (int y = ly; y < ly + list->h; ++y)
        for (int x = lx; x < lx + list->w; ++x) shown += shot.Get(x, y) == pale;
    // Asks for more than 20 matching pixels for each picture, two pictures a row: with 10 visible
    // rows the count must pass 400.
    EXPECT_GT(shown, 2 * list->VisibleRows * 20) << "two pictures a row";
}

TEST_F(CoachScreenTest, SavedLineUpsComeBackButAPlayerWhoLeftKeepsTheSlotsPlayer)
{
    OpenCoachScreen(1);
    ASSERT_TRUE(ClickAndRun("btnAutoSelectPlayers"));
    // A copy, so it still holds the line-up after the buttons below change the club's own.
    const auto saved = club->selection;
    ASSERT_NE(saved[0], nullptr);
    ASSERT_NE(saved[1], nullptr);
    ASSERT_TRUE(ClickAndRun("btnSaveSelection", 1));
    ASSERT_TRUE(ClickAndRun("btnClearPlayerSelection"));
    for (const TPlayer *p : club->selection) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(shell::Gadget("lblPlayerSelection", 0)->GetText(), "");
    // Two players leave; their slots hold others by now.
    TTeam *elsewhere = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club) elsewhere = t;
    // The saved line-up still names these two, but they no longer belong to the club, so loading
    // must not bring them back.
    saved[0]->SetTeam(elsewhere);
    saved[1]->SetTeam(elsewhere);
    TPlayer *stand0 = Unselected();
    // One of the two slots holds a substitute and the other nobody. Loading has to leave both as
    // they are, so an empty slot is not filled either.
    club->SetSelection(0, stand0);
    club->SetSelection(1, nullptr);
    ASSERT_TRUE(ClickAndRun("btnLoadSavedSelection", 1));
    EXPECT_EQ(club->selection[0], stand0);
    EXPECT_EQ(club->selection[1], nullptr);
    for (int s = 2; s < TTeam::kSelectionSlots; ++s)
        EXPECT_EQ(club->selection[static_cast<size_t>(s)], saved[static_cast<size_t>(s)]);
    // A line-up never saved holds no one: loading it empties the side.
    ASSERT_TRUE(ClickAndRun("btnLoadSavedSelection", 2));
    for (const TPlayer *p : club->selection) EXPECT_EQ(p, nullptr);
}

TEST_F(CoachScreenTest, ASixteenASideLeagueHidesTwoSlotsAndTheStatisticsViewRenamesColumns)
{
    OpenCoachScreen(1);
    // Slots count from 0, so the sixteenth player stands in slot 15 and the last two panels, 16
    // and 17, go.
    club->league->playersonfield = 16;
    UpdatePlayerSelectionList();
    EXPECT_FALSE(Shown("pnlPlayerSelection", 16));
    EXPECT_FALSE(Shown("pnlPlayerSelection", 17));
    EXPECT_TRUE(Shown("pnlPlayerSelection", 15));
    // Data 1 is the statistics view. It shows its figures in the columns the list already has,
    // under new labels.
    ChooseData("cmbPlayerSelectionDisplay", 1);
    shell.RunFrames(1);
    ifsoGUI_MCListBox *list = List("mclPlayerSelection");
    EXPECT_EQ(list->Columns[5]->Label, "Games");
    EXPECT_EQ(list->Columns[8]->Label, "Disp.Avg");
    // An average over no games must come out as zero and not as a failed division.
    EXPECT_EQ(list->GetCellValueString(8, 0), "0.0");  // no game played yet
    // The head coach asks for a confirmed side: the box shows and ticking it confirms.
    club->headcoach->requireConfirmation = 1;
    club->selectionConfirmed = 0;
    UpdatePlayerSelectionList();
    ASSERT_TRUE(Shown("chkConfirmPlayers"));
    ASSERT_TRUE(ClickAndRun("chkConfirmPlayers"));
    EXPECT_EQ(club->selectionConfirmed, 1);
}

TEST_F(CoachScreenTest, TheInboxOpensMarksAndDeletesMessages)
{
    OpenCoachScreen(0);
    ifsoGUI_MCListBox *inbox = List("mclUserNews");
    ASSERT_GE(inbox->NumRows, 2);
    ListEvent("mclUserNews", ifsoGUI_EVENT_CLICK, 1, 0);
    shell.RunFrames(1);
    ASSERT_TRUE(Shown("pnlUserNewsRight"));
    // Opening a message makes it the active one. The panel shows its text and the delete button
    // below acts on it.
    TNews *opened = TNews::activenews;
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->read, 1);
    EXPECT_EQ(shell::Gadget("lblUserNewsHeadline")->GetText(), opened->news);
    EXPECT_EQ(shell::Gadget("lblUserNewsDate")->GetText(), opened->daystr);
    Screenshot("coach_message_open.png");
    const int before = inbox->NumRows;
    ASSERT_TRUE(ClickAndRun("btnUserDeleteMessage"));
    EXPECT_EQ(List("mclUserNews")->NumRows, before - 1);
    ASSERT_TRUE(ClickAndRun("btnUserMarkMessagesRead"));
    for (const TNews *n : TNews::list)
        if (n->usermsg == club->headcoachid) {
            EXPECT_EQ(n->read, 1);
        }
    ASSERT_TRUE(ClickAndRun("btnUserDeleteAllMessages"));
    EXPECT_EQ(List("mclUserNews")->NumRows, 0);
}

TEST_F(CoachScreenTest, DeletingTheLastMessageHidesThePanel)
{
    OpenCoachScreen(0);
    ifsoGUI_MCListBox *inbox = List("mclUserNews");
    ASSERT_GE(inbox->NumRows, 1);
    ListEvent("mclUserNews", ifsoGUI_EVENT_CLICK, 1, inbox->NumRows - 1);
    shell.RunFrames(1);
    ASSERT_TRUE(Shown("pnlUserNewsRight"));
    // Only this message is addressed to anyone.
    for (TNews *n : TNews::list)
        if (n != TNews::activenews && n->usermsg > 0) n->usermsg = -1;
    ASSERT_TRUE(ClickAndRun("btnUserDeleteMessage"));
    EXPECT_FALSE(Shown("pnlUserNewsRight"));
    EXPECT_EQ(List("mclUserNews")->NumRows, 0);
}

TEST_F(CoachScreenTest, AZonedPlayerSignsAtAnyTimeForTheMinimumUnlessOnAnotherList)
{
    OpenCoachScreen(5);
    TLeague *league = club->league;
    league->zoning = 1;
    league->minimumsalary = 75;
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != club) other = t;
    // Refused: a full list (as the club's list rule has it) and a player on
    // another club's list; nothing changes.
    struct Refused {
        TTeam *at;
        int spare;
        const char *why;
    };
    TPlayer *zoned = nullptr;
    for (TPlayer *p : TPlayer::list)
        if (p->team != club && !zoned) zoned = p;
    ASSERT_NE(zoned, nullptr);
    zoned->zoneteamid = club->id;
    // Each case leaves one reason to refuse: the first has a free place but a player held by
    // another club, the second a player without a club but no place.
    for (const Refused &c : {Refused{other, 1, "'s list"}, Refused{nullptr, 0, "list is full"}}) {
        zoned->SetTeam(c.at);
        // The limit is set from the present count: with 30 players, a spare of 1 gives a limit of
        // 31, and 0 gives 30, a full list.
        league->playersonteam = club->players + c.spare;
        const int players = club->players;
        const std::string why = shell::SignZonedPlayer(club, zoned);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_NE(zoned->team, club);
        // A refusal must not use up the club's claim on the player.
        EXPECT_EQ(zoned->zoneteamid, club->id);
        EXPECT_EQ(club->players, players);
    }
    // Taken whether the zoning window is open or shut and whatever room the
    // club has under its cap: two years at the league's minimum.
    struct Taken {
        int window;
        int capRoom;
    };
    std::vector<TPlayer *> youngsters;
    for (TPlayer *q : TPlayer::list)
        if (q->team != club && q != zoned) youngsters.push_back(q);
    const Taken taken[] = {{1, 1000}, {0, 1000}, {1, -500}, {0, 0}};
    // A signing uses its player up, so each case needs a fresh one.
    ASSERT_GE(youngsters.size(), std::size(taken));
    for (size_t i = 0; i < std::size(taken); ++i) {
        const Taken &c = taken[i];
        TPlayer *p = youngsters[i];
        p->SetTeam(nullptr);
        p->zoneteamid = club->id;
        // Far from the league's minimum of 75, so the salary read later can only have been set by
        // the signing.
        p->salary = 999;
        league->zoningperiod = c.window;
        // Cap and list limit are worked out anew on each pass, because the signing before has
        // added a player to the club. A room of -500 puts the club over its cap before it signs.
        league->salarycap = club->salary + c.capRoom;
        league->playersonteam = club->players + 1;
        const int players = club->players;
        const std::string label = "window " + std::to_string(c.window) + ", room " + std::to_string(c.capRoom);
        EXPECT_EQ(shell::SignZonedPlayer(club, p), "") << label;
        EXPECT_EQ(p->team, club) << label;
        EXPECT_EQ(p->zoneteamid, 0) << label;
        EXPECT_EQ(p->contract, 2) << label;
        EXPECT_EQ(p->salary, 75) << label;
        EXPECT_EQ(club->players, players + 1) << label;
        EXPECT_EQ(activePlayer, p) << label;
        ASSERT_FALSE(TTransactionLog::list.Empty());
        // The newest entry stands at the front of the log.
        EXPECT_NE(TTransactionLog::list.Front()->transaction.find(p->lastname + " signs with " + club->name +
                                                                  " as a zoned player selection."),
                  std::string::npos);
    }
}

// A click on "Add to Team" when the club's list is full, or when the club
// has no league, signs no one and says nothing: the row stays.
TEST_F(CoachScreenTest, SigningAZonedPlayerOnAFullListOrWithoutALeagueDoesNothingAndSaysNothing)
{
    OpenCoachScreen(5);
    TLeague *league = club->league;
    TPlayer *zoned = nullptr;
    for (TPlayer *p : TPlayer::list)
        if (p->team != club && !zoned) zoned = p;
    ASSERT_NE(zoned, nullptr);
    zoned->SetTeam(nullptr);
    zoned->zoneteamid = club->id;
    struct Case {
        const char *what;
        int spare;        // places left on the list
        bool leagueless;  // the club leaves its league before the click
    };
    for (const Case &c : {Case{"a full list", 0, false}, Case{"no league", 5, true}}) {
        // The case before may have left the club without a league, and the limit and the row below
        // need one.
        club->SetLeague(league);
        league->playersonteam = club->players + c.spare;
        UpdateCoachLists();
        ASSERT_EQ(List("mclCoachZonedList")->NumRows, 1) << c.what;
        // The club leaves after the list is built, so the row is still there to be clicked. With 5
        // places free, the missing league is the reason left for refusing.
        if (c.leagueless) club->SetLeague(nullptr);
        const int players = club->players;
        // Captured just around the click and the frame that handles it, so that a message printed
        // by the handler would be seen.
        testing::internal::CaptureStderr();
        // Column 10 is the "Add to Team" cell.
        ListEvent("mclCoachZonedList", ifsoGUI_EVENT_CLICK, 10, 0);
        shell.RunFrames(1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
        EXPECT_EQ(zoned->team, nullptr) << c.what;
        EXPECT_EQ(zoned->zoneteamid, club->id) << c.what;
        EXPECT_EQ(club->players, players) << c.what;
        EXPECT_EQ(List("mclCoachZonedList")->NumRows, 1) << c.what;
        // The click must not be taken for one on the player himself, which would open his page.
        EXPECT_FALSE(Shown("pnlPlayer")) << c.what;
    }
    club->SetLeague(league);
    // Asked directly, the signing says why it cannot be made without a league.
    club->SetLeague(nullptr);
    EXPECT_NE(shell::ZonedSigningRefusal(club, zoned).find("no league"), std::string::npos);
    club->SetLeague(league);
}

TEST_F(CoachScreenTest, TheCoachScreenTakesTheClubsColour)
{
    OpenCoachScreen(0);
    club->bgcolor = "1E8040";
    UpdateCoachPanelColour();
    const gfx::Color c = shell::Gadget("pnlCoach")->Color;
    // Red, green and blue are compared without the alpha, as the club's colour gives none.
    EXPECT_EQ(std::tuple(c.r, c.g, c.b), std::tuple(0x1E, 0x80, 0x40));
    club->bgcolor = "zz8040";  // not a colour: the tint stays
    UpdateCoachPanelColour();
    // The unreadable digits stand in the red pair, so red is the part that would show a half-read
    // colour.
    EXPECT_EQ(shell::Gadget("pnlCoach")->Color.r, 0x1E);
}

}  // namespace
