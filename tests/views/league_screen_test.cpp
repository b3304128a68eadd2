// The league screen on the real shell over a world played through a whole
// season: every page opened through the gadgets, its rows against the world,
// and the world left as it was but for the clubs' ladder positions.
#include "tests/views/league_screen_fixture.h"

#include "kit/tabber.h"
#include "kit/text_box.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/league_updaters.h"
#include "views/league_view_support.h"
#include "views/list_fill.h"
#include "views/view_updaters.h"
#include "career/new_game.h"
#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "world/records/transaction_log.h"
#include "world/records/career_stats.h"
#include "world/records/draft_pick.h"
#include "world/records/finals.h"
#include "world/records/fixture.h"
#include "world/records/news.h"
#include "world/records/player.h"
#include "world/records/season_stats.h"
#include "world/records/team.h"
#include "world/records/team_historical_game_stats.h"
#include "world/records/team_history.h"
#include "world/records/tribunal.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <tuple>

namespace {

ifsoGUI_MCListBox *List(std::string_view name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }

// Everything a view could disturb, but the ladder positions it writes:
// registry orders, sort codes, the clubs' and leagues' fields, the news'
// read marks and both random generators.
std::string WorldDigest()
{
    std::ostringstream d;
    for (const TTeam *t : TTeam::list)
        d << t->id << ':' << t->wins << ',' << t->points << ',' << t->pctage << ',' << t->rank << ',' << t->form << ','
          << t->salary << ',' << t->members << ',' << t->finals << ';';
    for (const TLeague *l : TLeague::list)
        d << l->id << ':' << l->name << ',' << l->games << ',' << l->preseasongames << ',' << l->salarycap << ','
          << l->finalstype << ',' << l->draftday << ';';
    for (const TPlayer *p : TPlayer::list) d << p->id << ',';
    for (const TSeasonStats *s : TSeasonStats::list) d << s->playerid << '/' << s->season << ',';
    for (const TCareerStats *s : TCareerStats::list) d << s->playerid << ',';
    for (const TTeamHistory *h : TTeamHistory::list) d << h->teamid << '/' << h->year << ',';
    for (const TTeamHistoricalGameStats *g : TTeamHistoricalGameStats::list) d << g->week << '/' << g->sortfield << ',';
    for (const TFixture *f : TFixture::list) d << f->home << '-' << f->away << ',';
    for (const TNews *n : TNews::list) d << n->id << '/' << n->read << ',';
    d << TTeam::sortby << TSeasonStats::sorttype << TCareerStats::sorttype << TTeamHistoricalGameStats::sortby
      << TTeamHistoricalGameStats::sortdesc << TPlayer::playersort << '|' << GetRandState() << '|' << GetCRandState();
    return d.str();
}

TEST_F(LeagueScreenTest, EveryPageShowsTheSeasonPlayed)
{
    ASSERT_TRUE(world->PlaySeason());
    ShowMainFrame(1);
    UpdateLeaguePanels();
    for (TTeam *t : TTeam::list) t->leaguepos = 0;
    const std::string before = WorldDigest();

    ASSERT_TRUE(ClickAndRun("btnLeague"));
    ASSERT_TRUE(Shown("pnlLeague"));
    ifsoGUI_Tabber *tabs = Tabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->GetTabCount(), 13);
    for (int page = 0; page < tabs->GetTabCount(); ++page) {
        ASSERT_TRUE(driver->SwitchTab(tabs, page)) << tabs->GetTabCaption(page);
        shell.MainLoopFrame();
        UpdateLeaguePanels();
        shell.MainLoopFrame();
    }

    // Ladder: the world's ladder order and points, and each club's position.
    const std::vector<TTeam *> ladder = league_view::ClubsInLadderOrder(1);
    ifsoGUI_MCListBox *rows = List("mclLadder");
    ASSERT_EQ(rows->NumRows, static_cast<int>(ladder.size()));
    for (size_t i = 0; i < ladder.size(); ++i) {
        const int r = static_cast<int>(i);
        EXPECT_EQ(rows->GetCellValueString(0, r), "  " + ladder[i]->name + " " + ladder[i]->nickname);
        EXPECT_EQ(rows->GetCellValueInt(7, r), ladder[i]->points);
        EXPECT_EQ(ladder[i]->leaguepos, r + 1);
        EXPECT_EQ(shell::RowId(rows, r), ladder[i]->id);
    }
    for (size_t i = 1; i < ladder.size(); ++i) EXPECT_GE(ladder[i - 1]->points, ladder[i]->points);
    EXPECT_EQ(List("mclLadderOverview")->NumRows, static_cast<int>(ladder.size()));

