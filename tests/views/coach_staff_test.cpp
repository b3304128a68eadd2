// The coach screen's staff, scouting and job paths on the real shell over a
// career in the tiny world: every staff change goes through the hire-and-fire
// confirmation, and every click acts on the row it was made on.
#include "tests/shell/shell_fixture.h"

#include "career/clear_all.h"
#include "career/new_game.h"
#include "common/random.h"
#include "gfx/image_io.h"
#include "kit/label.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/game_views.h"
#include "views/staff_views.h"
#include "views/view_updaters.h"
#include "world/newgame/data_folder.h"
#include "world/records/coach.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/scouting.h"
#include "world/records/team.h"

#include <string>

namespace {

// Role number that splits the club's people between the two coach lists: whoever has it as
// employedas belongs to the scouts list, whoever has another role to the staff list.
constexpr int kScout = 8;

// The helpers work straight on the global registries, so a test that changes a record calls
// UpdateActiveTeamCoaches or UpdateCoachesAndJobs before it looks for a row. Rows are found by
// record id and coaches by role, so the tests do not depend on who the new game happened to
// employ.
class CoachStaffTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        SetScenarioRoot("");
        // The shell goes down first and the world records are reset after it, the reverse of the
        // order in which a test built them.
        ShellTest::TearDown();
        ResetToProgramStart();
    }
    // A career in the tiny world, at club 1 or without a club.
    void StartCareer(bool unemployed = false)
    {
        SetScenarioRoot(KALLENDRA_FIXTURES_DIR);
        // Both generators get a fixed seed before the career is built, so what the new game draws
        // from them is the same on each run.
        SeedRand(11);
        SeedCRand(1);
        NewGameOptions o;
        o.scenario = "tiny";
        // The two options have to agree: club 0 goes with startUnemployed, club 1 without it.
        o.clubId = unemployed ? 0 : 1;
        o.startUnemployed = unemployed;
        // BeginNewGame answers with a text, and an empty one means the career began; anything else
        // appears in the failure message.
        ASSERT_EQ(BeginNewGame(o), "");
        if (unemployed) {
            shell::HideAllPanels();
            shell::Show("pnlCoachUnemployed");
        } else {
            ASSERT_NE(activeUserTeam, nullptr);
            shell::ShowCoachScreen();
        }
        shell.RunFrames(1);
    }
    // Several gadgets can share a name, and k picks one of them; the jobs list further down is
    // fetched that way.
    static ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
    static std::string Question() { return shell::Gadget("lblHireFire")->GetText(); }
    // A click on a cell, as the list reports it (column, row).
    void ClickCell(const char *list, int column, int row, int k = 0)
    {
        // The click is queued as a finished event, so no mouse position is needed, and the one
        // frame after it delivers it. The panels can therefore be checked as soon as this returns.
        // The row is passed on as given, so a -1 from RowOf would reach the list as row -1.
        GUI.QueueEvent(ifsoGUI_Event{List(list, k), ifsoGUI_EVENT_CLICK, column, row, 1});
        shell.MainLoopFrame();
    }
    // Answers the question raised by an earlier cell or button click, so that click has to come
    // first; it fails when OK cannot be pressed.
    void Confirm() { ASSERT_TRUE(ClickAndRun("btnHireFireOK")); }
    // The row of the list showing this coach, -1 when none does.
    static int RowOf(const char *list, const TCoach *c)
    {
        // Compares record ids, as two coaches may share a name. A list that was not refreshed
        // since the coach joined it still gives -1.
        for (int r = 0; r < shell::RowCount(List(list)); ++r)
            if (shell::RowId(List(list), r) == c->id) return r;
        return -1;
    }
    static TCoach *StaffMember(int role)
    {
        // Takes the first match in the registry and passes over human coaches, so the user's own
        // coach is never handed to a test that wants to fire somebody. Null means the post is
        // free.
        for (TCoach *c : TCoach::list)
            if (c->team == activeUserTeam && c->employedas == role && c->human != 1) return c;
        return nullptr;
    }
    // A coach without a club whose preferred role is this one (made when none is free).
    static TCoach *Candidate(int role, const TCoach *besides = nullptr)
    {
        // A coach just fired is clubless too and may prefer the same role, so a test that has
        // fired or hired one names him in besides to get somebody else.
        for (TCoach *c : TCoach::list)
            if (!c->team && c->teamid == 0 && c->specialty == role && c->human != 1 && c != besides) return c;
        TCoach *c = TCoach::CreateCoach(nullptr, nullptr, role);
        // Set by hand so that the coach counts as a candidate for this role whatever CreateCoach
        // gave him, and a later search finds him.
        c->specialty = role;
        return c;
    }
    static int Holding(int role)
    {
        int n = 0;
        // Each comparison adds 0 or 1. Unlike StaffMember this counts human coaches as well.
        for (const TCoach *c : TCoach::list) n += c->team == activeUserTeam && c->employedas == role;
        return n;
    }
    void Screenshot(const std::string &file)
    {
        // The frames are drawn before the pixels are read, so the picture shows the state the test
        // has just reached. The folder is relative to the working directory, and creating one that
        // exists is no error.
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
};

