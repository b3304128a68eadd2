// The league editor's "Enable ..." boxes on the real shell over the tiny
// world. A box shows on when the league's season brings its window, before
// the first season start too; a box switched off keeps the window away, and
// one switched off and on again brings this year's window all the same: the
// period opens, the draft runs. Each change is read back after a day, a save
// and a load, and the year is then played past the window's day.
#include "tests/views/league_screen_fixture.h"

#include "career/save/load_game.h"
#include "career/save/save_game.h"
#include "kit/check_box.h"
#include "views/league_updaters.h"
#include "views/view_updaters.h"
#include "world/records/draft_pick.h"
#include "world/records/finals.h"
#include "world/records/transaction_window.h"

#include <functional>
#include <string>

namespace {

bool HasWindow(int leagueId, const std::string &type)
{
    for (const TTransactionWindow *w : TTransactionWindow::list)
        if (w->league && w->league->id == leagueId && w->transaction == type) return true;
    return false;
}

// The league's day of a draft window type; null for a window of days.
int *DayOf(TLeague &l, const std::string &type)
{
    if (type == "draft") return &l.draftday;
    if (type == "rookiedraft") return &l.rookiedraftday;
    if (type == "midseasondraft") return &l.midseasondraftday;
    return nullptr;
}

// A pick of that draft taken this year in the league: the draft has run.
bool DraftRan(int leagueId, int kind)
{
    for (const TDraftPick *p : TDraftPick::list)
        if (p->league && p->league->id == leagueId && p->draft == kind && p->year == currentYear && p->drafted == 1)
            return true;
    return false;
}

class LeagueWindowBoxTest : public LeagueScreenTest {
protected:
    // The league's editor page, filled as the user opens it.
    void ShowEditor(int leagueId)
    {
        ASSERT_NO_FATAL_FAILURE(ShowMainFrame(leagueId));
        UpdateLeaguePanels();
        shell::Show("pnlLeague");
        ASSERT_TRUE(driver->SwitchTab(Tabs(), "Editor"));
        shell.MainLoopFrame();
    }
    static bool Ticked(const char *box) { return shell::GadgetAs<ifsoGUI_CheckBox>(box)->GetChecked() == 1; }
    void Tick(const char *box)
    {
        ifsoGUI_Base *g = shell::Gadget(box);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(driver->IsShown(g)) << box;
        ASSERT_TRUE(driver->Tick(g)) << box;
        shell.MainLoopFrame();
    }
};

// Before the first season start the drafts' days are still those of the
// league table (the midseason draft's none), yet every window the scenario
// gives is shown on; the finals systems are offered as after a load.
TEST_F(LeagueWindowBoxTest, ANewGameShowsTheWindowsItsLeaguesHaveAndItsFinalsSystems)
{
    StartNewGame(0);
    struct Case {
        int league;
        const char *box;
        bool ticked;
    };
    const Case cases[] = {
        {1, "chkEditorLeagueEnableTrades", true},        {1, "chkEditorLeagueEnableZoning", false},
        {1, "chkEditorLeagueEnableRookies", true},       {1, "chkEditorLeagueEnableDraft", true},
        {1, "chkEditorLeagueEnableMidseasonDraft", true}, {2, "chkEditorLeagueEnableTrades", false},
        {2, "chkEditorLeagueEnableZoning", true},        {2, "chkEditorLeagueEnableRookies", false},
        {2, "chkEditorLeagueEnableDraft", false},        {2, "chkEditorLeagueEnableMidseasonDraft", false},
    };
    for (const Case &c : cases) {
        ASSERT_NO_FATAL_FAILURE(ShowEditor(c.league));
        EXPECT_EQ(Ticked(c.box), c.ticked) << "league " << c.league << " " << c.box;
    }
    ASSERT_EQ(TLeague::FindById(1)->midseasondraftday, -1);

    ASSERT_NO_FATAL_FAILURE(ShowEditor(1));
    auto *finals = shell::GadgetAs<ifsoGUI_Combobox>("cmbEditorFinalsType");
    ASSERT_FALSE(finals->Items.empty());
    EXPECT_EQ(finals->GetSelectedData(), displayedLeague->finalstype);
    EXPECT_EQ(finals->Items.size(), 4u) << "one item a finals system of the data folder";
}

// Each box switched in the league's first offseason (or, for the midseason
// draft, before the first season start), read back after a day, a save and
// a load, and the year played on past its window: switched off, the window
// never comes; off and on again, it comes on the day the season start gives
// the window the box made.
TEST_F(LeagueWindowBoxTest, ABoxSwitchedOffKeepsItsWindowAwayAndOnAgainKeepsThisYearsWindow)
{
    struct Case {
        int league;
        const char *box;
        const char *type;
        bool onAgain;
        bool inOffseason;                      // else before the first season start
        std::function<bool(const TLeague &)> came;  // the window has come (checked every day)
    };
    const auto draftRan = [](int kind) { return [kind](const TLeague &l) { return DraftRan(l.id, kind); }; };
    const auto tradesOpen = [](const TLeague &l) { return l.tradeperiod == 1; };
    const auto zoningOpen = [](const TLeague &l) { return l.zoningperiod > 0; };
    const Case cases[] = {
        {1, "chkEditorLeagueEnableDraft", "draft", true, true, draftRan(1)},
        {1, "chkEditorLeagueEnableDraft", "draft", false, true, draftRan(1)},
        {1, "chkEditorLeagueEnableRookies", "rookiedraft", true, true, draftRan(2)},
        {1, "chkEditorLeagueEnableRookies", "rookiedraft", false, true, draftRan(2)},
        {1, "chkEditorLeagueEnableTrades", "tradeperiod", true, true, tradesOpen},
        {1, "chkEditorLeagueEnableTrades", "tradeperiod", false, true, tradesOpen},
        {2, "chkEditorLeagueEnableZoning", "zoning", true, true, zoningOpen},
        {2, "chkEditorLeagueEnableZoning", "zoning", false, true, zoningOpen},
        {1, "chkEditorLeagueEnableMidseasonDraft", "midseasondraft", true, false, {}},
        {1, "chkEditorLeagueEnableMidseasonDraft", "midseasondraft", false, false, {}},
    };
    // The world at the first day of league 1's and league 2's offseasons, kept to start each case from.
    ASSERT_TRUE(world->PlaySeason());
    for (int day = 0; day < 20 && (TLeague::FindById(1)->seasonstatus != 4 || TLeague::FindById(2)->seasonstatus != 4);
         ++day)
        ASSERT_TRUE(world->run.AdvanceOneDay());
    const std::string offseason = (dir / "offseason.sav").string();
    ASSERT_TRUE(SaveGameTo(offseason, false));

    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + (c.onAgain ? " off and on" : " off") +
                     (c.inOffseason ? " in the offseason" : " before the season"));
        if (c.inOffseason) {
            ASSERT_TRUE(LoadGame("offseason.sav", dir.string()));
        } else {
            world.reset();
            world = std::make_unique<LeagueWorld>("tiny", "window-boxes-new-game");
            StartNewGame(0);
        }
        ASSERT_NO_FATAL_FAILURE(ShowEditor(c.league));
        TLeague *l = displayedLeague;
        ASSERT_EQ(l->seasonstatus, 4);
        ASSERT_TRUE(HasWindow(l->id, c.type));
        ASSERT_TRUE(Ticked(c.box));
        ASSERT_FALSE(c.came && c.came(*l)) << "already come";
        ASSERT_NO_FATAL_FAILURE(Tick(c.box));
        EXPECT_FALSE(HasWindow(l->id, c.type));
        EXPECT_FALSE(Ticked(c.box));
        if (c.onAgain) {
            ASSERT_NO_FATAL_FAILURE(Tick(c.box));
        }
        EXPECT_EQ(HasWindow(l->id, c.type), c.onAgain);
        // A draft's day: the one the season start gives the window made,
        // which is still to come.
        const int *day = DayOf(*l, c.type);
        if (c.onAgain && day) {
            const TTransactionWindow *made = nullptr;
            for (const TTransactionWindow *w : TTransactionWindow::list)
                if (w->league == l && w->transaction == c.type) made = w;
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(*day, (c.inOffseason ? l->offseasonstartdate : l->startweek) + made->startdate);
            EXPECT_GT(*day, currentDay);
        } else if (day) {
            EXPECT_EQ(*day, -1);
        }
        const int dayKept = day ? *day : 0;