    // Finals: the bracket is drawn and its last tile holds the premiers.
    EXPECT_FALSE(driver->IsShown(shell::Gadget("lblNoFinalsYet")));
    const TTeam *premiers = nullptr;
    for (const TTeam *t : TTeam::list)
        if (t->leagueid == 1 && t->finals == "Premiers") premiers = t;
    ASSERT_NE(premiers, nullptr);
    const TFixture *grandFinal = nullptr;
    for (const TFixture *f : TFixture::list)
        if (f->league == 1 && f->playoff > 0 && !f->isDeleted) grandFinal = f;
    ASSERT_NE(grandFinal, nullptr);
    EXPECT_TRUE(grandFinal->hometeam == premiers || grandFinal->awayteam == premiers);
    EXPECT_TRUE(shell::Gadget("pnlFinalsFixture0")->Visible);
    EXPECT_EQ(shell::Gadget("lblFinalsRound1")->GetText(), "Grand Final");
    const bool premiersAtHome = grandFinal->hometeam == premiers;
    EXPECT_EQ(shell::Gadget(premiersAtHome ? "lblFinalsHomeScore0" : "lblFinalsAwayScore0")->GetText(),
              std::to_string(premiersAtHome ? grandFinal->homescore : grandFinal->awayscore));

    // Fixtures: every game of the league, in fixture order.
    int games = 0;
    for (const TFixture *f : TFixture::list) games += f->league == 1 && !f->isDeleted;
    EXPECT_EQ(List("mclLeagueFixture")->NumRows, games);

    // Matches: the finals are shown once a final has been played.
    EXPECT_EQ(displayedRound, kFinalsRound);
    EXPECT_TRUE(shell::Gadget("pnlLeagueMatch0")->Visible);
    EXPECT_FALSE(shell::Gadget("pnlLeagueMatch1")->Visible);

    // Statistics of the season, the leaders, records, top performers, rankings.
    int seasonRows = 0;
    for (const TSeasonStats *s : TSeasonStats::list) seasonRows += s->leagueid == 1 && s->season == 2020 && s->player;
    EXPECT_GT(seasonRows, 0);
    EXPECT_EQ(List("mclLeagueStats")->NumRows, seasonRows);
    EXPECT_EQ(List("mclLeagueOverviewHeadlines", 1)->NumRows, 5);
    EXPECT_EQ(List("mclLeagueRecords")->NumRows, 20);
    EXPECT_EQ(List("mclLeagueTopPerformer")->NumRows, 8);
    EXPECT_EQ(List("mclLeagueRatings")->NumRows, static_cast<int>(ladder.size()));
    EXPECT_GT(List("mclLeagueFinances")->NumRows, 1);

    // History: each season's awards with winner and club; the draft
    // history follows its boxes from the first refresh.
    ifsoGUI_MCListBox *awards = List("mclLeagueAwards", 0);
    ASSERT_EQ(awards->NumRows, 1);
    EXPECT_EQ(awards->GetCellValueString(0, 0), "2020");
    // The leading goalkicker and the grand final's best on ground, each with
    // his club (the small world's medal votes may leave the others empty).
    for (int c = 3; c <= 4; ++c)
        EXPECT_NE(awards->GetCellValueString(c, 0).find(" ("), std::string::npos)
            << c << ": " << awards->GetCellValueString(c, 0);

    // Drawing changed nothing but the ladder positions.
    EXPECT_EQ(WorldDigest(), before);
}

// The tribunal page lists every charge waiting for its league's tribunal,
// with the player, his club and the outlook of the charge.
TEST_F(LeagueScreenTest, TheTribunalListsTheChargesWaitingWithTheirOutlook)
{
    StartNewGame(0);
    ShowMainFrame(1);
    std::vector<TPlayer *> players;
    for (TPlayer *p : TPlayer::list)
        if (p->team && players.size() < 3) players.push_back(p);
    ASSERT_EQ(players.size(), 3u);
    struct Charge {
        int conduct, impact, area, randomint;
        const char *outlook;
    };
    const Charge charges[] = {{1, 1, 2, 0, "Possible Suspension"},
                              {2, 2, 2, 0, "Probable Suspension"},
                              {0, 0, 1, -1, "Probable Fine"}};
    for (size_t i = 0; i < 3; ++i) {
        TTribunal *t = TTribunal::New();
        t->player = players[i];
        t->playerid = players[i]->id;
        t->conduct = charges[i].conduct;
        t->impact = charges[i].impact;
        t->area = charges[i].area;
        t->randomint = charges[i].randomint;
        t->txt = "striking the body";
        t->league = 1;
    }
    TTribunal *gone = TTribunal::New();  // a charge whose player is no more
    gone->txt = "striking the head";
    UpdateTribunalList();
    ifsoGUI_MCListBox *list = List("mclLeagueTribunalList");
    ASSERT_EQ(list->NumRows, 3);
    for (int r = 0; r < 3; ++r) {
        const TPlayer *p = players[static_cast<size_t>(r)];
        EXPECT_EQ(list->GetCellValueString(1, r), p->firstname + " " + p->lastname);
        EXPECT_EQ(list->GetCellValueString(2, r), p->team->abbr);
        EXPECT_EQ(list->GetCellValueString(6, r), "striking the body");
        EXPECT_EQ(list->GetCellValueString(7, r), charges[r].outlook);
    }
    TTribunal certain;
    certain.conduct = 0;
    certain.randomint = 6;
    EXPECT_EQ(TribunalOutlook(certain), "Certain Suspension");
}

