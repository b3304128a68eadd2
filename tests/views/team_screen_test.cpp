// The team screen over a world played through a season: the pickers choose
// the club, each page shows the world's rows, and a click on a row opens
// what that row showed.
#include "tests/shell/league_world.h"
#include "tests/shell/shell_fixture.h"

#include "gfx/image_io.h"
#include "gfx/interface_images.h"
#include "kit/image_button.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/league_updaters.h"
#include "views/player_lists.h"
#include "views/view_updaters.h"
#include "world/records/career_stats.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"
#include "world/records/transaction_log.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The tests on this fixture run over a small world with one season already played, the team page
// open on the club the pickers chose. They put registry records or global state in place, refill
// lists through the updaters or queue a click, then compare the rows with values worked out afresh
// from the registries. A queued event is handled once MainLoopFrame runs, so checks come after
// that call. The tests share globals such as displayedTeam, displayedLeague and activePlayer, and
// rows lead back to records through the id read by shell::RowId. The last test needs no world and
// checks a text function alone.
class TeamScreenTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        // The running test's name goes into the world, so worlds of different tests are made under
        // different names.
        world = std::make_unique<LeagueWorld>("tiny", ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A fatal failure here ends SetUp, and the framework then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(world->PlaySeason());
        shell::HideAllPanels();
        shell::Show("pnlMain");
        // The league is set before the club boxes are filled; the first test counts on the
        // displayed club coming from league 1.
        UpdateLeagueCombo(1);
        UpdateTeamCombos();
        shell::Show("pnlTeam");
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the world was built on a started shell, so it
        // goes first. Resetting an empty pointer does nothing, which covers a SetUp that stopped
        // early.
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
        // Frames are run before the pixels are read, so that the picture shows the page as the
        // test has just left it.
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
    // An empty name means no club has been found yet. With "Beta" met first and "Alpha" later,
    // first becomes "Beta" and then "Alpha". The comparison goes by character code, so capitals
    // sort before small letters.
    for (const TTeam *t : TTeam::list)
        if (t->leagueid == 1 && (first.empty() || t->name < first)) first = t->name;
    EXPECT_EQ(displayedTeam->name, first);
    int listed = 0;
    // The comparison adds 1 for a player of the club and 0 for the others.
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
    // A deleted fixture is not counted, and one with the club on either side counts once.
    for (const TFixture *f : TFixture::list)
        games += !f->isDeleted && (f->home == t->id || f->away == t->id);
    EXPECT_EQ(List("mclTeamFixture")->NumRows, games);
    // The tiny scenario's history and the season just played.
    ASSERT_GT(List("mclTeamHistory")->NumRows, 0);
    EXPECT_EQ(List("mclTeamRecords")->NumRows, 20);
    // Row 0 is the heading, so the list needs more than one row to show a player at all.
    EXPECT_EQ(List("mclTeamCareerGames")->GetCellValueString(0, 0), "MOST GAMES PLAYED");
    EXPECT_GT(List("mclTeamCareerGames")->NumRows, 1);
    EXPECT_GT(List("mclTeamInfoStats")->NumRows, 0);
    Page("tabTeam", 3);
    Screenshot("team_screen_fixtures.png");
    Page("tabTeam", 7);
    Screenshot("team_screen_history.png");
}

TEST_F(TeamScreenTest, AClickOnAPlayerOpensThePlayerItShowedEvenAfterASort)
{
    // The list is not refilled after this sort, so row 2 and the registry's third player may now
    // differ. The click has to go by the id kept in the row.
    TPlayer::SortList(15);  // another screen re-sorted the registry
    auto *list = List("mclTeamPlayerListCurrent");
    const int shownId = shell::RowId(list, 2);
    // The fourth value of the event is the row clicked, here 2, the row whose id was read above.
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
    shell.MainLoopFrame();
    EXPECT_EQ(activePlayer, nullptr);
}