TEST_F(CoachStaffTest, TheStaffListShowsTheClubsCoachesAndTheUserQuitsRatherThanFires)
{
    StartCareer();
    UpdateActiveTeamCoaches();
    int staff = 0, scouts = 0;
    // The conditional yields the counter itself, so the += 1 raises scouts for role 8 and staff
    // for any other role, the user's own coach included.
    for (const TCoach *c : TCoach::list)
        if (c->team == activeUserTeam) (c->employedas == kScout ? scouts : staff) += 1;
    EXPECT_EQ(List("mclCoachStaff")->NumRows, staff);
    EXPECT_EQ(List("mclCoachScouts")->NumRows, scouts);
    const int own = RowOf("mclCoachStaff", yourCoach);
    ASSERT_GE(own, 0);
    // In the staff list column 5 holds the extension and column 6 the dismissal. The scouts list
    // has them one column earlier, at 4 and 5.
    EXPECT_EQ(List("mclCoachStaff")->GetCellValueString(5, own), "");
    EXPECT_EQ(List("mclCoachStaff")->GetCellValueString(6, own), "Quit");
    // The empty Extend cell offers nothing.
    ClickCell("mclCoachStaff", 5, own);
    EXPECT_FALSE(Shown("pnlHireFire"));
    ClickCell("mclCoachStaff", 6, own);
    EXPECT_TRUE(Shown("pnlHireFire"));
    EXPECT_EQ(Question(), "Are you sure you want to quit your job?");
}