// A finals round whose games carry different names is captioned by its
// last game, as a bracket is read from its end.
TEST_F(LeagueScreenTest, AFinalsRoundIsCaptionedByItsLastGame)
{
    StartNewGame(0);
    ShowMainFrame(1);
    std::vector<TTeam *> clubs;
    for (TTeam *t : TTeam::list)
        if (t->leagueid == 1) clubs.push_back(t);
    ASSERT_GE(clubs.size(), 2u);
    int id = 9000;
    for (const char *name : {"First Qualifying Final", "Second Elimination Final"}) {
        TPlayoff *p = TPlayoff::New();
        p->id = ++id;
        p->league = 1;
        p->name = name;
        TFixture *f = TFixture::New();
        f->league = 1;
        f->playoff = id;
        f->Round = "1";
        f->hometeam = clubs[0];
        f->awayteam = clubs[1];
    }
    UpdateLeagueFixtures();
    EXPECT_EQ(shell::Gadget("lblFinalsRound1")->GetText(), "Second Elimination Final");
}

// The draft history shows the year and kind its boxes hold as soon as the
// league's pages are refreshed, before either box is touched.
TEST_F(LeagueScreenTest, TheDraftHistoryIsFilledOnTheFirstRefresh)
{
    ASSERT_TRUE(world->PlaySeason());
    ShowMainFrame(1);
    UpdateLeaguePanels();
    const int year = shell::GadgetAs<ifsoGUI_Combobox>("cmbDraftHistoryYear")->GetSelectedData();
    ASSERT_GT(year, 0);
    // Two picks of that year taken by clubs, as a draft leaves them.
    int made = 0;
    for (TPlayer *pl : TPlayer::list) {
        if (!pl->team || pl->team->league != displayedLeague || made == 2) continue;
        TDraftPick *p = TDraftPick::New();
        p->league = displayedLeague;
        p->leagueid = displayedLeague->id;
        p->team = pl->team;
        p->player = pl;
        p->draft = 1;
        p->year = year;
        p->Round = 1;
        p->pick = ++made;
        p->drafted = 1;
    }
    ASSERT_EQ(made, 2);
    UpdateLeaguePanels();
    const int k = shell::IndexIn("mclDraftHistory", "pnlLeague");
    EXPECT_EQ(List("mclDraftHistory", k)->NumRows, 2);
}

// The statistics year box follows the seasons that have records: a record
// of a new season adds its year, and removing it, or a world made anew,
// takes the year away again.
TEST_F(LeagueScreenTest, TheStatisticsYearsFollowTheRecordsAsTheyComeAndGo)
{
    ASSERT_TRUE(world->PlaySeason());
    ShowMainFrame(1);
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeagueStatsYear");
    ASSERT_NE(years, nullptr);
    auto yearsShown = [&] {
        UpdateStatsYears();
        std::vector<std::string> shown;
        for (const auto &item : years->Items) shown.push_back(item.Name);
        return shown;
    };
    const std::vector<std::string> played = yearsShown();
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[0], "Career");
    EXPECT_EQ(yearsShown(), played);  // asked again with nothing new

    TSeasonStats *future = TSeasonStats::list.Append(new TSeasonStats);
    future->season = 2099;
    const std::vector<std::string> withFuture = yearsShown();
    ASSERT_EQ(withFuture.size(), played.size() + 1);
    EXPECT_EQ(withFuture[1], "2099");

    TSeasonStats::list.Destroy(future);
    EXPECT_EQ(yearsShown(), played);

    // A new world of as many records, all of another season.
    const size_t count = TSeasonStats::list.Count();
    TSeasonStats::list.FreeAll();
    for (size_t i = 0; i < count; ++i) TSeasonStats::list.Append(new TSeasonStats)->season = 2077;
    EXPECT_EQ(yearsShown(), (std::vector<std::string>{"Career", "2077"}));
}

TEST_F(LeagueScreenTest, ARowClickOpensTheRowsPlayerAfterTheRegistryIsResorted)
{
    ASSERT_TRUE(world->PlaySeason());
    ShowMainFrame(1);
    UpdateLeaguePanels();
    shell::Show("pnlLeague");
    ifsoGUI_MCListBox *stats = List("mclLeagueStats");
    ASSERT_GT(stats->NumRows, 2);
    // Goals column header: the registry is sorted and the list refilled.
    GUI.QueueEvent(ifsoGUI_Event{stats, ifsoGUI_EVENT_CLICK, -2, 10, -2});
    shell.MainLoopFrame();
    const std::string shownName = stats->GetCellValueString(1, 1);
    // Someone else re-sorts the registry; the row still names the same player.
    TSeasonStats::sorttype = 1;
    TSeasonStats::SortList();
    TSeasonStats::list.Reorder([] {
        auto v = TSeasonStats::list.Snapshot();
        std::reverse(v.begin(), v.end());
        return v;
    }());
    GUI.QueueEvent(ifsoGUI_Event{stats, ifsoGUI_EVENT_CLICK, 1, 1, 1});
    shell.MainLoopFrame();
    ASSERT_NE(activePlayer, nullptr);
    EXPECT_EQ(activePlayer->firstname + " " + activePlayer->lastname, shownName);
    EXPECT_FALSE(Shown("pnlLeague"));

    // Rows outside the list, and the header of a column that does not sort, do nothing.
    activePlayer = nullptr;
    shell::HideAllPanels();
    for (int row : {-1, stats->NumRows, 100000}) {
        GUI.QueueEvent(ifsoGUI_Event{stats, ifsoGUI_EVENT_CLICK, 1, row, row});
        shell.MainLoopFrame();
    }
    GUI.QueueEvent(ifsoGUI_Event{List("mclLeagueNews"), ifsoGUI_EVENT_CLICK, 0, 9999, 9999});
    shell.MainLoopFrame();
    EXPECT_EQ(activePlayer, nullptr);
    EXPECT_FALSE(shell::Gadget("pnlLeagueNewsRight")->Visible);
}