// A player opened from a statistics list leaves every menu button plain;
// one opened from a player list highlights the Player button.
TEST_F(TeamScreenTest, APlayerOpenedFromAStatisticsListLeavesTheMenuButtonsPlain)
{
    displayedLeague = displayedTeam->league;
    UpdateLeagueStats();
    UpdateTeamStats();
    struct Case {
        const char *list;
        bool highlighted;
    };
    for (const Case &c : {Case{"mclTeamInfoStats", false}, Case{"mclLeagueStats", false},
                          Case{"mclTeamPlayerListCurrent", true}}) {
        ifsoGUI_MCListBox *list = List(c.list);
        ASSERT_GT(list->NumRows, 0) << c.list;
        // Without this the player opened in the previous pass could satisfy the check below.
        activePlayer = nullptr;
        GUI.QueueEvent(ifsoGUI_Event{list, ifsoGUI_EVENT_CLICK, 1, 0, 1});
        shell.MainLoopFrame();
        ASSERT_NE(activePlayer, nullptr) << c.list;
        EXPECT_EQ(activePlayer->id, shell::RowId(list, 0)) << c.list;
        EXPECT_TRUE(Shown("pnlPlayer")) << c.list;
        const auto *player = shell::GadgetAs<ifsoGUI_ImageButton>("btnPlayer");
        // The two image checks together pin the button to one of its two pictures; a third picture
        // would fail one of them.
        EXPECT_EQ(player->GetImage() == imgMenuPlayerSelected, c.highlighted) << c.list;
        EXPECT_EQ(player->GetImage() == imgMenuPlayer, !c.highlighted) << c.list;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_ImageButton>("btnTeam")->GetImage(), imgMenuTeam) << c.list;
        EXPECT_EQ(shell::GadgetAs<ifsoGUI_ImageButton>("btnLeague")->GetImage(), imgMenuLeague) << c.list;
        shell::HideAllPanels();
        // The next pass starts with the Team button highlighted, so finding it plain after the
        // click shows that opening a player cleared it.
        shell::HighlightMenu(shell::Menu::Team);
        shell::Show("pnlTeam");
    }
}

TEST_F(TeamScreenTest, TheCareerListsAreTheTopTenInTheOrderTheirSortsLeave)
{
    const TTeam *t = displayedTeam;
    ASSERT_NE(t, nullptr);
    // Ties are frequent (a season of six games): the page sorts by games and
    // then by goals, stably, so a tie in games stands by goals and a tie in
    // goals by games, whatever order another screen left the registry in.
    for (int registryOrder : {3, 1, 2}) {
        // Leaves the registry in a different order before each refill, to show that the page does
        // not depend on the order it finds.
        TTeamCareerStats::SortBy(registryOrder);
        UpdateTeamCareerStats();
        for (int code : {1, 2}) {
            std::vector<TTeamCareerStats *> all = TTeamCareerStats::list.Snapshot();
            // The tie-breaking sort comes first and the main one last: code 1 sorts by 2 then 1,
            // code 2 by 1 then 2. Because the sort is stable, two players on 6 games with 9 and 4
            // goals keep their order from the goals sort when games are sorted. Swapping the
            // passes would make the tie-breaker the main order.
            for (int by : {3 - code, code})
                std::stable_sort(all.begin(), all.end(), [by](const TTeamCareerStats *a, const TTeamCareerStats *b) {
                    return CompareCareerCounts(a, b, by) < 0;
                });
            std::vector<std::pair<std::string, std::string>> expected;
            // The limit of ten counts accepted rows only, so another club's entry, or one with no
            // player, does not use up a place.
            for (const TTeamCareerStats *c : all)
                if (c->team == t->id && c->player && expected.size() < 10)
                    expected.emplace_back(c->player->firstname + " " + c->player->lastname,
                                          std::to_string(code == 2 ? c->goals : c->games));
            auto *list = List(code == 2 ? "mclTeamCareerGoals" : "mclTeamCareerGames");
            ASSERT_EQ(list->NumRows, static_cast<int>(expected.size()) + 1) << "a heading and the rows";
            for (size_t r = 0; r < expected.size(); ++r) {
                // Expected row 0 stands in list row 1, below the heading.
                EXPECT_EQ(list->GetCellValueString(0, static_cast<int>(r) + 1), expected[r].first)
                    << "order " << registryOrder << " code " << code << " row " << r;
                EXPECT_EQ(list->GetCellValueString(1, static_cast<int>(r) + 1), expected[r].second);
            }
        }
    }
}

