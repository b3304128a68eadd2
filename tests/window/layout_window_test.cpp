// Pages in a real window on a 1280 x 960 interface and on the shorter one a
// 1024 x 768 screen shows (ctest runs the program once on each): every game
// of a nine-game round can be scrolled to on League > Matches, the league's
// and the player's overviews and the player editor are whole or scrolled to
// (and at 960 lines nothing scrolls), every
// position of the selection board can be seen and dropped on, every slot of
// a watched match's Interchange page can be pressed, drop-down lists open
// inside the window, and the captions named below are not cut
// inside their gadgets. Each step leaves a screenshot.
#include "window_steps.h"

#include "kit/check_box.h"
#include "kit/label.h"
#include "kit/list_box.h"
#include "kit/paint.h"
#include "kit/panel.h"
#include "kit/tabber.h"
#include "match/engine/engine.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "shell/layout.h"
#include "shell/shell_state.h"
#include "world/records/fixture.h"
#include "world/records/game_state.h"
#include "world/records/league.h"
#include "world/records/player.h"
#include "world/records/team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class LayoutWindowTest : public CareerWindowSteps {
protected:

    // The gadget lies wholly inside the interface and inside every container
    // above it (what a container cuts off cannot be seen or pressed), and a
    // press in it reaches it.
    ::testing::AssertionResult Whole(const ifsoGUI_Base *g, bool pressed = true) const
    {
        if (!g || !g->IsShown()) return ::testing::AssertionFailure() << "not shown";
        int ax, ay;
        g->AbsoluteRect(ax, ay);
        const std::string where = g->Name + " at " + std::to_string(ax) + "," + std::to_string(ay) + " " +
                                  std::to_string(g->w) + "x" + std::to_string(g->h);
        if (ax < 0 || ay < 0 || ax + g->w > guiWidth || ay + g->h > guiHeight)
            return ::testing::AssertionFailure() << where << " leaves the " << guiWidth << "x" << guiHeight
                                                 << " interface";
        // A few pixels over a container's edge (a slot's clicker over its
        // panel's border) hide nothing a user needs.
        constexpr int kSlack = 4;
        for (const ifsoGUI_Base *c = g->Container(); c; c = c->Container()) {
            int ox, oy;
            c->AbsoluteRect(ox, oy);
            if (ax < ox - kSlack || ay < oy - kSlack || ax + g->w > ox + c->w + kSlack ||
                ay + g->h > oy + c->h + kSlack)
                return ::testing::AssertionFailure() << where << " is cut off by " << c->Name;
        }
        int px, py;
        if (pressed && !driver->PointOn(const_cast<ifsoGUI_Base *>(g), px, py))
            return ::testing::AssertionFailure() << where << " cannot be pressed";
        return ::testing::AssertionSuccess();
    }

    // A drop-down list: placed on the screen itself, whole inside the interface.
    static ::testing::AssertionResult Inside(const ifsoGUI_Base *g)
    {
        int ax, ay;
        g->AbsoluteRect(ax, ay);
        if (ax < 0 || ay < 0 || ax + g->w > guiWidth || ay + g->h > guiHeight)
            return ::testing::AssertionFailure() << g->Name << " at " << ax << "," << ay << " " << g->w << "x" << g->h
                                                 << " leaves the " << guiWidth << "x" << guiHeight << " interface";
        return ::testing::AssertionSuccess();
    }

    // The caption is drawn whole inside its gadget.
    static ::testing::AssertionResult Fits(const ifsoGUI_Base *g)
    {
        if (!g) return ::testing::AssertionFailure() << "no gadget";
        const std::string text = g->GetText();
        const int tw = ifsoGUI_TextWidth(g->EffectiveFont(), text);
        int room = g->w;
        if (const auto *label = dynamic_cast<const ifsoGUI_Label *>(g))
            room = g->w - g->BorderLeft - g->BorderRight - (label->Alignment == ifsoGUI_Label::Centre ? 0 : 2);
        else if (dynamic_cast<const ifsoGUI_CheckBox *>(g))
            room = g->w - 13 - 4;  // the tick box and the gap after it
        if (tw > room)
            return ::testing::AssertionFailure() << g->Name << " \"" << text << "\" needs " << tw << " pixels, has "
                                                 << room;
        return ::testing::AssertionSuccess();
    }

    // Wheels the holder down until the gadget is whole; false when it never is.
    bool ScrolledTo(ifsoGUI_Panel *holder, const ifsoGUI_Base *g, bool pressed = true)
    {
        for (int turn = 0; turn < 40 && !Whole(g, pressed); ++turn) {
            driver->Wheel(holder, -1);
            app.MainLoopFrame();
        }
        return Whole(g, pressed);
    }
    // At 960 lines the page holds it all: no bar, nothing scrolled.
    ::testing::AssertionResult Still(const ifsoGUI_Panel *holder) const
    {
        if (guiHeight < 960 || (holder->ScrollY() == 0 && holder->ContentHeight() <= holder->h))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << holder->Name << " scrolls at " << guiHeight << " lines: content "
                                             << holder->ContentHeight() << " in " << holder->h;
    }

    static int GamesOfRound(const TLeague *league, int round)
    {
        int n = 0;
        for (const TFixture *f : TFixture::list)
            n += f->league == league->id && !f->isDeleted && f->playoff == 0 && f->round_bye == round ? 1 : 0;
        return n;
    }
};

