// Pages whose content reaches below a 768-line interface, on the real shell
// at 1280 x 960 and at 1280 x 768: the league's overview with its eight rows
// of results and next games, the player's overview with its awards box and
// the player editor with its last attributes. At 960 every one lies whole
// where the layout puts it and the page shows no scroll bar; at 768 the page
// scrolls (by the wheel) to every one, and each lies whole inside the page
// once scrolled to. And the club's upcoming games, a list without headers,
// keep their round column at 30 with room for every round number.
#include "tests/shell/shell_fixture.h"

#include "career/clear_all.h"
#include "kit/panel.h"
#include "kit/tabber.h"
#include "screens/panels.h"
#include "shell/gadgets/mclistbox.h"
#include "tests/support/caption_room.h"
#include "views/league_updaters.h"
#include "views/view_updaters.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/team.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class ShortPagesTest : public ShellTest {
protected:
    void TearDown() override
    {
        ResetToProgramStart();
        ShellTest::TearDown();
    }
    void StartAt(int height)
    {
        ResetToProgramStart();
        WriteSettings("guiw=1280\r\nguih=" + std::to_string(height) + "\r\nwindoww=1280\r\nwindowh=" +
                      std::to_string(height) + "\r\n");
        Start();
        ASSERT_EQ(guiHeight, height);
    }
    void StopShell()
    {
        driver.reset();
        shell.ShutDown();
    }

    // The gadget lies whole inside the interface and inside every container
    // above it (the scrolling holder among them), and a press reaches it (a
    // box whose list covers it: its list).
    ::testing::AssertionResult Whole(ifsoGUI_Base *g, bool pressed = true) const
    {
        if (!g || !g->IsShown()) return ::testing::AssertionFailure() << "not shown";
        int ax, ay;
        g->AbsoluteRect(ax, ay);
        const std::string where = g->Name + " at " + std::to_string(ax) + "," + std::to_string(ay);
        if (ax < 0 || ay < 0 || ax + g->w > guiWidth || ay + g->h > guiHeight)
            return ::testing::AssertionFailure() << where << " leaves the interface";
        for (const ifsoGUI_Base *c = g->Container(); c; c = c->Container()) {
            int ox, oy;
            c->AbsoluteRect(ox, oy);
            if (ax < ox || ay < oy || ax + g->w > ox + c->w || ay + g->h > oy + c->h)
                return ::testing::AssertionFailure() << where << " is cut off by " << c->Name;
        }
        int px, py;
        if (pressed && !driver->PointOn(g, px, py)) return ::testing::AssertionFailure() << where << " cannot be pressed";
        return ::testing::AssertionSuccess();
    }

    // Wheels the holder down until the gadget is whole; the notches it took.
    int ScrollTo(ifsoGUI_Panel *holder, ifsoGUI_Base *g, bool pressed)
    {
        int notches = 0;
        for (; notches < 40 && !Whole(g, pressed); ++notches) {
            driver->Wheel(holder, -1);
            shell.MainLoopFrame();
        }
        return notches;
    }

    // Every gadget of the page, whole without scrolling at 960 (at its place
    // on the page: y from the page's top as laid out) and scrolled to at 768.
    struct Spot {
        ifsoGUI_Base *gadget;
        int pageY;  // its place below the page's top, as laid out
        bool pressed = true;
    };
    void CheckPage(const char *holderName, const char *pageName, const std::vector<Spot> &spots)
    {
        auto *holder = shell::GadgetAs<ifsoGUI_Panel>(holderName);
        ASSERT_NE(holder, nullptr);
        const ifsoGUI_Base *page = shell::Gadget(pageName);
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(holder->Container(), page);
        shell.MainLoopFrame();
        EXPECT_EQ(holder->w, page->w);
        EXPECT_EQ(holder->h, page->h);
        int pageX, pageY;
        page->AbsoluteRect(pageX, pageY);
        const bool tall = guiHeight >= 960;
        std::printf("%s at %d lines: page %d high, content %d\n", pageName, guiHeight, page->h,
                    holder->ContentHeight());
        if (tall) {
            EXPECT_LE(holder->ContentHeight(), holder->h) << "nothing to scroll at 960";
        } else {
            EXPECT_GT(holder->ContentHeight(), holder->h) << "the page is too short at 768";
        }
        for (const Spot &s : spots) {
            ASSERT_NE(s.gadget, nullptr);
            SCOPED_TRACE(s.gadget->Name);
            const int notches = ScrollTo(holder, s.gadget, s.pressed);
            EXPECT_TRUE(Whole(s.gadget, s.pressed));
            if (tall) {
                EXPECT_EQ(notches, 0);
                EXPECT_EQ(holder->ScrollY(), 0);
                int ax, ay;
                s.gadget->AbsoluteRect(ax, ay);
                EXPECT_EQ(ay - pageY, s.pageY) << "moved at 960";
            }
        }
        // Back to the top by the wheel.
        for (int turn = 0; turn < 40 && holder->ScrollY() > 0; ++turn) driver->Wheel(holder, 1);
        EXPECT_EQ(holder->ScrollY(), 0);
    }

    // A league of two clubs with eight games played and eight to come.
    static void LeagueWithResults()
    {
        TLeague *league = TLeague::New();
        league->id = 1;
        league->name = "National League";
        TTeam *clubs[2] = {TTeam::New(), TTeam::New()};
        for (int i = 0; i < 2; ++i) {
            clubs[i]->id = 10 + i;
            clubs[i]->name = i == 0 ? "Northside" : "Southport";
            clubs[i]->SetLeague(league);
        }
        for (int game = 0; game < 16; ++game) {
            TFixture *f = TFixture::New();
            f->league = league->id;
            f->hometeam = clubs[game % 2];
            f->awayteam = clubs[1 - game % 2];
            f->home = f->hometeam->id;
            f->away = f->awayteam->id;
            f->round_bye = 1 + game / 2;
            f->Round = std::to_string(f->round_bye);
            f->week = 100 + 7 * f->round_bye;
            f->finished = game < 8 ? 1 : 0;
            f->homescore = game < 8 ? 80 + game : 0;
            f->awayscore = game < 8 ? 60 : 0;
        }
        displayedLeague = league;
        displayedTeam = clubs[0];
    }
};