TEST_F(LeagueScreenTest, ANewsRowOpensItsItemAndMarksItRead)
{
    ASSERT_TRUE(world->PlaySeason());
    ShowMainFrame(1);
    UpdateLeaguePanels();
    shell::Show("pnlLeague");
    ifsoGUI_MCListBox *news = List("mclLeagueNews");
    ASSERT_GT(news->NumRows, 1);
    TNews *item = nullptr;
    for (TNews *n : TNews::list)
        if (n == shell::RowObject(news, 1)) item = n;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(news->GetCellValueString(1, 1), item->news);
    item->read = 0;
    GUI.QueueEvent(ifsoGUI_Event{news, ifsoGUI_EVENT_CLICK, 1, 1, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(item->read, 1);
    EXPECT_TRUE(shell::Gadget("pnlLeagueNewsRight")->Visible);
    EXPECT_EQ(shell::Gadget("lblLeagueNewsHeadline")->GetText(), item->news);
}

// After each day the news, transaction and statistics lists show what a walk
// of the world gives, whether the day's rows were put before the rows kept
// or the lists refilled: days played, a row picked and the list scrolled,
// items taken out, a save read back and a new world.
TEST_F(LeagueScreenTest, TheDailyListsAfterEachDayAreTheRowsOfAWalkOfTheWorld)
{
    StartNewGame(0);
    ShowMainFrame(1);
    displayedTeam = TTeam::list.Front();
    ASSERT_NE(displayedTeam, nullptr);
    auto texts = [](const ifsoGUI_MCListBox *list) {
        std::vector<std::string> rows;
        for (int r = 0; r < list->NumRows; ++r) rows.push_back(list->GetCellValueString(0, r) + "|" + list->GetCellValueString(1, r));
        return rows;
    };
    auto objects = [](const ifsoGUI_MCListBox *list) {
        const std::vector<const void *> *kept = shell::RowObjects(list);
        return kept ? *kept : std::vector<const void *>{};
    };
    size_t longest = 0;
    auto expectAsWalk = [&](const std::string &when) {
        UpdateLeaguePanels();
        const int league = displayedLeague->id;
        std::vector<std::string> news, clubNews, lines;
        std::vector<const void *> items, clubItems;
        for (const TNews *n : TNews::list) {
            if (n->league == league) {
                news.push_back(n->daystr + "|" + n->news);
                items.push_back(n);
            }
            if (n->team == displayedTeam->id || n->team2 == displayedTeam->id) {
                clubNews.push_back(n->daystr + "|" + n->news);
                clubItems.push_back(n);
            }
        }
        for (const TTransactionLog *l : TTransactionLog::list)
            if (l->league == league) lines.push_back(l->logdate + "|" + l->transaction);
        for (const auto &[name, rows, kept] :
             {std::tuple{"mclLeagueNews", news, items}, std::tuple{"mclTeamNews", clubNews, clubItems},
              std::tuple{"mclLeagueTransactions", lines, std::vector<const void *>{}}}) {
            ifsoGUI_MCListBox *list = List(name);
            ASSERT_NE(list, nullptr) << name;
            EXPECT_EQ(texts(list), rows) << name << ", " << when;
            if (!kept.empty()) {
                EXPECT_EQ(objects(list), kept) << name << ", " << when;
            }
            EXPECT_EQ(list->GetSelectedRow(), -1) << name << ", " << when;
            EXPECT_TRUE(std::none_of(list->Columns[0]->Rows.begin(), list->Columns[0]->Rows.end(),
                                     [](const ifsoGUI_MCLCell &cell) { return cell.Selected != 0; }))
                << name << ", " << when;
            EXPECT_EQ(list->TopItem, 0) << name << ", " << when;
            longest = std::max(longest, rows.size());
        }
        auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeagueStatsYear");
        const int year = years->GetSelectedData();
        std::vector<int> ids;
        for (const TSeasonStats *r : TSeasonStats::list)
            if (r->LeagueId() == league && r->player && r->season == year) ids.push_back(r->PlayerId());
        ifsoGUI_MCListBox *stats = List("mclLeagueStats");
        std::vector<int> shown;
        for (int r = 0; r < stats->NumRows; ++r) shown.push_back(shell::RowId(stats, r));
        EXPECT_EQ(shown, ids) << "statistics of " << year << ", " << when;
    };

    expectAsWalk("a new game");
    for (int day = 1; day <= 150; ++day) {
        ASSERT_TRUE(world->run.AdvanceOneDay());
        expectAsWalk("day " + std::to_string(day));
        if (day == 60) {
            // A row picked and the lists scrolled: the next refresh starts at the top, nothing picked.
            for (const char *name : {"mclLeagueNews", "mclLeagueTransactions"}) {
                List(name)->SetSelected(1, 1);
                List(name)->SetTopItem(3);
            }
        }
        if (day == 90) {
            // Items taken out of the middle of the news and of the log.
            int n = 0;
            for (TNews *item : TNews::list.Snapshot())
                if (item->league == displayedLeague->id && ++n % 3 == 0) item->Destroy();
            for (TTransactionLog *line : TTransactionLog::list.Snapshot())
                if (++n % 4 == 0) line->Destroy();
            expectAsWalk("items taken out");
        }
    }
    EXPECT_GT(longest, 10u);

    // A save read back, and a day after it.
    const std::string file = (dir / "daily.sav").string();
    ASSERT_TRUE(SaveGameTo(file, false));
    ASSERT_TRUE(LoadGame("daily.sav", dir.string()));
    ShowMainFrame(1);
    displayedTeam = TTeam::list.Front();
    expectAsWalk("a save read back");
    ASSERT_TRUE(world->run.AdvanceOneDay());
    expectAsWalk("a day after the save was read");

    // A new world in place of the old.
    world.reset();
    world = std::make_unique<LeagueWorld>("tiny", "daily-lists-new-world");
    StartNewGame(0);
    ShowMainFrame(1);
    displayedTeam = TTeam::list.Front();
    expectAsWalk("a new world");
    ASSERT_TRUE(world->run.AdvanceOneDay());
    expectAsWalk("the new world's first day");
}

TEST_F(LeagueScreenTest, RoundArrowsStepThroughPreseasonRoundsAndFinals)
{
    TLeague league;
    league.games = 6;
    league.preseasongames = 2;
    struct Case {
        int from, left, right;
    };
    const Case cases[] = {
        {1, -2, 2}, {-1, -1, -2}, {-2, -1, 1}, {6, 5, 6}, {3, 2, 4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(RoundLeftOf(c.from, &league), c.left) << c.from;
        EXPECT_EQ(RoundRightOf(c.from, &league), c.right) << c.from;
    }
    league.preseasongames = 0;
    EXPECT_EQ(RoundLeftOf(1, &league), 1);
    EXPECT_EQ(RoundRightOf(kFinalsRound, &league), 1);
}

TEST_F(LeagueScreenTest, TheEditorReshapesByesTiersAndInterchangesAndRefusesWhatTheSeasonCannotHold)
{
    StartNewGame(0);
    ShowMainFrame(1);
    displayedLeague->seasonstatus = 4;
    UpdateLeaguePanels();
    shell::Show("pnlLeague");
    ASSERT_TRUE(driver->SwitchTab(Tabs(), "Editor"));
    shell.MainLoopFrame();
    ASSERT_TRUE(driver->IsShown(shell::Gadget("pnlEditorOffseason")));
    const auto type = [&](int k, const std::string &text) {
        ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueRounds", k), text)) << k;
        shell.MainLoopFrame();
    };
    const auto said = [] { return shell::Gadget("lblEditorLeagueMessage")->GetText(); };
    const auto box = [](int k) { return shell::Gadget("txtEditorLeagueRounds", k)->GetText(); };
    TLeague *l = displayedLeague;
    const int games = l->games;
    // Refused: the league and the box keep the value, the page names the field and its range.
    struct Refused {
        int k;
        const char *typed;
        int TLeague::*field;
        const char *says;
    };
    const Refused refused[] = {
        {0, "0", &TLeague::games, "Rounds (League Games): \"0\" was not taken; type a whole number from 1 to 52"},
        {0, "abc", &TLeague::games, "Rounds (League Games)"},
        {0, "", &TLeague::games, "Rounds (League Games): An empty box"},
        {0, "99999999", &TLeague::games, "from 1 to 52"},
        {1, "2147483647999", &TLeague::preseasongames, "Preseason Rounds"},
        {1, "-1", &TLeague::preseasongames, "from 0 to 10"},
        {4, "366", &TLeague::startweek, "Starting Date (Day of Year)"},
        {4, "0", &TLeague::startweek, "from 1 to 365"},
        {6, "99999999999999", &TLeague::salarycap, "Salary Cap (in thousands)"},
        {6, "abc", &TLeague::salarycap, "Salary Cap"},
        {6, "-1000001", &TLeague::salarycap, "from -1,000,000 to 1,000,000"},
        {7, "1000001", &TLeague::salaryfloor, "Salary Floor"},
        {13, "0", &TLeague::headcoachsalaryavg, "Head Coach Average Salary"},
        {14, "65535", &TLeague::coachsalaryavg, "Staff Average Salary"},
        {15, "lots", &TLeague::interchanges, "Interchanges: \"lots\" was not taken; type a whole number."},
    };
    for (const Refused &c : refused) {
        const int before = l->*c.field;
        type(c.k, c.typed);
        EXPECT_EQ(l->*c.field, before) << c.k << " " << c.typed;
        EXPECT_EQ(box(c.k), std::to_string(before)) << c.k << " " << c.typed;
        EXPECT_NE(said().find(c.says), std::string::npos) << c.typed << ": " << said();
    }
    EXPECT_EQ(l->games, games);
    const int bye = l->bye[0];
    type(2, "abc");
    EXPECT_EQ(l->bye[0], bye);
    EXPECT_NE(said().find("Bye Round 1: \"abc\" was not taken; type a whole number."), std::string::npos) << said();
    const int superstar = l->salaryrank[0];
    type(8, "2000000");
    EXPECT_EQ(l->salaryrank[0], superstar);
    EXPECT_EQ(box(8), std::to_string(superstar));
    EXPECT_NE(said().find("Superstar Salary (in thousands): \"2000000\" was not taken; type a whole number up to "
                          "1,000,000"),
              std::string::npos)
        << said();
    // Taken: the message goes.
    type(0, "22");
    EXPECT_EQ(l->games, 22);
    EXPECT_EQ(said(), "");
    // Reshaped: a bye beyond the rounds is no bye, interchanges are cut to 0
    // to 10000; the box shows the value kept.
    struct Reshaped {
        int k;
        const char *typed;
        int *field;
        int kept;
    };
    const Reshaped reshaped[] = {
        {2, "5", &l->bye[0], 5},   {2, "23", &l->bye[0], 0},   {2, "22", &l->bye[0], 22},
        {2, "-2", &l->bye[0], 0},  {3, "99", &l->bye[1], 0},   {3, "3", &l->bye[1], 3},
        {15, "20000", &l->interchanges, 10000}, {15, "-3", &l->interchanges, 0},
        {15, "90", &l->interchanges, 90},       {15, "0", &l->interchanges, 0},
    };
    for (const Reshaped &c : reshaped) {
        type(c.k, c.typed);
        EXPECT_EQ(*c.field, c.kept) << c.k << " " << c.typed;
        EXPECT_EQ(box(c.k), std::to_string(c.kept)) << c.k << " " << c.typed;
        EXPECT_EQ(said(), "") << c.typed;
    }
    // A bye kept from before is dropped when the rounds fall below it.
    type(2, "20");
    type(0, "18");
    EXPECT_EQ(l->bye[0], 0);
    EXPECT_EQ(box(2), "0");
    type(6, "12000");
    EXPECT_EQ(l->salarycap, 12000);
    // A negative cap and floor are taken.
    type(6, "-5");
    EXPECT_EQ(l->salarycap, -5);
    type(7, "-7");
    EXPECT_EQ(l->salaryfloor, -7);
    EXPECT_EQ(said(), "");
    // Five tiers in the wrong order, read together: stored, and shown, sorted.
    const char *tiers[] = {"100", "500", "50", "300", "200"};
    for (int i = 0; i < 4; ++i) shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueRounds", 8 + i)->SetText(tiers[i]);
    type(12, tiers[4]);
    EXPECT_EQ(l->salaryrank, (std::array<int, 8>{500, 400, 300, 250, 200, 150, 100, 50}));
    EXPECT_EQ(box(8), "500") << "the tier boxes show the tiers as sorted";
    EXPECT_EQ(box(12), "50");
    type(9, "lots");
    EXPECT_EQ(l->salaryrank, (std::array<int, 8>{500, 400, 300, 250, 200, 150, 100, 50}));
    EXPECT_NE(said().find("Great Player Salary"), std::string::npos);
    // A negative tier is raised to 0, then sorted with the rest.
    type(9, "-40");
    EXPECT_EQ(l->salaryrank, (std::array<int, 8>{500, 350, 200, 150, 100, 75, 50, 0}));
    EXPECT_EQ(box(12), "0");
    EXPECT_EQ(said(), "");

    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueName", 0), ""));
    shell.MainLoopFrame();
    EXPECT_EQ(l->name, "");
    EXPECT_EQ(said(), "");
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueName", 0), "Renamed League"));
    shell.MainLoopFrame();
    EXPECT_EQ(l->name, "Renamed League");
}

// Out of the offseason the season's boxes are hidden but still hold what the
// last fill put there: an apply writes those values back, and a change typed
// into them (as a script could) is applied as in the offseason.
TEST_F(LeagueScreenTest, OutOfTheOffseasonTheEditorAppliesEveryBoxAsFilled)
{
    StartNewGame(0);
    ShowMainFrame(1);
    TLeague *l = displayedLeague;
    ASSERT_NE(l, nullptr);
    l->seasonstatus = 1;
    l->interchanges = 90;
    UpdateLeaguePanels();
    shell::Show("pnlLeague");
    ASSERT_TRUE(driver->SwitchTab(Tabs(), "Editor"));
    shell.MainLoopFrame();
    EXPECT_FALSE(driver->IsShown(shell::Gadget("pnlEditorOffseason")));
    struct Kept {
        int games, startweek, salarycap, finalstype, quarterlength;
        std::array<int, 2> bye;
        std::array<int, 8> salaryrank;
    };
    const Kept before{l->games, l->startweek, l->salarycap, l->finalstype, l->quarterlength,
                      {l->bye[0], l->bye[1]}, l->salaryrank};
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueName", 0), "Midseason Name"));
    shell.MainLoopFrame();
    EXPECT_EQ(l->name, "Midseason Name");
    EXPECT_EQ(l->games, before.games);
    EXPECT_EQ(l->bye[0], before.bye[0]);
    EXPECT_EQ(l->bye[1], before.bye[1]);
    EXPECT_EQ(l->startweek, before.startweek);
    EXPECT_EQ(l->salarycap, before.salarycap);
    EXPECT_EQ(l->salaryrank, before.salaryrank);
    EXPECT_EQ(l->interchanges, 90);
    EXPECT_EQ(l->finalstype, before.finalstype);
    EXPECT_EQ(l->quarterlength, before.quarterlength);

    shell::GadgetAs<ifsoGUI_TextBox>("txtEditorLeagueRounds", 6)->SetText("9000");
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueName", 0), "Again"));
    shell.MainLoopFrame();
    EXPECT_EQ(l->salarycap, 9000);

    // Boxes filled for another league are never written into this one; the
    // page is filled for it and says the edit was not taken (nothing is
    // dropped unseen), and an edit typed then is taken.
    TLeague *other = nullptr;
    for (TLeague *x : TLeague::list)
        if (x != l) other = x;
    ASSERT_NE(other, nullptr);
    const std::string otherName = other->name;
    displayedLeague = other;
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueName", 0), "Stale"));
    shell.MainLoopFrame();
    EXPECT_EQ(other->name, otherName);
    EXPECT_EQ(l->name, "Again");
    EXPECT_EQ(shell::Gadget("txtEditorLeagueName", 0)->GetText(), otherName);
    EXPECT_EQ(shell::Gadget("txtEditorLeagueRounds", 6)->GetText(), std::to_string(other->salarycap));
    EXPECT_EQ(shell::GadgetAs<ifsoGUI_MLTextBox>("lblEditorLeagueMessage")->GetValue(),
              "This page showed another league: it now shows " + otherName +
                  ". Nothing was changed; type the change again.");
    ASSERT_TRUE(driver->Type(shell::Gadget("txtEditorLeagueName", 0), "Taken"));
    shell.MainLoopFrame();
    EXPECT_EQ(other->name, "Taken");
}

TEST_F(LeagueScreenTest, FinalsWithRoundNumbersBeyondTheCaptionsAreDrawnWithinThePage)
{
    StartNewGame(0);
    ShowMainFrame(1);
    std::vector<TTeam *> clubs;
    for (TTeam *t : TTeam::list)
        if (t->leagueid == 1) clubs.push_back(t);
    ASSERT_GE(clubs.size(), 2u);
    TTeam *home = clubs[0], *away = clubs[1];
    for (const char *round : {"1", "99", "-4", "40000"}) {
        TFixture *f = TFixture::New();
        f->league = 1;
        f->playoff = 1001;
        f->Round = round;
        f->hometeam = home;
        f->awayteam = away;
    }
    UpdateLeagueFixtures();
    EXPECT_FALSE(shell::Gadget("lblNoFinalsYet")->Visible);
    for (int i = 0; i < 4; ++i) {
        ifsoGUI_Base *tile = shell::Gadget("pnlFinalsFixture" + std::to_string(i));
        EXPECT_TRUE(tile->Visible) << i;
        EXPECT_GE(tile->x, 10) << i;
        EXPECT_LE(tile->x, 170 * 31 - 160) << i;
    }
    EXPECT_TRUE(shell::Gadget("lblFinalsRound1")->Visible);
}

}  // namespace

namespace {

TEST_F(LeagueScreenTest, TheMatchesPageOpensOnTheFirstRoundAndAPlayedGameOpensItsBoxScore)
{
    StartNewGame(0);
    ShowMainFrame(1);
    UpdateLeaguePanels();
    // No game played and no preseason games: round 1, whose fixtures are not out yet.
    EXPECT_EQ(displayedRound, 1);
    EXPECT_FALSE(shell::Gadget("pnlLeagueMatch0")->Visible);
    EXPECT_TRUE(shell::Gadget("lblNoFixturesYet")->Visible);
    auto *round = shell::GadgetAs<ifsoGUI_Combobox>("cmbShowRound");
    ASSERT_NE(round, nullptr);
    ASSERT_FALSE(round->Items.empty());
    EXPECT_EQ(round->Items.back().Name, "Finals");

    ASSERT_TRUE(world->PlaySeason());
    shell::HideAllPanels();
    shell::Show("pnlMain");
    UpdateLeaguePanels();
    shell::Show("pnlLeague");
    ASSERT_TRUE(driver->SwitchTab(Tabs(), "Matches"));
    shell.MainLoopFrame();
    ifsoGUI_Base *stats = shell::Gadget("btnLeagueMatchShowStats", 0);
    ASSERT_TRUE(driver->IsShown(stats));
    ASSERT_TRUE(driver->Click(stats));
    shell.MainLoopFrame();
    EXPECT_FALSE(Shown("pnlLeague"));
    EXPECT_TRUE(Shown("pnlBoxScore"));

    // A stale "gameid" (a panel never filled) opens nothing.
    shell::HideAllPanels();
    shell::Show("pnlMain");
    shell::Show("pnlLeague");
    stats->SetProperty("gameid", "31");
    GUI.QueueEvent(ifsoGUI_Event{stats, ifsoGUI_EVENT_CLICK, 0, 0, 0});
    shell.MainLoopFrame();
    EXPECT_TRUE(Shown("pnlLeague"));
    stats->SetProperty("gameid", "0");
}

TEST_F(LeagueScreenTest, TopPerformerYearsRoundsAndTheGameExplorerFollowTheArchive)
{
    StartNewGame(0);
    ShowMainFrame(1);
    struct Game {
        int league, year;
        const char *round;
        int home, away;
    };
    const Game games[] = {{1, 2021, "9", 80, 70},  {1, 2020, "10", 60, 90}, {2, 2019, "3", 200, 1},
                          {1, 2021, "1", 80, 50},  {1, 2021, "10", 75, 74}, {1, 2020, "GF", 100, 99},
                          {1, 2021, "9", 40, 41}};
    int n = 0;
    for (const Game &game : games) {
        TTeamHistoricalGameStats *g = TTeamHistoricalGameStats::New();
        g->league = game.league;
        g->year = game.year;
        g->strRound = game.round;
        g->homescore[3] = game.home;
        g->awayscore[3] = game.away;
        g->date = "d" + std::to_string(n++);
    }
    const auto names = [](const ifsoGUI_Combobox *combo) {
        std::vector<std::string> out;
        for (const MCLComboItem &item : combo->Items) out.push_back(item.Name + "=" + std::to_string(item.Data));
        return out;
    };
    auto *years = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeagueTopPerformerYear");
    auto *rounds = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeagueTopPerformerRound");
    ASSERT_TRUE(years && rounds);
    // The displayed league's years, oldest first; its rounds of a year once
    // each, by character codes from the highest.
    UpdateTopPerformerYears();
    EXPECT_EQ(names(years), (std::vector<std::string>{"2020=2020", "2021=2021"}));
    EXPECT_EQ(years->GetSelectedData(), 2020) << "the page opens on the first year listed";
    years->SetSelectedData(2021);
    UpdateTopPerformerRounds();
    EXPECT_EQ(names(rounds), (std::vector<std::string>{"Round 9=9", "Round 10=10", "Round 1=1"}));
    years->SetSelectedData(2020);
    UpdateTopPerformerRounds();
    EXPECT_EQ(names(rounds), (std::vector<std::string>{"Round GF=0", "Round 10=10"}));

    // Highest scores: ties keep the archive's order, and at most 31 rows.
    auto *measure = shell::GadgetAs<ifsoGUI_Combobox>("cmbLeagueGameExplorer");
    ASSERT_NE(measure, nullptr);
    measure->SetSelectedData(1);
    const auto shown = [] {
        std::vector<std::string> out;
        ifsoGUI_MCListBox *list = List("mclLeagueAwards", 1);
        for (int r = 0; r < list->NumRows; ++r)
            out.push_back(list->GetCellValueString(0, r) + ":" + list->GetCellValueString(7, r));
        return out;
    };
    UpdateGameExplorer();
    const std::vector<std::string> best{"d5 2020:100", "d1 2020:90", "d0 2021:80",
                                        "d3 2021:80",  "d4 2021:75", "d6 2021:41"};
    EXPECT_EQ(shown(), best);
    for (int i = 0; i < 40; ++i) {
        TTeamHistoricalGameStats *g = TTeamHistoricalGameStats::New();
        g->league = 1;
        g->year = 2022;
        g->homescore[3] = 30;
        g->date = "e" + std::to_string(i);
    }
    UpdateGameExplorer();
    std::vector<std::string> capped = best;
    for (int i = 0; i < 25; ++i) capped.push_back("e" + std::to_string(i) + " 2022:30");
    EXPECT_EQ(shown(), capped);
}

}  // namespace

namespace {

// A percentage keeps one decimal, cut and not rounded. The league statistics
// cut the average's six-decimal text to 5 characters above 10, else 4; the
// team, player and coach lists cut its single-precision nine-digit text the
// same way, so an average a float holds a little low reads a hundredth low.
TEST(LeagueTexts, PercentagesAndAveragesAreCutNotRounded)
{
    const std::pair<double, const char *> percentages[] = {
        {112.54321, "112.5"}, {147.09, "147.0"}, {99.99, "99.9"}, {105.2631, "105.2"},
        {98.99, "98.9"},      {100, "100.0"},    {0, "0.0"},
    };
    for (const auto &[pctage, text] : percentages) EXPECT_EQ(PercentageText(pctage), text) << pctage;
    struct Average {
        int kicks, handballs, games;
        const char *stats;  // the league statistics' text of kicks + handballs
        const char *lists;  // the other lists' text
    };
    const Average averages[] = {
        {469, 0, 20, "23.45", "23.45"}, {476, 0, 50, "9.52", "9.52"}, {26, 0, 3, "8.66", "8.66"},
        {23, 0, 10, "2.30", "2.29"},    {27, 0, 3, "9.00", "9.00"},   {0, 0, 0, "0.00", "0.00"},
        {12, 0, 0, "0.00", "0.00"},     {100, 0, 10, "10.0", "10.0"}, {20, 17, 3, "12.33", "12.33"},
        {28, 0, 3, "9.33", "9.33"},     {25, 0, 2, "12.50", "12.50"}, {101, 0, 10, "10.10", "10.10"},
    };
    for (const Average &a : averages) {
        const std::string label = std::to_string(a.kicks) + "+" + std::to_string(a.handballs) + " in " +
                                  std::to_string(a.games);
        EXPECT_EQ(AverageText(a.kicks + a.handballs, a.games), a.stats) << label;
        EXPECT_EQ(views::DisposalAverageText(a.kicks, a.handballs, a.games), a.lists) << label;
    }
}

}  // namespace