// Players placed by hand: each is in the lists the league screen's choice
// and the displayed club call for, and in no other.
TEST_F(TeamScreenTest, EachPlayerListTakesThePlayersItsChoiceCallsFor)
{
    TTeam *club = displayedTeam;
    ASSERT_NE(club, nullptr);
    displayedLeague = club->league;
    ASSERT_NE(displayedLeague, nullptr);
    std::vector<TPlayer *> ours, others, loose;
    for (TPlayer *p : TPlayer::list) {
        if (p->team == club) ours.push_back(p);
        else if (p->team && p->team->league == displayedLeague) others.push_back(p);
    }
    // Roles are handed out by index below, ours[0] and ours[1] and others[0] to others[4], so
    // smaller groups would be read past their end.
    ASSERT_GE(ours.size(), 2u);
    ASSERT_GE(others.size(), 5u);
    // Both groups start uninjured with contracts of 3, so the injured and expiring players among
    // them are just those set by hand below.
    for (TPlayer *p : ours) { p->injury = 0; p->contract = 3; }
    for (TPlayer *p : others) { p->injury = 0; p->contract = 3; }
    TPlayer *ourHurt = ours[0], *ourExpiring = ours[1];
    ourHurt->injury = 10;
    ourExpiring->contract = 1;
    TPlayer *theirHurt = others[0];
    theirHurt->injury = 3;
    // Three of another club leave it: a free agent of this league, one out
    // of contract elsewhere, and one who retired.
    TPlayer *freeAgent = others[1], *outOfContract = others[2], *retired = others[3];
    // The three end up alike in club, contract and gender; what tells them apart is status and
    // freeagencyleague.
    for (TPlayer *p : {freeAgent, outOfContract, retired}) {
        p->SetTeam(nullptr);
        p->contract = 0;
        p->gender = displayedLeague->gender;
    }
    freeAgent->status = 0;
    freeAgent->freeagencyleague = displayedLeague->id;
    outOfContract->status = 0;
    // Any id other than the displayed league's serves here. It keeps this player out of choice 4
    // while choice 3 still takes him.
    outOfContract->freeagencyleague = displayedLeague->id + 100;
    retired->status = 3;
    TPlayer *zoned = others[4];
    // He keeps his own club and is only zoned to ours, so he belongs in the zoned list without
    // adding to the club's own player count.
    zoned->zoneteamid = club->id;

    // A set drops repeated ids and row order, so the comparisons are about which players are
    // listed. A missing list gives an empty set.
    auto ids = [](const char *name) {
        std::set<int> out;
        auto *list = shell::GadgetAs<ifsoGUI_MCListBox>(name);
        for (int r = 0; list && r < list->NumRows; ++r) out.insert(shell::RowId(list, r));
        return out;
    };
    struct Case {
        int choice;  // the league screen's "All Players", "Expiring Contracts", ...
        std::vector<const TPlayer *> in, out;
    };
    // Each case names only the players it is sure of, so a player in neither group is not checked.
    // Choice 2 takes the contract of 1 but not the free agent's 0: a contract already over is not
    // an expiring one.
    const Case cases[] = {
        {1, {ourHurt, ourExpiring, theirHurt, zoned}, {freeAgent, outOfContract, retired}},
        {2, {ourExpiring}, {ourHurt, theirHurt, freeAgent, outOfContract, retired}},
        {3, {freeAgent, outOfContract}, {ourHurt, ourExpiring, theirHurt, retired}},
        {4, {freeAgent}, {outOfContract, retired, ourHurt, theirHurt}},
    };
    for (const Case &c : cases) {
        // Setting the selection queues no event here, so the lists are refilled by the direct call
        // that follows.
        shell::GadgetAs<ifsoGUI_Combobox>("cmbLeaguePlayerList")->SetSelectedData(c.choice);
        UpdatePlayerLists();
        const std::set<int> league = ids("mclLeaguePlayerListCurrent");
        for (const TPlayer *p : c.in) EXPECT_TRUE(league.count(p->id)) << c.choice << " " << p->lastname;
        for (const TPlayer *p : c.out) EXPECT_FALSE(league.count(p->id)) << c.choice << " " << p->lastname;
        // The club's lists follow the club, whatever the choice.
        EXPECT_EQ(ids("mclTeamPlayerListCurrent").size(), ours.size());
        EXPECT_EQ(ids("mclTeamInjuryList"), std::set<int>{ourHurt->id});
        // The league's list takes the injured of both clubs, while the club's list leaves the
        // other club's player out.
        EXPECT_EQ(ids("mclLeagueInjuryList"), (std::set<int>{ourHurt->id, theirHurt->id}));
        EXPECT_TRUE(ids("mclTeamZonedListCurrent").count(zoned->id));
    }
    // Every row's cells describe the player the row keeps.
    auto *list = List("mclTeamInjuryList");
    ASSERT_EQ(list->NumRows, 1);
    EXPECT_EQ(list->GetCellValueString(1, 0), ourHurt->firstname + " " + ourHurt->lastname);
    EXPECT_EQ(list->GetCellValueString(6, 0), InjuryTimeText(10));
}