TEST_F(LayoutWindowTest, EveryGameOfANineGameRoundCanBeScrolledToOnTheMatchesPage)
{
    ASSERT_NO_FATAL_FAILURE(StartDefaultCareer("Layout"));
    const TLeague *league = activeUserTeam->league;
    ASSERT_NE(league, nullptr);
    // The season's fixtures come out in the preseason.
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached([&] { return GamesOfRound(league, 1) > 0; }, "the fixtures"));
    Click("btnLeague");
    Shot("overview");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeague", "Matches"));
    ASSERT_NO_FATAL_FAILURE(Pick("cmbShowRound", "Round 1"));
    ASSERT_NE(displayedLeague, nullptr);
    const int games = GamesOfRound(displayedLeague, 1);
    ASSERT_EQ(games, 9) << "the default world's top league plays nine games a round";
    Shot("round_top");
    auto *holder = shell::GadgetAs<ifsoGUI_Panel>("pnlLeagueMatches");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(Whole(holder)) << "the games' area ends inside the window";
    EXPECT_TRUE(Whole(shell::Gadget("pnlLeagueMatch0")));
    EXPECT_TRUE(Whole(shell::Gadget("cmbShowRound")));
    // The wheel over the games scrolls down to the last one.
    const ifsoGUI_Base *last = shell::Gadget("pnlLeagueMatch" + std::to_string(games - 1));
    for (int turn = 0; turn < 40 && !Whole(last); ++turn) {
        driver->Wheel(holder, -1);
        app.MainLoopFrame();
    }
    EXPECT_TRUE(Whole(last));
    EXPECT_TRUE(Whole(shell::Gadget("lblLeagueMatchAwayTeam" + std::to_string(games - 1))));
    EXPECT_TRUE(Whole(shell::Gadget("cmbShowRound"))) << "the round chooser stays put";
    EXPECT_FALSE(Whole(shell::Gadget("pnlLeagueMatch0"))) << "the first game went up out of sight";
    Shot("round_bottom");
    // The next round opens on its first game.
    Click("btnRoundRight");
    EXPECT_EQ(displayedRound, 2);
    EXPECT_TRUE(Whole(shell::Gadget("pnlLeagueMatch0")));
    // And back up to the first game by the wheel.
    Click("btnRoundLeft");
    for (int turn = 0; turn < 40 && !Whole(last); ++turn) driver->Wheel(holder, -1);
    for (int turn = 0; turn < 40 && holder->ScrollY() > 0; ++turn) {
        driver->Wheel(holder, 1);
        app.MainLoopFrame();
    }
    EXPECT_TRUE(Whole(shell::Gadget("pnlLeagueMatch0")));
}