TEST_F(ShortPagesTest, TheLeagueOverviewsEightRowsAreWholeAtBothHeights)
{
    for (int height : {960, 768}) {
        SCOPED_TRACE(height);
        ASSERT_NO_FATAL_FAILURE(StartAt(height));
        LeagueWithResults();
        shell::HideAllPanels();
        shell::Show("pnlLeague");
        UpdateLeagueScores(-99);
        shell::GadgetAs<ifsoGUI_Tabber>("tabLeague")->SetCurrentTab(0);
        const std::vector<ifsoGUI_Base *> &scores = shell::GadgetsNamed("lblFinalsSeedHome");
        ASSERT_EQ(scores.size(), 16u);
        // Top to bottom: the wheel only goes down on the way.
        std::vector<Spot> spots{{shell::Gadget("mclLadderOverview"), 8},
                                {shell::Gadget("mclLeagueOverviewDisposers"), 370}};
        for (int k = 0; k < 8; ++k) {
            const int y = 34 + 81 * k;
            const std::string n = std::to_string(k);
            spots.push_back({shell::Gadget("imgLeagueOverviewHome" + n, 0), y});
            spots.push_back({scores[static_cast<size_t>(2 * k)], y});
            spots.push_back({scores[static_cast<size_t>(2 * k + 1)], y});
            spots.push_back({shell::Gadget("imgLeagueOverviewAway" + n, 0), y});
            spots.push_back({shell::Gadget("imgLeagueOverviewHome" + n, 2), y});  // the next game's away club
        }
        ASSERT_NO_FATAL_FAILURE(CheckPage("pnlLeagueOverview", "pgLeagueOverview", spots));
        StopShell();
    }
}