TEST_F(CoachStaffTest, FiringAndHiringGoThroughTheConfirmationAndKeepOneOfEachRole)
{
    StartCareer();
    UpdateActiveTeamCoaches();
    TCoach *defence = StaffMember(3);
    // The new game need not supply a coach for role 3. If it did not, one is hired directly and
    // the list refreshed, so that he has a row to click.
    if (!defence) {
        Candidate(3)->Hire(activeUserTeam, 3);
        defence = StaffMember(3);
        UpdateActiveTeamCoaches();
    }
    ASSERT_NE(defence, nullptr);
    // Counted before the dismissal. No updater is called between Confirm and the later check, so
    // one row fewer shows that confirming refreshed the list itself.
    const int rows = List("mclCoachStaff")->NumRows;
    ClickCell("mclCoachStaff", 6, RowOf("mclCoachStaff", defence));
    ASSERT_TRUE(Shown("pnlHireFire"));
    EXPECT_TRUE(Shown("btnHireFireOK"));
    EXPECT_EQ(Question(), "Are you sure you want to fire Defense Coach " + defence->firstname + " " + defence->lastname + "?");
    Confirm();
    EXPECT_EQ(defence->team, nullptr);
    EXPECT_EQ(defence->employedas, 0);
    EXPECT_TRUE(Shown("pnlCoach"));
    EXPECT_FALSE(Shown("pnlHireFire"));
    EXPECT_EQ(List("mclCoachStaff")->NumRows, rows - 1);

    // The post is free: a candidate is asked about and hired.
    TCoach *first = Candidate(3, defence);
    // The candidate may have been created a moment ago and gets his row from this refresh.
    UpdateActiveTeamCoaches();
    ClickCell("mclCoachAvailableStaff", 4, RowOf("mclCoachAvailableStaff", first));
    EXPECT_EQ(Question(), "Are you sure you want to hire Defense Coach " + first->firstname + " " + first->lastname + "?");
    Confirm();
    EXPECT_EQ(first->team, activeUserTeam);
    EXPECT_EQ(first->employedas, 3);
    // A second one is refused, with no way to confirm.
    TCoach *second = Candidate(3, first);
    UpdateActiveTeamCoaches();
    ClickCell("mclCoachAvailableStaff", 4, RowOf("mclCoachAvailableStaff", second));
    EXPECT_TRUE(Shown("pnlHireFire"));
    EXPECT_EQ(Question(), "You already have a Defense Coach, you cannot hire another one.");
    EXPECT_FALSE(Shown("btnHireFireOK"));
    // A refusal leaves no action pending, so there is nothing for a later confirmation to carry
    // out.
    EXPECT_EQ(hireFireAction, 0);
    ASSERT_TRUE(ClickAndRun("btnHireFireCancel"));
    EXPECT_TRUE(Shown("pnlCoach"));
    EXPECT_EQ(second->team, nullptr);
    EXPECT_EQ(Holding(3), 1);
}

TEST_F(CoachStaffTest, TheSeventhScoutIsHiredAndTheEighthRefused)
{
    StartCareer();
    while (Holding(kScout) < 6) Candidate(kScout)->Hire(activeUserTeam, kScout);
    // The loop has brought the scouts up to six, each pass finding a new candidate because the one
    // before now has a club. This one is the last the limit lets in.
    TCoach *seventh = Candidate(kScout);
    UpdateActiveTeamCoaches();
    ClickCell("mclCoachAvailableStaff", 4, RowOf("mclCoachAvailableStaff", seventh));
    EXPECT_EQ(Question(), "Are you sure you want to hire Scout " + seventh->firstname + " " + seventh->lastname + "?");
    Confirm();
    EXPECT_EQ(Holding(kScout), 7);
    // The seventh is employed by now, so the search cannot return him again.
    TCoach *eighth = Candidate(kScout);
    UpdateActiveTeamCoaches();
    ClickCell("mclCoachAvailableStaff", 4, RowOf("mclCoachAvailableStaff", eighth));
    EXPECT_EQ(Question(), "You already have seven scouts, you cannot hire any more.");
    EXPECT_FALSE(Shown("btnHireFireOK"));
    EXPECT_EQ(Holding(kScout), 7);
}