// The league's overview with eight results, the player's overview and the
// player editor: each row and box is whole, scrolled to by the wheel on a
// short interface. The results are set on the first eight games of the
// season's fixtures: the tiles are what is tried.
TEST_F(LayoutWindowTest, TheOverviewsAndThePlayerEditorAreWholeOrScrolledTo)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Layout Pages"));
    // The shots of both interfaces are kept side by side.
    const std::string lines = std::to_string(guiHeight);
    const TLeague *league = activeUserTeam->league;
    ASSERT_NE(league, nullptr);
    const auto games = [league] {
        int n = 0;
        for (const TFixture *f : TFixture::list) n += f->league == league->id && !f->isDeleted && f->playoff == 0;
        return n;
    };
    ASSERT_NO_FATAL_FAILURE(ContinueUntilReached([&] { return games() >= 8; }, "the fixtures"));
    int played = 0;
    for (TFixture *f : TFixture::list)
        if (f->league == league->id && !f->isDeleted && f->playoff == 0 && played < 8) {
            f->finished = 1;
            f->homescore = 70 + played;
            f->awayscore = 64;
            ++played;
        }
    // The next day's refresh shows them.
    ASSERT_NO_FATAL_FAILURE(ContinueUntil("Tomorrow"));
    Click("btnLeague");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabLeague", "Overview"));
    auto *overview = shell::GadgetAs<ifsoGUI_Panel>("pnlLeagueOverview");
    ASSERT_NE(overview, nullptr);
    Shot("league_overview_" + lines);
    EXPECT_TRUE(Still(overview));
    const std::vector<ifsoGUI_Base *> &scores = shell::GadgetsNamed("lblFinalsSeedHome");
    ASSERT_EQ(scores.size(), 16u);
    for (int k = 0; k < 8; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_TRUE(ScrolledTo(overview, shell::Gadget("imgLeagueOverviewHome" + n))) << "row " << k;
        EXPECT_TRUE(Whole(scores[static_cast<size_t>(2 * k + 1)], false)) << "row " << k;
        EXPECT_TRUE(Whole(shell::Gadget("imgLeagueOverviewAway" + n))) << "row " << k;
    }
    EXPECT_TRUE(Still(overview));
    Shot("league_overview_last_row_" + lines);

    Click("btnTeam");
    SwitchTo("tabTeam", "Players");
    auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
    ASSERT_NE(players, nullptr);
    ASSERT_GT(players->NumRows, 0);
    ClickCell(players, 1, 0);
    ASSERT_TRUE(Shown("pnlPlayer"));
    auto *boxes = shell::GadgetAs<ifsoGUI_Panel>("pnlPlayerOverview");
    ASSERT_NE(boxes, nullptr);
    Shot("player_overview_" + lines);
    EXPECT_TRUE(Still(boxes));
    EXPECT_TRUE(ScrolledTo(boxes, shell::Gadget("pnlPlayerInfo5"), false)) << "the awards box";
    EXPECT_TRUE(Whole(shell::Gadget("mclPlayerAwards")));
    EXPECT_TRUE(Still(boxes));
    Shot("player_awards_box_" + lines);

    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabPlayer", "Editor"));
    auto *editor = shell::GadgetAs<ifsoGUI_Panel>("pnlPlayerEditor");
    ASSERT_NE(editor, nullptr);
    Shot("player_editor_" + lines);
    EXPECT_TRUE(Still(editor));
    // Fitness, Leadership, Discipline and Work Ethic: the last four boxes.
    const std::vector<ifsoGUI_Base *> &attributes = shell::GadgetsNamed("txtEditorPlayer");
    ASSERT_EQ(attributes.size(), 20u);
    for (size_t i = 16; i < 20; ++i) EXPECT_TRUE(ScrolledTo(editor, attributes[i])) << "attribute box " << i;
    EXPECT_EQ(shell::GadgetsNamed("lblEditorPlayerAttribute").back()->GetText(), "Work Ethic (1-12):");
    EXPECT_TRUE(Whole(shell::GadgetsNamed("lblEditorPlayerAttribute").back(), false));
    EXPECT_TRUE(Still(editor));
    Shot("player_editor_last_rows_" + lines);
}

TEST_F(LayoutWindowTest, EveryPositionOfTheSelectionBoardCanBeSeenAndDroppedOn)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Layout Board"));
    TTeam *club = activeUserTeam;
    Click("btnCoach");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "Options"));
    if (club->aiteamselect == 1) {
        ASSERT_TRUE(driver->Tick(shell::Gadget("chkAISelect")));
        app.MainLoopFrame();
    }
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "Selection"));
    Shot("board");
    for (int s = 0; s < TTeam::kSelectionSlots; ++s) {
        if (!shell::Gadget("pnlPlayerSelection", s)->Visible) continue;  // a smaller side hides some
        EXPECT_TRUE(Whole(shell::Gadget("pnlPlayerSelection", s), false)) << "slot " << s;
        EXPECT_TRUE(Whole(shell::Gadget("pnlPlayerSelectionClicker", 3 * s + 2))) << "slot " << s;
    }
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(Whole(shell::Gadget("lblPlayerSelectionNumber", k), false)) << "line " << k;
        EXPECT_TRUE(Fits(shell::Gadget("lblPlayerSelectionNumber", k))) << "line " << k;
    }
    // A full forward and a follower dropped where the user sees them.
    auto *list = shell::GadgetAs<ifsoGUI_MCListBox>("mclPlayerSelection");
    for (int slot : {14, 17}) {
        TPlayer *dropped = nullptr;
        for (TPlayer *p : TPlayer::list)
            if (p->team == club && std::find(club->selection.begin(), club->selection.end(), p) == club->selection.end() &&
                RowOfId(list, p->id) >= 0)
                dropped = p;
        ASSERT_NE(dropped, nullptr);
        ASSERT_NO_FATAL_FAILURE(DragRow(list, RowOfId(list, dropped->id),
                                        shell::Gadget("pnlPlayerSelectionClicker", 3 * slot + 2)));
        EXPECT_EQ(club->selection[static_cast<size_t>(slot)], dropped) << "slot " << slot;
    }
    Shot("dropped");
}

