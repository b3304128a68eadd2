// The scouting reports under their filter boxes, the shortlist they feed,
// the coach's options and the look of the staff and scouting pages, on the
// real shell over a career at club 1 of the tiny world.
#include "tests/shell/shell_fixture.h"

#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/random.h"
#include "gfx/image_io.h"
#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/staff_views.h"
#include "views/view_updaters.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The filter boxes in page order: three ages, players without a club, then
// the seven position groups.
enum { kProspects, kMidCareer, kVeterans, kWithoutTeam, kBacks, kHalfBacks, kCentre, kHalfForwards, kFullForwards };

// Every test begins from the same seeded career with an empty report list and shortlist, so row
// numbers depend on what the test itself adds. Tests make reports with Reported, call an updater
// to fill the page, queue gadget events and run a frame before reading the result.
class CoachScoutingTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        // Both random generators are seeded before BeginNewGame, so anything it draws from them
        // comes out the same on each run.
        SeedRand(5);
        SeedCRand(1);
        NewGameOptions o;
        o.scenario = "tiny";
        o.clubId = 1;
        ASSERT_EQ(BeginNewGame(o), "");
        ASSERT_NE(activeUserTeam, nullptr);
        shell::ShowCoachScreen();
        // Entries left by starting the career would shift the rows and counts the tests expect.
        TScoutingReport::ClearItems();
        TShortlist::ClearItems();
        // There is no break, so the last scout in the list wins; 8 is the job code used for scouts
        // here and in the fallback below.
        for (TCoach *c : TCoach::list)
            if (c->team == activeUserTeam && c->employedas == 8) scout = c;
        // Reports need an author, so a club without a scout is given one.
        if (!scout) {
            scout = TCoach::CreateCoach(nullptr, nullptr, 8);
            scout->Hire(activeUserTeam, 8);
        }
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        ShellTest::TearDown();
        ResetToProgramStart();
    }
    static ifsoGUI_MCListBox *Reports() { return shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachScoutingReports"); }
    // A player of another club (or none) with these ages and positions, and the club's report on him.
    TPlayer *Reported(int age, int position, int position2, bool withClub = true)
    {
        // The search keeps the last player who fits, and skips those already taken, so each call
        // reports on a different player. It returns null when no candidate is left.
        TPlayer *p = nullptr;
        for (TPlayer *q : TPlayer::list)
            if (q->team && q->team != activeUserTeam && !TakenAlready(q)) p = q;
        if (!p) return nullptr;
        p->age = age;
        p->position = position;
        p->position2 = position2;
        // The club is dropped only after the choice, because the search accepts only players who
        // have one.
        if (!withClub) p->SetTeam(nullptr);
        // Reports join the registry in call order, and the page lists them newest first, so the
        // last call in a test gives row 0.
        TScoutingReport *r = TScoutingReport::New();
        r->player = p;
        r->scout = scout;
        r->teamid = activeUserTeam->id;
        r->skill = 50;
        r->potential = 70;
        r->day = 10;
        r->year = 2020;
        taken.push_back(p);
        return p;
    }
    bool TakenAlready(const TPlayer *p) const { return std::find(taken.begin(), taken.end(), p) != taken.end(); }
    // Sets the tick and queues the change event that goes with it. The list is not refreshed here;
    // ShownPlayers runs the frame that handles the queue.
    static void SetBox(int box, bool on)
    {
        shell::GadgetAs<ifsoGUI_CheckBox>("chkReports", box)->SetChecked(on);
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget("chkReports", box), ifsoGUI_EVENT_CHANGE, 0, 0, on ? 1 : 0});
    }
    // Runs one frame first so queued box changes are handled, then reads the name column, 2, from
    // top to bottom. The result therefore checks order as well as membership.
    std::vector<std::string> ShownPlayers()
    {
        shell.MainLoopFrame();
        std::vector<std::string> names;
        for (int r = 0; r < Reports()->NumRows; ++r) names.push_back(Reports()->GetCellValueString(2, r));
        return names;
    }
    static std::string Name(const TPlayer *p) { return p->firstname + " " + p->lastname; }
    // The picture is not compared with anything; the test fails only if it cannot be saved.
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
    void Page(const char *tabber, int page)
    {
        shell::GadgetAs<ifsoGUI_Tabber>(tabber)->SetCurrentTab(page);
        shell.RunFrames(1);
    }

    TCoach *scout = nullptr;
    // Players already handed out by Reported in this test.
    std::vector<TPlayer *> taken;
};