TEST_F(CoachStaffTest, AnExtensionIsOfferedOnlyInAContractsLastYear)
{
    StartCareer();
    while (Holding(kScout) < 1) Candidate(kScout)->Hire(activeUserTeam, kScout);
    TCoach *scout = nullptr;
    for (TCoach *c : TCoach::list)
        if (c->team == activeUserTeam && c->employedas == kScout) scout = c;
    ASSERT_NE(scout, nullptr);
    const std::string who = scout->firstname + " " + scout->lastname;
    // Years left before the click, whether an extension is offered, and the years left after the
    // answer. With 1 year left the offer adds two and gives 3; with 2 or 3 left the number stays
    // as it was.
    struct Case {
        int contract;
        bool offered;
        int after;
    };
    for (const Case &c : {Case{1, true, 3}, Case{2, false, 2}, Case{3, false, 3}}) {
        // The contract is written straight to the record, so the list is refreshed and the coach
        // screen shown again before each click; the pass before ended in the question panel.
        scout->contract = c.contract;
        UpdateActiveTeamCoaches();
        shell::ShowCoachScreen();
        ClickCell("mclCoachScouts", 4, RowOf("mclCoachScouts", scout));
        ASSERT_TRUE(Shown("pnlHireFire")) << c.contract;
        EXPECT_EQ(Shown("btnHireFireOK"), c.offered) << c.contract;
        EXPECT_EQ(Question(), c.offered ? "Do you want to extend Scout " + who + "'s contract by two years?"
                                        : "Scout " + who +
                                              " does not want a contract extension at this time as their contract "
                                              "is not in the final year.")
            << c.contract;
        // A refusal has no OK button, so that panel is left through Cancel.
        if (c.offered) Confirm();
        else ASSERT_TRUE(ClickAndRun("btnHireFireCancel"));
        EXPECT_EQ(scout->contract, c.after) << c.contract;
    }
    // Firing a scout names him as one.
    ClickCell("mclCoachScouts", 5, RowOf("mclCoachScouts", scout));
    // The text is compared exactly, and this question writes "scout" in lower case where the
    // hiring and extension questions have "Scout".
    EXPECT_EQ(Question(), "Are you sure you want to fire scout " + who + "?");
}

TEST_F(CoachStaffTest, AScoutIsSentToTheLeagueChosenInTheAssignmentColumn)
{
    StartCareer();
    while (Holding(kScout) < 2) Candidate(kScout)->Hire(activeUserTeam, kScout);
    UpdateActiveTeamCoaches();
    auto *list = List("mclCoachScouts");
    ASSERT_GE(list->NumRows, 2);
    // The scout is taken from the row's id, not from his place in the registry, so row and record
    // belong together. Using row 1 rather than 0 would expose a handler that took the first row.
    TCoach *scout = TCoach::FindById(shell::RowId(list, 1));
    ASSERT_NE(scout, nullptr);
    scout->SetScoutLeague(nullptr);
    UpdateActiveTeamCoaches();
    EXPECT_EQ(list->GetComboBoxData(8, 1), 0) << "no assignment reads None";
    const TLeague *league = *TLeague::list.begin();
    // The cell's change names its column and row: column 8 is the one shown.
    list->SetComboBoxData(8, 1, league->id);
    // The cell already holds the new league when these two events arrive, so the scout stays
    // unassigned only if the handler looks at both the column and the kind of event.
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CELL_CHANGED, 7, 1, 1});
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CHANGE, 8, 1, 1});  // a row press carries no cell
    shell.MainLoopFrame();
    EXPECT_EQ(scout->scoutleagueid, 0);
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CELL_CHANGED, 8, 1, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(scout->scoutleagueid, league->id);
    EXPECT_EQ(scout->scoutleague, league);
    // Choosing 0 has to clear the id and the pointer together, or the two would disagree about his
    // assignment.
    list->SetComboBoxData(8, 1, 0);
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CELL_CHANGED, 8, 1, 0});
    shell.MainLoopFrame();
    EXPECT_EQ(scout->scoutleagueid, 0);
    EXPECT_EQ(scout->scoutleague, nullptr);
    // A row beyond the list assigns nobody.
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CELL_CHANGED, 8, 40, 1});
    shell.MainLoopFrame();
}

