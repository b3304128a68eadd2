// The team screen over a world played through a season: the pickers choose
// the club, each page shows the world's rows, and a click on a row opens
// what that row showed.
#include "league_world.h"
#include "shell_fixture.h"

#include "gfx/image_io.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "shell/panels.h"
#include "views/player_lists.h"
#include "views/view_updaters.h"
#include "world/records/fixture.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <memory>

namespace {

// Runs the shell against a world that has played one season and compares list rows with the TTeam,
// TPlayer and TFixture registries. SetUp starts the shell, plays the season, fills the pickers and
// opens pnlTeam, in that order, so a test begins with displayedTeam already chosen. Clicks are
// queued on GUI and checked after shell.MainLoopFrame, through the shared activePlayer. The injury
// text test at the end needs neither shell nor world.
class TeamScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        world = std::make_unique<LeagueWorld>("tiny", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A fatal failure here leaves SetUp at once; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(world->PlaySeason());
        shell::HideAllPanels();
        shell::Show("pnlMain");
        UpdateLeagueCombo(1);
        UpdateTeamCombos();
        shell::Show("pnlTeam");
    }
    void TearDown() override
    {
        // The world goes while the shell is still up; left to the member's destructor, it would
        // outlive the base TearDown.
        world.reset();
        ShellTest::TearDown();
    }
    static ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
    void Page(const char *tabber, int page)
    {
        shell::GadgetAs<ifsoGUI_Tabber>(tabber)->SetCurrentTab(page);
        shell.RunFrames(1);
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }
    std::unique_ptr<LeagueWorld> world;
};

TEST_F(TeamScreenTest, ThePickersChooseTheFirstClubByNameAndTheListsShowItsPlayers)
{
    ASSERT_NE(displayedTeam, nullptr);
    std::string first;
    // Empty means no club found yet. Names compare by character code, so capitals sort before
    // small letters.
    for (const TTeam *t : TTeam::list)
        if (t->leagueid == 1 && (first.empty() || t->name < first)) first = t->name;
    EXPECT_EQ(displayedTeam->name, first);
    int listed = 0;
    // This counts by teamid, while the row loop below checks the team pointer, so both links to
    // the club are tested.
    for (const TPlayer *p : TPlayer::list) listed += p->teamid == displayedTeam->id;
    EXPECT_EQ(List("mclTeamPlayerListCurrent")->NumRows, listed);
    EXPECT_EQ(List("mclTeamListCurrent")->NumRows, listed);
    // Every row maps back to a player of the club, in the registry's order.
    for (int r = 0; r < listed; ++r) {
        const TPlayer *p = TPlayer::FindById(shell::RowId(List("mclTeamPlayerListCurrent"), r));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->team, displayedTeam);
        EXPECT_EQ(List("mclTeamPlayerListCurrent")->GetCellValueString(1, r), p->firstname + " " + p->lastname);
    }
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_Tabber>("tabTeam")->GetTabCaption(0),
              displayedTeam->name + " " + displayedTeam->nickname);
    Page("tabTeam", 2);
    Screenshot("team_screen_players.png");
}

TEST_F(TeamScreenTest, FixturesAndHistoryFollowTheSeason)
{
    const TTeam *t = displayedTeam;
    ASSERT_NE(t, nullptr);
    int games = 0;
    for (const TFixture *f : TFixture::list)
        games += !f->isDeleted && (f->home == t->id || f->away == t->id);
    EXPECT_EQ(List("mclTeamFixture")->NumRows, games);
    // The tiny scenario's history and the season just played.
    ASSERT_GT(List("mclTeamHistory")->NumRows, 0);
    EXPECT_EQ(List("mclTeamRecords")->NumRows, 20);
    EXPECT_EQ(List("mclTeamCareerGames")->GetCellValueString(0, 0), "MOST GAMES PLAYED");
    // Row 0 holds the heading, so only a second row shows that there are entries.
    EXPECT_GT(List("mclTeamCareerGames")->NumRows, 1);
    EXPECT_GT(List("mclTeamInfoStats")->NumRows, 0);
    Page("tabTeam", 7);
    Screenshot("team_screen_history.png");
}

TEST_F(TeamScreenTest, AClickOnAPlayerOpensThePlayerItShowedEvenAfterASort)
{
    // After this, row 2 and registry position 2 may be different players, so a click resolved by
    // position could open the wrong one.
    TPlayer::SortList(15);  // another screen re-sorted the registry
    auto *list = List("mclTeamPlayerListCurrent");
    const int shownId = shell::RowId(list, 2);
    // The fourth value is the row: 2 here, to match shownId, then 999 and -1 below.
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, 1, 2, 1});
    shell.MainLoopFrame();
    ASSERT_NE(activePlayer, nullptr);
    EXPECT_EQ(activePlayer->id, shownId);
    EXPECT_FALSE(Shown("pnlTeam")) << "the player page takes the screen";
    // Rows outside the list open nothing.
    activePlayer = nullptr;
    shell::Show("pnlTeam");
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, 1, 999, 1});
    GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, 1, -1, 1});
    // One frame handles both clicks, and activePlayer was cleared first, so null afterwards proves
    // that neither opened a player.
    shell.MainLoopFrame();
    EXPECT_EQ(activePlayer, nullptr);
}

TEST(InjuryTime, SpellsReadAsTheListsShowThem)
{
    // The cases sit on the edges of the wording. From 8 days the weeks fit days / 7 + 1: 13 gives
    // 2 and 14 gives 3, while 7 keeps its own text.
    const std::pair<int, const char *> cases[] = {
        {2, "Day-to-day"}, {3, "<1 week"}, {7, "7 days"}, {8, "2 weeks"}, {13, "2 weeks"}, {14, "3 weeks"}};
    for (const auto &[days, text] : cases)
        EXPECT_EQ(InjuryTimeText(days), text) << days;
}

}  // namespace