TEST_F(ShortPagesTest, ThePlayersAwardsBoxAndTheEditorsLastRowsAreWholeAtBothHeights)
{
    for (int height : {960, 768}) {
        SCOPED_TRACE(height);
        ASSERT_NO_FATAL_FAILURE(StartAt(height));
        shell::HideAllPanels();
        shell::Show("pnlPlayer");
        // The awards list lies inside its box's border.
        const int kBoxBorder = shell::Gadget("pnlPlayerInfo5")->BorderTop;
        auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabPlayer");
        ASSERT_NE(pages, nullptr);
        pages->SetCurrentTab(0);
        ASSERT_NO_FATAL_FAILURE(CheckPage("pnlPlayerOverview", "pgPlayerOverview",
                                          {{shell::Gadget("pnlPlayerInfo1"), 10, false},
                                           {shell::Gadget("pnlPlayerInfo2"), 10, false},
                                           {shell::Gadget("pnlPlayerInfo4"), 130, false},
                                           {shell::Gadget("pnlPlayerInfo5"), 260, false},
                                           {shell::Gadget("mclPlayerAwards"), 260 + 10 + kBoxBorder}}));

        pages->SetCurrentTab(6);
        // The twenty attribute boxes: Fitness, Leadership, Discipline and
        // Work Ethic are the last four, on rows 17 to 20.
        const std::vector<ifsoGUI_Base *> &boxes = shell::GadgetsNamed("txtEditorPlayer");
        ASSERT_EQ(boxes.size(), 20u);
        const std::vector<ifsoGUI_Base *> &captions = shell::GadgetsNamed("lblEditorPlayerAttribute");
        ASSERT_EQ(captions.size(), 21u);
        EXPECT_EQ(captions[17]->GetText(), "Fitness:");
        EXPECT_EQ(captions[20]->GetText(), "Work Ethic (1-12):");
        std::vector<Spot> spots{{shell::Gadget("txtEditorPlayerFirstName"), 10},
                                {shell::Gadget("txtEditorPlayerSalary"), 10 + 25 * 13}};
        for (size_t row = 17; row <= 20; ++row) {
            const int y = 10 + 25 * static_cast<int>(row);
            spots.push_back({captions[row], y});
            spots.push_back({boxes[row - 1], y});
        }
        ASSERT_NO_FATAL_FAILURE(CheckPage("pnlPlayerEditor", "pgPlayerEditor", spots));
        StopShell();
    }
}

// The club editor's disband button sits at its foot, below a 768-line page.
TEST_F(ShortPagesTest, TheClubEditorsDisbandButtonIsWholeAtBothHeights)
{
    for (int height : {960, 768}) {
        SCOPED_TRACE(height);
        ASSERT_NO_FATAL_FAILURE(StartAt(height));
        LeagueWithResults();
        shell::HideAllPanels();
        shell::Show("pnlTeam");
        auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabTeam");
        ASSERT_NE(pages, nullptr);
        pages->SetCurrentTab(8);  // Editor
        ASSERT_NO_FATAL_FAILURE(CheckPage("pnlTeamEditor", "pgTeamEditor",
                                          {{shell::Gadget("txtEditorTeamBestFairest"), 10 + 25 * 19},
                                           {shell::Gadget("btnDeactivateTeam"), 535}}));
        StopShell();
    }
}

// The upcoming games draw no column headers: the round column is read by its
// cells, round numbers from the least to the greatest a fixture may carry.
TEST_F(ShortPagesTest, TheUpcomingRoundColumnHoldsEveryRoundNumberAt30)
{
    ASSERT_NO_FATAL_FAILURE(StartAt(960));
    LeagueWithResults();
    for (int round : {-100, 100, 88}) {
        TFixture *f = TFixture::New();
        f->league = 1;
        f->home = displayedTeam->id;
        f->away = 11;
        f->round_bye = round;
        f->Round = std::to_string(round);
    }
    UpdateTeamFixture();
    auto *upcoming = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamInfo", 1);
    ASSERT_NE(upcoming, nullptr);
    EXPECT_EQ(upcoming->ShowColumnHeader, 0);
    ASSERT_FALSE(upcoming->Columns.empty());
    EXPECT_EQ(upcoming->Columns[0]->Width, 30);
    ASSERT_GE(upcoming->NumRows, 12);  // the heading, eight games to come and the three above
    for (const char *widest : {"-100", "100", "88"}) {
        bool listed = false;
        for (int r = 0; r < upcoming->NumRows; ++r) listed = listed || upcoming->GetCellValueString(0, r) == widest;
        EXPECT_TRUE(listed) << widest;
    }
    EXPECT_EQ(CutCells(upcoming), std::vector<std::string>{});
}

}  // namespace