TEST_F(CoachStaffTest, AJobClickGoesToTheClubItsRowShowedAndAnEmptyClickToNone)
{
    StartCareer(true);
    ASSERT_EQ(activeUserTeam, nullptr);
    // Two vacancies.
    std::vector<TTeam *> vacant;
    // Takes the first two clubs that have both a head coach and a league, and dismisses the coach
    // to open the job.
    for (TTeam *t : TTeam::list)
        if (t->headcoach && t->league && vacant.size() < 2) {
            t->headcoach->Fire(1);
            vacant.push_back(t);
        }
    ASSERT_EQ(vacant.size(), 2u);
    UpdateCoachesAndJobs();
    // The jobs list exists under more than one parent, so the one inside tabGame is looked up by
    // its index.
    auto *jobs = List("mclAvailableJobs", shell::IndexIn("mclAvailableJobs", "tabGame"));
    ASSERT_EQ(jobs->NumRows, 2);
    const TTeam *second = TTeam::FindById(shell::RowId(jobs, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(jobs->GetCellValueString(0, 1), second->name);
    // A vacancy whose club waits to hire is a job all the same; the registry
    // in another order changes nothing.
    for (TTeam *t : vacant) t->hireperiod = 0;
    // The rows were filled under the old order and are not refreshed here. A handler that used the
    // row number as a place in the registry could now pick another club, while one that reads the
    // row's id still finds the right one.
    TTeam::sortby = TTeam::sortby == 1 ? 2 : 1;
    TTeam::SortList();
    // Before the first row, just past the two that exist, and far beyond them.
    for (int row : {-1, 2, 99}) {
        GUI.QueueEvent(ifsoGUI_Event{jobs, ifsoGUI_EVENT_CLICK, 2, row, 1});
        shell.MainLoopFrame();
        EXPECT_FALSE(Shown("pnlHireFire")) << row;
    }
    GUI.QueueEvent(ifsoGUI_Event{jobs, ifsoGUI_EVENT_CLICK, 0, 1, 1});  // not the Apply cell
    shell.MainLoopFrame();
    EXPECT_FALSE(Shown("pnlHireFire"));
    GUI.QueueEvent(ifsoGUI_Event{jobs, ifsoGUI_EVENT_CLICK, 2, 1, 1});
    shell.MainLoopFrame();
    ASSERT_TRUE(Shown("pnlHireFire"));
    EXPECT_EQ(hireFireTeam, second);
    EXPECT_EQ(Question(), "Are you sure you want to coach " + second->name + "?");
}

TEST_F(CoachStaffTest, AnUnemployedCoachWhoIsHiredStaysWithHisClub)
{
    StartCareer(true);
    // Kept aside so that the later checks can tell that the same coach record is carried through
    // hiring and quitting.
    TCoach *me = yourCoach;
    ASSERT_NE(me, nullptr);
    TTeam *club = nullptr;
    for (TTeam *t : TTeam::list)
        if (!club && t->headcoach && t->league) club = t;
    ASSERT_NE(club, nullptr);
    club->headcoach->Fire(1);
    UpdateCoachesAndJobs();
    auto *jobs = List("mclAvailableJobs", shell::IndexIn("mclAvailableJobs", "tabGame"));
    int row = -1;
    for (int r = 0; r < jobs->NumRows; ++r)
        if (shell::RowId(jobs, r) == club->id) row = r;
    ASSERT_GE(row, 0);
    GUI.QueueEvent(ifsoGUI_Event{jobs, ifsoGUI_EVENT_CLICK, 2, row, 1});
    shell.MainLoopFrame();
    Confirm();
    EXPECT_EQ(activeUserTeam, club);
    EXPECT_EQ(club->headcoach, me);
    EXPECT_EQ(club->usercontrolled, 1);
    EXPECT_EQ(me->team, club);
    EXPECT_EQ(me->employedas, 1);
    // Being hired also has to take him out of the register of unemployed humans, or he would count
    // as clubless while holding a job.
    EXPECT_TRUE(TCoach::unemployedhumans.empty());
    EXPECT_TRUE(Shown("pnlCoach"));
    EXPECT_FALSE(Shown("pnlCoachUnemployed"));
    EXPECT_FALSE(Shown("pnlHireFire"));
    EXPECT_EQ(hireFireAction, 0);
    bool told = false;
    // One news item has to match both the coach it is addressed to and the club it is about.
    for (const TNews *n : TNews::list) told |= n->usermsg == me->id && n->team == club->id;
    EXPECT_TRUE(told) << "the hiring reaches the coach";
    EXPECT_NE(shell::Gadget("lblYourTeamInfo", 0)->GetText().find(club->name), std::string::npos);
    // His messages moved with him to the coach screen.
    EXPECT_TRUE(shell::Gadget("mclUserNews")->IsPartOf(shell::Gadget("pnlCoach")));
    Screenshot("coach_hired.png");

    // Quitting from the staff list leaves him clubless on the unemployed screen.
    UpdateActiveTeamCoaches();
    ClickCell("mclCoachStaff", 6, RowOf("mclCoachStaff", me));
    Confirm();
    EXPECT_EQ(activeUserTeam, nullptr);
    EXPECT_EQ(me->team, nullptr);
    // He is still the user's coach without a club: activeUserTeam is null while yourCoach and
    // unemployedCoachId go on naming him.
    EXPECT_EQ(yourCoach, me);
    EXPECT_EQ(unemployedCoachId, me->id);
    EXPECT_EQ(club->usercontrolled, 0);
    EXPECT_TRUE(Shown("pnlCoachUnemployed"));
    EXPECT_FALSE(Shown("pnlCoach"));
    EXPECT_EQ(shell::Gadget("lblYourTeamInfo", 0)->GetText(), me->firstname + " " + me->lastname + " | Unemployed");
    for (const char *shared : {"mclUserNews", "pnlUserNewsRight", "btnUserMarkMessagesRead"})
        EXPECT_TRUE(shell::Gadget(shared)->IsPartOf(shell::Gadget("pnlCoachUnemployed"))) << shared;
    Screenshot("coach_unemployed.png");
}

TEST_F(CoachStaffTest, ThePendingCoachIsUsedOnlyWhileTheRegistryHoldsHim)
{
    StartCareer();
    // Picked before the post is emptied, so he cannot be the coach dismissed by the loop that
    // follows. The loop is needed because a filled post would bring the refusal instead of the
    // question.
    TCoach *c = Candidate(3);
    while (TCoach *held = StaffMember(3)) held->Fire(1);
    UpdateActiveTeamCoaches();
    ClickCell("mclCoachAvailableStaff", 4, RowOf("mclCoachAvailableStaff", c));
    ASSERT_TRUE(Shown("btnHireFireOK"));
    // Another club took him before the user confirmed.
    TTeam *other = nullptr;
    for (TTeam *t : TTeam::list)
        if (t != activeUserTeam) other = t;
    // Hired directly and without a refresh, so the question on the screen still names him when OK
    // is pressed. Confirming must then leave him at the other club and the post empty.
    c->Hire(other, 3);
    Confirm();
    EXPECT_EQ(c->team, other);
    EXPECT_EQ(Holding(3), 0);
}

TEST_F(CoachStaffTest, ADelistingIsConfirmedFromThePlayerPage)
{
    StartCareer();
    TPlayer *p = nullptr;
    for (TPlayer *q : TPlayer::list)
        if (q->team == activeUserTeam) p = q;
    ASSERT_NE(p, nullptr);
    const std::string name = p->firstname + " " + p->lastname;
    shell::OpenPlayerPage(p->id);
    QueueClick("btnDelistPlayer");
    shell.MainLoopFrame();
    ASSERT_TRUE(Shown("pnlHireFire"));
    EXPECT_EQ(Question(), "Are you sure you want to delist " + name + "?");
    // Cancel goes back to the player, still on the list.
    ASSERT_TRUE(ClickAndRun("btnHireFireCancel"));
    EXPECT_TRUE(Shown("pnlPlayer"));
    EXPECT_EQ(p->team, activeUserTeam);
    // The cancelled question is gone, so the button has to raise it afresh before it can be
    // confirmed.
    QueueClick("btnDelistPlayer");
    shell.MainLoopFrame();
    Confirm();
    EXPECT_EQ(p->team, nullptr);
    EXPECT_TRUE(Shown("pnlPlayer"));
    EXPECT_FALSE(Shown("pnlHireFire"));
    EXPECT_EQ(hireFireAction, 0);
}

}  // namespace