        const auto readBack = [&](const char *when) {
            ASSERT_NO_FATAL_FAILURE(ShowEditor(c.league));
            EXPECT_EQ(Ticked(c.box), c.onAgain) << when;
            EXPECT_EQ(HasWindow(c.league, c.type), c.onAgain) << when;
            if (const int *d = DayOf(*displayedLeague, c.type)) {
                EXPECT_EQ(*d, dayKept) << when;
            }
        };
        ASSERT_TRUE(world->run.AdvanceOneDay());
        ASSERT_NO_FATAL_FAILURE(readBack("the next day"));
        const std::string file = (dir / "switched.sav").string();
        ASSERT_TRUE(SaveGameTo(file, false));
        ASSERT_TRUE(LoadGame("switched.sav", dir.string()));
        ASSERT_NO_FATAL_FAILURE(readBack("after a save and a load"));

        // The rest of the window's year.
        const int until = c.inOffseason ? TLeague::FindById(c.league)->offseasonstartdate + 60 : dayKept + 1;
        bool came = false;
        while (currentDay <= until && currentDay > 1) {
            ASSERT_TRUE(world->run.AdvanceOneDay());
            const TLeague *now = TLeague::FindById(c.league);
            if (c.came && c.came(*now)) came = true;
            if (!c.came && now->seasonstatus == 2 && c.onAgain) {
                // The season start gives the window made the same day.
                EXPECT_EQ(now->midseasondraftday, dayKept);
                break;
            }
        }
        if (c.came) {
            EXPECT_EQ(came, c.onAgain) << "by day " << currentDay;
        }
    }
}

}  // namespace