// A watched match's Interchange page: every slot of the user's side lies on
// the page and a press on it picks it for an interchange (a second press
// lets it go). The pitch keeps its shape, and the players' markers stay on it.
TEST_F(LayoutWindowTest, EverySlotOfTheInterchangePageCanBePressedAndThePitchKeepsItsShape)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Layout Interchange"));
    TTeam *club = activeUserTeam;
    ASSERT_NO_FATAL_FAILURE(
        ContinueUntilReached([] { return currentFixture && Shown("pnlGame"); }, "the preview of the club's match"));
    auto *pages = shell::GadgetAs<ifsoGUI_Tabber>("tabMatchStats");
    ASSERT_NE(pages, nullptr);
    const ifsoGUI_Base *pitch = shell::Gadget("btnPitchImage");
    ASSERT_NE(pitch, nullptr);
    // The picture as drawn keeps the proportions it has at 960 lines (796 by 940).
    EXPECT_NEAR(static_cast<double>(pitch->w) / pitch->h, 796.0 / 940.0, 0.01) << pitch->w << "x" << pitch->h;
    EXPECT_EQ(pitch->h, guiHeight - 20);
    if (guiHeight >= 960) {
        // The page holds the standard sheet: nothing moves.
        EXPECT_EQ(shell::Gadget("pnlPlayerInterchange", 0)->y, 10) << "page " << shell::Gadget("pgMatchInterchange")->h;
        EXPECT_EQ(shell::Gadget("pnlPlayerInterchange", 3 * 17)->y, 535);
        EXPECT_EQ(shell::Gadget("pnlPlayerInterchange", 3 * 21)->y, 430);
        EXPECT_EQ(shell::Gadget("pnlPlayerInterchange", 0)->h, 100);
    }
    enum { kWaiting, kPress, kPicked, kReleased, kDone } step = kWaiting;
    int slot = 0, pressed = 0, markersChecked = 0;
    PlayWatching([&] {
        const TEngine *g = TEngine::game;
        if (!g || g->quartertime <= 0 || step == kDone) return;
        // The user holds the match while pressing the slots.
        TEngine::gamepaused = 1;
        // The markers of the players on the ground lie on the picture.
        int px, py;
        pitch->AbsoluteRect(px, py);
        for (const ifsoGUI_Base *marker : shell::GadgetsNamed("lblPlayerLabel")) {
            if (!marker->IsShown() || marker->Alpha <= 0.0f) continue;
            int mx, my;
            marker->AbsoluteRect(mx, my);
            ++markersChecked;
            EXPECT_TRUE(mx + marker->w / 2 >= px && mx + marker->w / 2 <= px + pitch->w && my + marker->h / 2 >= py &&
                        my + marker->h / 2 <= py + pitch->h)
                << "a marker at " << mx << "," << my << " off the pitch picture at " << px << "," << py << " "
                << pitch->w << "x" << pitch->h;
        }
        ifsoGUI_Base *panel = shell::Gadget("pnlPlayerInterchange", 3 * slot);
        switch (step) {
        case kWaiting:
            EXPECT_TRUE(driver->SwitchTab(pages, "Interchange"));
            step = kPress;
            return;
        case kPress:
            if (panel->Visible) {
                EXPECT_TRUE(Whole(panel)) << "slot " << slot;
                if (club->selection[static_cast<size_t>(slot)]) {
                    EXPECT_TRUE(driver->Click(panel)) << "slot " << slot;
                    step = kPicked;
                    return;
                }
            }
            break;
        case kPicked:
            EXPECT_EQ(interchangeSelection, slot) << "slot " << slot << " was not picked";
            EXPECT_TRUE(driver->Click(panel)) << "slot " << slot;
            step = kReleased;
            return;
        case kReleased:
            EXPECT_EQ(interchangeSelection, -1) << "slot " << slot << " was not let go";
            ++pressed;
            if (slot == 21) PlayShot("interchange");
            break;
        case kDone: return;
        }
        // The next slot, or the end.
        step = ++slot < 22 ? kPress : kDone;
    });
    EXPECT_EQ(step, kDone) << "stopped at slot " << slot;
    EXPECT_GE(pressed, 18);
    EXPECT_GT(markersChecked, 0);
}