TEST_F(CoachScoutingTest, TheFilterBoxesChooseTheReportsByAgePositionAndClub)
{
    // Reports are listed newest first: made in the reverse order.
    TPlayer *free = Reported(25, 1, 0, false);
    // Position n belongs to box n + 3: position 1 to kBacks (4), 3 to kCentre (6), 5 to
    // kFullForwards (8).
    TPlayer *veteran = Reported(31, 2, 0);
    TPlayer *twenty = Reported(20, 3, 5);  // "C" and "FF"
    TPlayer *young = Reported(18, 6, 0);
    ASSERT_NE(free, nullptr);
    UpdateScoutingReports();
    EXPECT_EQ(ShownPlayers(), (std::vector<std::string>{Name(young), Name(twenty), Name(veteran), Name(free)}));
    // Row 3 is the player without a club, whose club cell holds a dash.
    EXPECT_EQ(Reports()->GetCellValueString(3, 3), "-");
    EXPECT_EQ(Reports()->GetCellValueString(5, 1), "C FF");
    EXPECT_EQ(Reports()->GetCellValueString(8, 0), "Add");

    // The boxes to change from an all-ticked page, and the players then expected in row order.
    struct Case {
        std::vector<std::pair<int, bool>> boxes;
        std::vector<const TPlayer *> shown;
    };
    // A player must pass the age, club and position filters together. In the last case the veteran
    // falls to his age of 31 and the clubless player to position 1, which leaves two rows.
    const Case cases[] = {
        {{{kProspects, false}}, {twenty, veteran, free}},  // 20 counts as mid-career
        {{{kMidCareer, false}}, {young, veteran}},
        {{{kWithoutTeam, false}}, {young, twenty, veteran}},
        {{{kCentre, false}}, {young, twenty, veteran, free}},  // his second position still shows him
        {{{kCentre, false}, {kFullForwards, false}}, {young, veteran, free}},
        {{{kVeterans, false}, {kBacks, false}}, {young, twenty}},
    };
    for (const Case &c : cases) {
        // All eleven boxes are ticked again first, so no case inherits the boxes cleared by the
        // one before.
        for (int box = 0; box < 11; ++box) SetBox(box, true);
        for (const auto &[box, on] : c.boxes) SetBox(box, on);
        std::vector<std::string> expected;
        for (const TPlayer *p : c.shown) expected.push_back(Name(p));
        EXPECT_EQ(ShownPlayers(), expected) << c.boxes.front().first;
    }
    // With C and FF unticked, a click on a later row reaches the report shown there.
    for (int box = 0; box < 11; ++box) SetBox(box, true);
    SetBox(kCentre, false);
    SetBox(kFullForwards, false);
    const std::vector<std::string> shown = ShownPlayers();
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_EQ(shown[1], Name(veteran));
    // Column 2, row 1. Unfiltered, row 1 would be the player aged 20, so a handler that ignored
    // the filter would open the wrong man.
    GUI.QueueEvent(ifsoGUI_Event{Reports(), ifsoGUI_EVENT_CLICK, 2, 1, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(activePlayer, veteran);
}

TEST_F(CoachScoutingTest, AddTurnsToRemoveAndBackOnTheReportsRow)
{
    TPlayer *p = Reported(24, 4, 0);
    ASSERT_NE(p, nullptr);
    UpdateScoutingReports();
    // Shortlist entries belong to a coach, not a club, so the status is asked for the head coach's
    // id.
    const int coach = activeUserTeam->headcoach->id;
    // The cell text expected after each click on the same cell, and whether the player is then on
    // the shortlist.
    const std::pair<const char *, int> clicks[] = {{"Added", 1}, {"Removed", 0}, {"Added", 1}};
    for (const auto &[cell, status] : clicks) {
        GUI.QueueEvent(ifsoGUI_Event{Reports(), ifsoGUI_EVENT_CLICK, 8, 0, 1});
        shell.MainLoopFrame();
        EXPECT_EQ(Reports()->GetCellValueString(8, 0), cell);
        EXPECT_EQ(TShortlist::CheckShortlistStatus(p, coach) != 0, status == 1) << cell;
    }
    // The shortlist shows him; its Remove cell takes him off again.
    UpdatePlayerLists();
    auto *shortlist = shell::GadgetAs<ifsoGUI_MCListBox>("mclShortListCurrent");
    ASSERT_EQ(shortlist->NumRows, 1);
    EXPECT_EQ(shell::RowId(shortlist, 0), p->id);
    // Row 5 does not exist in a list of one, so the click must remove nobody.
    GUI.QueueEvent(ifsoGUI_Event{shortlist, ifsoGUI_EVENT_CLICK, 11, 5, 1});  // beside the rows
    shell.MainLoopFrame();
    EXPECT_EQ(shortlist->NumRows, 1);
    GUI.QueueEvent(ifsoGUI_Event{shortlist, ifsoGUI_EVENT_CLICK, 11, 0, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(shortlist->NumRows, 0);
    EXPECT_EQ(TShortlist::CheckShortlistStatus(p, coach), 0);
}

TEST_F(CoachScoutingTest, TheShortlistRowsMapToTheUsersOwnEntries)
{
    // Another human coach's entries stand between the user's in the registry.
    std::vector<TPlayer *> players;
    for (TPlayer *p : TPlayer::list)
        if (p->team && p->team != activeUserTeam && players.size() < 4) players.push_back(p);
    ASSERT_EQ(players.size(), 4u);
    const int mine = activeUserTeam->headcoach->id;
    for (size_t i = 0; i < players.size(); ++i) {
        TShortlist *entry = TShortlist::New();
        entry->player = players[i];
        // Players 0 and 2 go to the other coach, 1 and 3 to the user. The user's rows 0 and 1 are
        // thus registry entries 1 and 3.
        entry->coachid = i % 2 == 0 ? mine + 1000 : mine;
    }
    UpdatePlayerLists();
    auto *shortlist = shell::GadgetAs<ifsoGUI_MCListBox>("mclShortListCurrent");
    ASSERT_EQ(shortlist->NumRows, 2);
    // Row 1 must open player 3; taking the row as a registry index would give player 1.
    GUI.QueueEvent(ifsoGUI_Event{shortlist, ifsoGUI_EVENT_CLICK, 1, 1, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(activePlayer, players[3]);
    shell::ShowCoachScreen();
    GUI.QueueEvent(ifsoGUI_Event{shortlist, ifsoGUI_EVENT_CLICK, 11, 0, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(TShortlist::CheckShortlistStatus(players[1], mine), 0);
    // Four entries were made and one removed, which leaves the other coach's two and the user's
    // second.
    EXPECT_EQ(TShortlist::list.Count(), 3u) << "the other coach's entries stay";
    ASSERT_EQ(shortlist->NumRows, 1);
    EXPECT_EQ(shell::RowId(shortlist, 0), players[3]->id);
}

TEST_F(CoachScoutingTest, AtMost501ReportsAreListedNewestFirst)
{
    TPlayer *p = Reported(24, 4, 0);
    ASSERT_NE(p, nullptr);
    // With the report from Reported this makes 600, all on one player, and each still gets its own
    // row. That first report is dated day 10 and these day 1, yet the last made must come first:
    // order follows creation, not date.
    for (int k = 1; k < 600; ++k) {
        TScoutingReport *r = TScoutingReport::New();
        r->player = p;
        r->scout = scout;
        r->teamid = activeUserTeam->id;
        r->skill = k;
        r->day = 1;
        r->year = 2020;
    }
    UpdateScoutingReports();
    ASSERT_EQ(Reports()->NumRows, 501);
    EXPECT_EQ(Reports()->GetCellValueString(6, 0), "599");
    // Row r shows skill 599 - r, so the last row, 500, shows 99 and the 99 oldest reports are left
    // out.
    EXPECT_EQ(Reports()->GetCellValueString(6, 500), "99");
    // Sorting by the skill header twice turns the order round.
    GUI.QueueEvent(ifsoGUI_Event{Reports(), ifsoGUI_EVENT_CLICK, 6, -2, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(TScoutingReport::sortby, 2);
    GUI.QueueEvent(ifsoGUI_Event{Reports(), ifsoGUI_EVENT_CLICK, 6, -2, 1});
    shell.MainLoopFrame();
    // A second click on the same header switches the sort code from 2 to 21, and the cap of 501
    // rows still holds.
    EXPECT_EQ(TScoutingReport::sortby, 21);
    EXPECT_EQ(Reports()->NumRows, 501);
}

TEST_F(CoachScoutingTest, TheOptionBoxesShowAndSetTheCoachsChoices)
{
    TCoach *head = activeUserTeam->headcoach;
    ASSERT_NE(head, nullptr);
    // Ones and zeros are mixed so that a box stuck either way would show. The first four choices
    // are kept on the coach, the two about training and selection on the club.
    head->simulategames = 1;
    head->selectionreminder = 0;
    head->showmatchscores = 1;
    head->ignoreNews = 1;
    activeUserTeam->aitraining = 1;
    activeUserTeam->aiteamselect = 0;
    UpdateCoachOptions();
    auto ticked = [](const char *box) { return shell::GadgetAs<ifsoGUI_CheckBox>(box)->GetChecked() == 1; };
    EXPECT_TRUE(ticked("chkSimulateGames"));
    EXPECT_FALSE(ticked("chkSelectionReminder"));
    EXPECT_TRUE(ticked("chkShowMatchScores"));
    EXPECT_TRUE(ticked("chkIgnoreNews"));
    EXPECT_TRUE(ticked("chkConductTraining"));
    EXPECT_FALSE(ticked("chkAISelect"));
    EXPECT_FALSE(ticked("chkRequireConfirmation"));
    EXPECT_FALSE(Shown("chkIgnoreDraft"));
    // Ticked on the page, as the user does.
    Page("tabCoach", 7);
    // Each tick flips the box: the first two go from 0 to 1, while chkSimulateGames goes from 1 to
    // 0, so both directions are covered.
    for (const char *box : {"chkSelectionReminder", "chkAISelect", "chkSimulateGames"})
        ASSERT_TRUE(driver->Tick(shell::Gadget(box))) << box;
    shell.MainLoopFrame();
    EXPECT_EQ(head->selectionreminder, 1);
    EXPECT_EQ(activeUserTeam->aiteamselect, 1);
    EXPECT_EQ(head->simulategames, 0);
    Screenshot("coach_options.png");
}

TEST_F(CoachScoutingTest, TheStaffAndScoutingPagesShowTheirLists)
{
    Reported(19, 1, 0);
    Reported(27, 5, 3);
    UpdateActiveTeamCoaches();
    UpdateScoutingReports();
    EXPECT_GT(shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachStaff")->NumRows, 0);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MCListBox>("mclCoachScouts")->Columns.size(), 9u);
    // Three ages, one for players without a club and seven position groups.
    EXPECT_EQ(shell::GadgetsNamed("chkReports").size(), 11u);
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Tabber>("tabScoutingList")->GetTabCaption(3), "Player Search");
    Page("tabCoach", 6);
    Screenshot("coach_personnel.png");
    // The inner tabs sit on a page of tabCoach, so the outer page is opened before the inner one
    // is chosen.
    Page("tabCoachPersonnel", 1);
    Screenshot("coach_available_staff.png");
    Page("tabCoach", 4);
    Screenshot("coach_scouts.png");
    Page("tabScoutingList", 1);
    Screenshot("coach_scouting_reports.png");
    Page("tabCoach", 5);
    Page("tabCoachList", 6);
    Screenshot("coach_leadership.png");
}

}  // namespace
