/*
 * Gives trade and draft tests a ready world and the means to drive and read the screens. SetUp
 * starts the shell, fills the record registries and points the user globals at club 1; tests then
 * find records by id or last name and gadgets by name. Changing a record through these helpers
 * does not redraw anything, so a test calls the matching update function before it reads a list.
 * Dragging and page changes go through the shell's own events and frames. The offer on the board
 * is static state in TPlayer, which is why TearDown empties it.
 */
#pragma once
// A small world for the trade pages and the draft room on the real shell:
// one league of three clubs (the user's the first), five players each, this
// year's national picks, a draft pool, and the user's head coach.
#include "tests/shell/shell_fixture.h"

#include "gfx/image_io.h"
#include "kit/kit.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/gadgets/mltextbox.h"
#include "shell/list_rows.h"
#include "screens/panels.h"
#include "views/view_updaters.h"
#include "world/records/coach.h"
#include "world/records/draft_pick.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <string>
#include <vector>

class TradeDraftTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Start();
        gamename = "Trades";
        currentYear = 2021;
        league = TLeague::New();
        league->id = 1;
        league->name = "National League";
        league->abbr = "NL";
        league->tradeperiod = 1;
        league->playersonteam = 40;
        league->salarycap = 100000;
        const char *names[] = {"Zebras", "Apes", "Mules"};
        for (int c = 0; c < 3; ++c) {
            TTeam *t = TTeam::New();
            t->id = c + 1;
            t->name = names[c];
            t->nickname = "FC";
            t->SetLeague(league);
            ++league->teams;
            // Last names run ZebrasA to ZebrasE with skills 50, 55, 60, 65 and 70, and likewise
            // for the other clubs. They are unique, which Player relies on.
            for (int i = 0; i < 5; ++i) AddPlayer(t, names[c] + std::string(1, static_cast<char>('A' + i)), 50 + 5 * i);
        }
        // Belongs to no league, so it must never turn up among the clubs to trade with.
        TTeam *outsider = TTeam::New();
        outsider->id = 9;
        outsider->name = "Elsewhere";
        // Rounds are the outer loop, so the running number gives Zebras picks 1 and 4, Apes 2 and
        // 5, Mules 3 and 6. The clubs must exist by now, since AddPick looks them up.
        for (int round = 1; round <= 2; ++round)
            for (int c = 1; c <= 3; ++c) AddPick(c, round, 1, currentYear);
        coach = TCoach::New();
        coach->id = 1;
        coach->firstname = "Pat";
        coach->lastname = "User";
        coach->team = Club(1);
        Club(1)->SetHeadCoach(coach);
        Club(1)->usercontrolled = 1;
        activeUserTeam = Club(1);
        yourCoach = coach;
    }
    void TearDown() override
    {
        // Cleared before the base teardown, so no pointer to this test's players is left for the
        // next one.
        TPlayer::activeTradePanel.fill(nullptr);
        ShellTest::TearDown();
    }

    TPlayer *AddPlayer(TTeam *club, const std::string &last, int skill)
    {
        TPlayer *p = TPlayer::New();
        p->id = ++lastPlayerId;
        p->firstname = "Sam";
        p->lastname = last;
        p->age = 22;
        p->skill = skill;
        // These two values show as "HB C" in the lists; trade tests that change a club's needs use
        // index 2 to match the first.
        p->position = 2;
        p->position2 = 3;
        p->contract = 2;
        p->salary = 350;
        p->jumpernumber = p->id;
        p->state = "VIC";
        p->height = 185;
        p->weight = 85;
        // The player's team, the club's list and its count are separate and are kept in step here.
        // A null club leaves the player in the registry with no team.
        if (club) {
            p->SetTeam(club);
            club->playerlist.push_back(p);
            ++club->players;
        }
        return p;
    }
    TDraftPick *AddPick(int clubId, int round, int kind, int year)
    {
        TDraftPick *pick = TDraftPick::New();
        pick->league = league;
        pick->leagueid = league->id;
        pick->team = Club(clubId);
        pick->teamid = clubId;
        pick->Round = round;
        // Numbers run on over every call whatever the round, kind or year, so the first pick a
        // test adds itself is 7.
        pick->pick = ++lastPick;
        pick->draft = kind;
        pick->year = year;
        return pick;
    }
    static TTeam *Club(int id) { return TTeam::FindById(id); }
    static TPlayer *Player(const std::string &last)
    {
        for (TPlayer *p : TPlayer::list)
            if (p->lastname == last) return p;
        return nullptr;
    }
    static ifsoGUI_MCListBox *List(const char *name, int k = 0) { return shell::GadgetAs<ifsoGUI_MCListBox>(name, k); }
    static std::vector<std::string> Column(const char *name, int column, int k = 0)
    {
        std::vector<std::string> out;
        const ifsoGUI_MCListBox *list = List(name, k);
        for (int r = 0; list && r < list->NumRows; ++r) out.push_back(list->GetCellValueString(column, r));
        return out;
    }
    // The row showing the player of that name, -1 none.
    static int RowOf(const char *name, const std::string &player)
    {
        // Matches the whole text of column 1, so callers pass "Sam ZebrasC", not just the last
        // name that Player takes.
        const std::vector<std::string> names = Column(name, 1);
        for (size_t r = 0; r < names.size(); ++r)
            if (names[r] == player) return static_cast<int>(r);
        return -1;
    }
    static std::vector<std::string> Row(const char *name, int row, int k = 0)
    {
        std::vector<std::string> out;
        const ifsoGUI_MCListBox *list = List(name, k);
        for (int c = 0; list && c < static_cast<int>(list->Columns.size()); ++c)
            out.push_back(list->GetCellValueString(c, row));
        return out;
    }
    static std::vector<std::string> Items(const char *name, int k = 0)
    {
        std::vector<std::string> out;
        const auto *combo = shell::GadgetAs<ifsoGUI_Combobox>(name, k);
        if (combo)
            for (const MCLComboItem &item : combo->Items) out.push_back(item.Name);
        return out;
    }
    static std::string Caption(const char *name, int k = 0)
    {
        const ifsoGUI_Base *g = shell::Gadget(name, k);
        // The marker tells a gadget that does not exist from one whose text is empty.
        return g ? g->GetText() : std::string("<missing>");
    }
    // The coach screen on its list management pages, at the trade pages.
    void ShowTradePages(int page)
    {
        shell::ShowCoachScreen();
        shell::GadgetAs<ifsoGUI_Tabber>("tabCoach")->SetCurrentTab(5);
        shell::GadgetAs<ifsoGUI_Tabber>("tabCoachList")->SetCurrentTab(4);
        shell::GadgetAs<ifsoGUI_Tabber>("tabCoachTrades")->SetCurrentTab(page);
        // The board shows while the league's trade period is open.
        UpdateTradeOffers();
        if (league->tradeperiod == 1) shell::Show("pnlInitiateTrade");
        // A failed assertion here ends only this helper; the calling test goes on unless it checks
        // for fatal failures.
        ASSERT_TRUE(shell::IsShownNamed("tabCoachTrades"));
    }
    // Starts a drag of the row's player (as pressing on the row does) and
    // releases it over the target list.
    void DragRowTo(const char *from, int row, const char *to)
    {
        // The first frame handles the press and starts the drag; only then does the pointer move,
        // and the second frame handles the release over the target.
        GUI.QueueEvent(ifsoGUI_Event{shell::Gadget(from), ifsoGUI_EVENT_CHANGE, 0, 0, row});
        shell.MainLoopFrame();
        ASSERT_TRUE(driver->MoveTo(shell::Gadget(to))) << to;
        shell.MainLoopFrame();
    }
    void Screenshot(const std::string &file)
    {
        shell.RunFrames(2);
        std::filesystem::create_directories("screenshots");
        // Checks only that the image could be written; its contents are not compared with
        // anything.
        EXPECT_TRUE(gfx::SavePng("screenshots/" + file, shell.Renderer().ReadPixels()));
    }

    TLeague *league = nullptr;
    TCoach *coach = nullptr;
    // Both counters are raised before use, so ids and pick numbers start at 1 in each test.
    int lastPlayerId = 0;
    int lastPick = 0;
};