TEST_F(TeamScreenTest, TheTransactionsAreTheClubsLinesInTheLogsOrder)
{
    const TTeam *t = displayedTeam;
    ASSERT_NE(t, nullptr);
    // A line of today joins the log at its front.
    TTransactionLog::CreateLog(std::to_string(t->id) + "\t" + std::to_string(t->leagueid) + "\tSigned a test line");
    UpdateTeamTransactions();
    // Gathered in registry order with no sorting, so the comparison also proves that the page
    // keeps the log's order.
    std::vector<std::pair<std::string, std::string>> expected;
    for (const TTransactionLog *line : TTransactionLog::list)
        if (line->team == t->id) expected.emplace_back(line->logdate, line->transaction);
    auto *list = List("mclTeamTransactions");
    // Equal sizes are required before the loop, which uses the list's row numbers to index
    // expected.
    ASSERT_EQ(list->NumRows, static_cast<int>(expected.size()));
    ASSERT_GT(list->NumRows, 0);
    EXPECT_EQ(list->GetCellValueString(1, 0), "Signed a test line");
    for (int r = 0; r < list->NumRows; ++r) {
        EXPECT_EQ(list->GetCellValueString(0, r), expected[static_cast<size_t>(r)].first) << r;
        EXPECT_EQ(list->GetCellValueString(1, r), expected[static_cast<size_t>(r)].second) << r;
    }
}

TEST(InjuryTime, SpellsReadAsTheListsShowThem)
{
    // The values sit on the edges between wordings. Past 7 days the text gives the whole weeks
    // plus one: 8 and 13 both hold one whole week and read as 2, while 14 holds two and reads as
    // 3.
    const std::pair<int, const char *> cases[] = {
        {2, "Day-to-day"}, {3, "<1 week"}, {7, "7 days"}, {8, "2 weeks"}, {13, "2 weeks"}, {14, "3 weeks"}};
    for (const auto &[days, text] : cases)
        EXPECT_EQ(InjuryTimeText(days), text) << days;
}

}  // namespace