TEST_F(LayoutWindowTest, DropDownListsOpenInsideTheWindow)
{
    // The birth day of New Career, low on its dialog, with 31 days to show.
    SetScenarioRoot("");  // the default world: long names in the simulate-until list
    Click("btnNewGame");
    Type("txtNewGameName", "Layout Lists");
    ASSERT_NO_FATAL_FAILURE(Pick("cmbNewGameScenario", "2020"));
    Click("btnInitGameContinue");
    ASSERT_TRUE(Shown("pnlNewGame"));
    auto *day = shell::GadgetAs<ifsoGUI_Combobox>("cmbNewGameLeague", 0);
    for (ifsoGUI_Base *g : shell::GadgetsNamed("cmbNewGameLeague"))
        if (auto *c = dynamic_cast<ifsoGUI_Combobox *>(g); c && c->Items.size() == 31) day = c;
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->Items.size(), 31u);
    ASSERT_TRUE(driver->Click(day));
    app.MainLoopFrame();
    ASSERT_TRUE(day->Dropped);
    PlayShot("birth_day_open");
    EXPECT_TRUE(Inside(day->dropPanel)) << "the birth-day list";
    EXPECT_GT(day->dropList->VisibleRows, 10);
    // The last day can still be picked.
    ASSERT_NO_FATAL_FAILURE(Pick(day, "31"));
    EXPECT_EQ(day->GetSelectedName(), "31");
    Type("txtNewGameFirstName", "Casey");
    Type("txtNewGameLastName", "Jones");
    Click("btnNewGameContinue");
    ASSERT_TRUE(Shown("pnlMain"));

    // Simulate until, at the right edge of the main frame.
    auto *until = shell::GadgetAs<ifsoGUI_Combobox>("cmbSimulateUntil");
    ASSERT_NE(until, nullptr);
    // Its items are as wide as the names of a world's leagues and events:
    // one wider than the room left of the box's right edge.
    until->AddItem("Kallendra Football League Preseason Cup Grand Final", 9999);
    ASSERT_TRUE(driver->Click(until));
    app.MainLoopFrame();
    ASSERT_TRUE(until->Dropped);
    PlayShot("simulate_until_open");
    EXPECT_TRUE(Inside(until->dropPanel)) << "the simulate-until list";
    EXPECT_GT(until->dropPanel->w, 180) << "wider than the box";
    ASSERT_NO_FATAL_FAILURE(Pick(until, until->Items.front().Name));
}

TEST_F(LayoutWindowTest, CaptionsFitTheirGadgets)
{
    ASSERT_NO_FATAL_FAILURE(StartCareer("Layout Captions"));
    // A travel day on Wednesday (the longest day's name) and a game day on Thursday.
    activeUserTeam->trainingschedule[3] = 3;
    activeUserTeam->trainingschedule[4] = 2;
    Click("btnCoach");
    ASSERT_NO_FATAL_FAILURE(SwitchTo("tabCoach", "Training"));
    Shot("training");
    for (ifsoGUI_Base *g : shell::GadgetsNamed("lblTrainingWeekday")) {
        EXPECT_TRUE(Fits(g));
    }
    // The notes, in the second label of a day's row, in place of its choice.
    for (int d : {3, 4}) {
        const ifsoGUI_Base *note = shell::Gadget("lblTrainingWeekday", 3 + 2 * d);
        EXPECT_TRUE(Whole(note, false)) << d;
        EXPECT_FALSE(shell::Gadget("cmbTrainingWeekday", d)->IsShown()) << d;
    }
    EXPECT_EQ(Text("lblTrainingWeekday", 3 + 2 * 3), "No training, travel day");
    EXPECT_EQ(Text("lblTrainingWeekday", 3 + 2 * 4), "No training, game day");
    Click("btnTeam");
    SwitchTo("tabTeam", "Players");
    auto *players = shell::GadgetAs<ifsoGUI_MCListBox>("mclTeamPlayerListCurrent");
    ASSERT_NE(players, nullptr);
    ASSERT_GT(players->NumRows, 0);
    ClickCell(players, 1, 0);
    ASSERT_TRUE(Shown("pnlPlayer"));
    Shot("player");
    EXPECT_TRUE(Fits(shell::Gadget("lblPrgCrumbing")));
    EXPECT_TRUE(Fits(shell::Gadget("chkManualInterchanges")));
}

}  // namespace
