// The live match display: clock and shares, the statistics lists, the
// markers, the ball trail and the speed, pause, view and interchange actions.
#include "match_views_fixture.h"

#include "kit/button.h"
#include "match/logs/score_log.h"
#include "shell/gadgets/combobox.h"
#include "shell/gadgets/mclistbox.h"
#include "screens/live_match_actions.h"
#include "views/live_match.h"

namespace {

// The clock counts eight ticks to a second and drops the remainder, so 7 ticks still read 0:00,
// and 600 ticks are 75 seconds, or 1:15. Zero and below read "End" rather than a time.
TEST(MatchClock, MinutesAndTwoDigitSeconds)
{
    const std::pair<int, const char *> cases[] = {
        {1, "0:00"}, {7, "0:00"}, {8, "0:01"}, {0, "End"}, {-5, "End"}, {481, "1:00"}, {600, "1:15"}, {9600, "20:00"},
    };
    for (const auto &[ticks, text] : cases) EXPECT_EQ(MatchClockText(ticks), text) << ticks;
}

// The two shares are worked out one by one and need not add up to 100: 3 to 1 gives 76 and 25, an
// even split gives 51 twice. Neither side may therefore be taken as 100 less the other.
TEST(MatchShares, EvenSplitsShowFiftyOneAndNothingShowsZero)
{
    // The 0:0 case covers the start of a match, where there is no total to divide by and both
    // sides must read 0.
    struct Case {
        int home, away, homeShare, awayShare;
    } const cases[] = {{3, 1, 76, 25}, {1, 1, 51, 51}, {2, 1, 67, 33}, {0, 0, 0, 0}, {1, 0, 100, 0}, {99, 1, 99, 1}};
    for (const Case &c : cases) {
        const int counter[2] = {c.home, c.away};
        EXPECT_EQ(SideShare(counter, 0), c.homeShare) << c.home << ":" << c.away;
        EXPECT_EQ(SideShare(counter, 1), c.awayShare) << c.home << ":" << c.away;
    }
}

ifsoGUI_MCListBox *ListNamed(const char *name) { return shell::GadgetAs<ifsoGUI_MCListBox>(name); }

// Cells are addressed by column, then row, both from 0: column 0 is the home side, 1 the row's
// caption, 2 the away side.
TEST_F(MatchViewsTest, TeamStatisticsRowsAndASideWithoutDisposals)
{
    game->stats_kicks[0] = 6;
    game->stats_handballs[0] = 2;
    game->stats_effectivedisposals[0] = 5;
    game->stats_possession[0] = 3;
    game->stats_possession[1] = 1;
    UpdateMatchStatsPanel();
    const ifsoGUI_MCListBox *list = ListNamed("mclTeamMatchStats");
    ASSERT_EQ(list->NumRows, 19);
    EXPECT_EQ(list->GetCellValueString(1, 2), "Disposals");
    EXPECT_EQ(list->GetCellValueString(0, 2), "8");
    EXPECT_EQ(list->GetCellValueString(1, 4), "Effective Disposal %");
    // Six kicks and two handballs make 8 disposals; 5 effective ones are 62.5%, shown cut down to
    // 62%. The away side has no disposals, and its row must read 0% instead of dividing by zero.
    EXPECT_EQ(list->GetCellValueString(0, 4), "62%");
    EXPECT_EQ(list->GetCellValueString(2, 4), "0%");
    // Possession of 3 to 1 follows the same uneven rounding as SideShare: 76 and 25.
    EXPECT_EQ(list->GetCellValueString(0, 5), "76%");
    EXPECT_EQ(list->GetCellValueString(2, 5), "25%");
    EXPECT_EQ(list->GetCellValueString(1, 18), "Interchanges");
}

TEST_F(MatchViewsTest, ScoresListMarksEachQuarterWithTheScoreBeforeIt)
{
    // The scores passed in are the running totals after the score, not the points it added.
    auto score = [&](int quarter, int type, int h, int a) {
        TScoreLog *s = TScoreLog::list.Create();
        s->quarter = quarter;
        s->goaltype = type;
        s->teamabbr = "NTH";
        s->time = "10:00";
        s->homescore = h;
        s->awayscore = a;
    };
    score(1, 1, 6, 0);
    score(1, 2, 7, 0);
    score(3, 1, 7, 6);  // nothing in the second quarter
    UpdateMatchStatsPanel();
    const ifsoGUI_MCListBox *list = ListNamed("mclMatchScores");
    // Three scores and two quarter headings make the five rows; a quarter without a score gets no
    // heading, so Q3 follows straight on the first quarter's rows.
    ASSERT_EQ(list->NumRows, 5);
    EXPECT_EQ(list->GetCellValueString(1, 0), "Q1");
    EXPECT_EQ(list->GetCellValueString(2, 1), "GOAL!");
    EXPECT_EQ(list->GetCellValueString(4, 1), "6-0");
    EXPECT_EQ(list->GetCellValueString(2, 2), "Behind");
    EXPECT_EQ(list->GetCellValueString(1, 3), "Q3");
    EXPECT_EQ(list->GetCellValueString(4, 3), "7-0");  // the half-time score
    EXPECT_EQ(list->GetCellValueString(4, 4), "7-6");
}

// The labels run side by side in one array, 22 to a team, so slot 4 of the away side is label 22 +
// 4 = 26.
TEST_F(MatchViewsTest, MarkersStandWhereThePlayersAre)
{
    OnGround(0, 4, 10.0f, 20.0f, 23);
    OnGround(1, 4, 50.5f, 100.0f, 7);
    UpdateMatchPlayerLabels();
    const auto &markers = shell::GadgetsNamed("lblPlayerLabel");
    ASSERT_EQ(markers.size(), 44u);
    EXPECT_EQ(markers[4]->x, 80);    // 10 x 5 + 30
    EXPECT_EQ(markers[4]->y, 100);   // 20 x 4 + 20
    EXPECT_EQ(markers[4]->GetText(), "23");
    EXPECT_EQ(markers[26]->x, 282);  // trunc(50.5 x 5 + 30)
    EXPECT_EQ(markers[26]->GetText(), "7");
}

// The trail is a ring of labels driven by ballTrailCounter: a loose ball lights one label at its
// place, while a held ball lets the lit ones fade.
TEST_F(MatchViewsTest, TheTrailFollowsALooseBallAndFadesWhileItIsHeld)
{
    const auto &balls = shell::GadgetsNamed("lblBall");
    ASSERT_EQ(balls.size(), 11u);
    InitBallTrails();
    TEngine::ball->x = 20.0f;
    TEngine::ball->y = 30.0f;
    TBall::ballTrailCounter = 0;
    UpdateBallTrails(true);
    EXPECT_EQ(TBall::ballTrailCounter, 1);
    // With the counter at 1 the lit label is number 2. Its place uses the same scale as the player
    // markers: 20 x 5 + 30 = 130 and 30 x 4 + 20 = 140.
    EXPECT_FLOAT_EQ(balls[2]->Alpha, 1.0f);
    EXPECT_EQ(balls[2]->x, 130);
    EXPECT_EQ(balls[2]->y, 140);
    for (int tick = 0; tick < 11; ++tick) UpdateBallTrails(false);
    for (size_t k = 1; k < balls.size(); ++k) EXPECT_FLOAT_EQ(balls[k]->Alpha, 0.0f) << k;
}

TEST_F(MatchViewsTest, SpeedButtonsActOnPressOnlyAndSimQuarterGoesOn)
{
    const std::pair<const char *, int> speeds[] = {{"btnMatch1x", 100}, {"btnMatch2x", 50}, {"btnMatch4x", 25},
                                                   {"btnMatch10x", 10}, {"btnMatch50x", 1}};
    for (const auto &[name, ms] : speeds) {
        // No button sets 20, so a speed still at 20 after the mouse-over shows that hovering
        // changed nothing.
        TEngine::gamespeed = 20;
        QueueClick(name, ifsoGUI_EVENT_MOUSE_OVER);
        shell.MainLoopFrame();
        EXPECT_EQ(TEngine::gamespeed, 20) << name;
        QueueClick(name, ifsoGUI_EVENT_MOUSE_DOWN);
        shell.MainLoopFrame();
        EXPECT_EQ(TEngine::gamespeed, ms) << name;
        // Green at 0 marks the speed in use. The 1x button is read in each round as well, since
        // choosing another speed must give it back its full green.
        EXPECT_EQ(shell::Gadget(name)->Color.g, 0) << name;
        EXPECT_EQ(shell::Gadget("btnMatch1x")->Color.g, std::string(name) == "btnMatch1x" ? 0 : 255);
    }
    // Starting from a paused game shows that 100x also lifts the pause, besides setting the speed
    // to 0.
    TEngine::gamepaused = 1;
    QueueClick("btnMatch100x", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(TEngine::gamespeed, 0);
    EXPECT_EQ(TEngine::gamepaused, 0);
    EXPECT_EQ(shell::Gadget("btnMatch50x")->Color.g, 255);

    QueueClick("btnMatchPause", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(TEngine::gamepaused, 1);
    EXPECT_EQ(shell::Gadget("btnMatchPause")->GetText(), ">");
    QueueClick("btnMatchPause", ifsoGUI_EVENT_MOUSE_DOWN);
    shell.MainLoopFrame();
    EXPECT_EQ(TEngine::gamepaused, 0);
    EXPECT_EQ(shell::Gadget("btnMatchPause")->GetText(), "||");
}

// The cases run on one after another without a reset, so each view must also hide what the one
// before it showed, such as the chart's locations when the player statistics come up.
TEST_F(MatchViewsTest, EachViewShowsItsOwnGadgets)
{
    // The order here is the order of the flags in each case's shown array; change both together.
    const char *const names[] = {"btnPitchImage", "pnlGameLocations", "mclGamePlayerStats", "pnlGameTeamTactics",
                                 "mltEngineDebug"};
    struct Case {
        const char *button;
        int mode;
        bool shown[5];
    } const cases[] = {
        {"btnMatchShowPitch", 1, {true, false, false, false, false}},
        {"btnMatchScoringChart", 2, {true, true, false, false, false}},
        {"btnMatchPlayerStats", 3, {false, false, true, false, false}},
        {"btnMatchTeamTactics", 4, {false, false, false, true, false}},
        {"btnMatchDebug", -99, {false, false, false, false, true}},
    };
    shell::Show("pnlMatchRight");
    shell::Show("pnlMatchLeft");
    for (const Case &c : cases) {
        QueueClick(c.button);
        shell.MainLoopFrame();
        EXPECT_EQ(matchViewMode, c.mode) << c.button;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(shell::Gadget(names[k])->Visible != 0, c.shown[k]) << c.button << " " << names[k];
        EXPECT_EQ(shell::Gadget("lblPlayerLabel")->Visible != 0, c.mode == 1) << c.button;
    }
}

// Two field players in slots 3 and 4 and a bench player in slot 19, all on the user's side. Picks
// work in pairs: the first press stores its slot in interchangeSelection, the second acts on both
// and sets it back to -1.
class InterchangeTest : public MatchViewsTest {
protected:
    void SetUp() override
    {
        MatchViewsTest::SetUp();
        home->usercontrolled = 1;
        userMatchSide = 0;
        // The selection is a global, so a pick left by an earlier test would turn the first press
        // here into a second one.
        interchangeSelection = -1;
        a = OnGround(0, 3, 10, 10, 3);
        b = OnGround(0, 4, 20, 20, 4);
        bench = OnGround(0, 19, -3, 80, 19);
    }
    // Each slot owns three successive panels of this name; the first, at 3 x slot, carries the
    // pick's colour.
    static int PanelGreen(int slot) { return shell::GadgetsNamed("pnlPlayerInterchange")[3 * slot]->Color.g; }
    TMatchPlayer *a = nullptr, *b = nullptr, *bench = nullptr;
};

TEST_F(InterchangeTest, AnEmptySlotDoesNothingAndTheSameSlotTwiceUnpicks)
{
    shell::PressInterchangeSlot(7);  // nobody selected there
    EXPECT_EQ(interchangeSelection, -1);
    shell::PressInterchangeSlot(3);
    EXPECT_EQ(interchangeSelection, 3);
    EXPECT_EQ(PanelGreen(3), 255);
    EXPECT_EQ(shell::GadgetsNamed("pnlPlayerInterchange")[9]->Color.r, 128);
    shell::PressInterchangeSlot(3);
    EXPECT_EQ(interchangeSelection, -1);
    EXPECT_EQ(shell::GadgetsNamed("pnlPlayerInterchange")[9]->Color.r, 255);
    EXPECT_EQ(a->id, 3);
}

// The records stay and their slots change: a takes id 4 and b id 3, and playerbyid, indexed by
// slot and then side, must follow or lookups would find the wrong player.
TEST_F(InterchangeTest, TwoFieldPlayersSwapAtOnce)
{
    shell::PressInterchangeSlot(3);
    shell::PressInterchangeSlot(4);
    EXPECT_EQ(a->id, 4);
    EXPECT_EQ(b->id, 3);
    EXPECT_EQ(TMatchPlayer::playerbyid[4][0], a);
    EXPECT_EQ(a->interchangewith, -1);
    EXPECT_EQ(interchangeSelection, -1);
}

// Unlike a swap on the field, this one only links the two players by each other's slot, and just
// the field player is sent off.
TEST_F(InterchangeTest, ABenchSwapIsPlannedAndTheFieldPlayerLeaves)
{
    shell::PressInterchangeSlot(19);
    shell::PressInterchangeSlot(4);
    EXPECT_EQ(b->interchangewith, 19);
    EXPECT_EQ(bench->interchangewith, 4);
    EXPECT_EQ(b->decision, MatchDecision::ToBench);
    EXPECT_NE(bench->decision, MatchDecision::ToBench);
    // One of them already leaving: a further pick changes nothing.
    shell::PressInterchangeSlot(3);
    // The refused pair still uses up the pick, so the next press starts afresh.
    shell::PressInterchangeSlot(19);
    EXPECT_EQ(a->interchangewith, -1);
    EXPECT_EQ(bench->interchangewith, 4);
    EXPECT_EQ(interchangeSelection, -1);
}

// The slot comes from the panel's "playerid" property, read as text at the time of the press, not
// from the panel's place in the array.
TEST_F(InterchangeTest, APressCarriesItsSlotAndAnOddOneIsIgnored)
{
    ifsoGUI_Base *panel = shell::GadgetsNamed("pnlPlayerInterchange")[3 * 4];
    GUI.QueueEvent({panel, ifsoGUI_EVENT_MOUSE_DOWN, 0, 0, 1});
    shell.MainLoopFrame();
    EXPECT_EQ(interchangeSelection, 4);
    // The good press left 4 here; without clearing it the checks below could not tell an ignored
    // press from an old pick.
    interchangeSelection = -1;
    // A side's slots run from 0 to 21, so "22" is the first past the end, and "x" is no number at
    // all.
    for (const char *odd : {"22", "-1", "x", ""}) {
        panel->SetProperty("playerid", odd);
        GUI.QueueEvent({panel, ifsoGUI_EVENT_MOUSE_DOWN, 0, 0, 1});
        shell.MainLoopFrame();
        EXPECT_EQ(interchangeSelection, -1) << odd;
    }
}

// The list holds players of both sides, while the fatigue labels beside the interchange panels are
// filled by slot from the user's side only.
TEST_F(MatchViewsTest, PlayerStatisticsFollowTheSortAndShowTheUserSide)
{
    home->usercontrolled = 1;
    TMatchPlayer *m = OnGround(0, 2, 0, 0, 12);
    m->stats_goals = 3;
    // That is 2456 ticks at eight a second: 307 seconds, shown as 5:07.
    m->stats_minutes = 480 * 5 + 8 * 7;
    // Fatigue is kept in units of 100,000 to a percent, so this reads as 60%.
    m->fatigue = 6000000;
    TMatchPlayer *n = OnGround(1, 5, 0, 0, 30);
    n->stats_goals = 1;
    UpdateMatchPlayerStats();
    const ifsoGUI_MCListBox *list = ListNamed("mclGamePlayerStats");
    ASSERT_EQ(list->NumRows, 2);
    EXPECT_EQ(list->GetCellValueString(3, 0), "5:07");
    EXPECT_EQ(list->GetCellValueString(15, 0), "60%");
    EXPECT_EQ(shell::GadgetsNamed("lblPlayerInterchangeFatigue")[2]->GetText(), "60%");
    // The fatigue label: red from about 68% down.
    EXPECT_EQ(shell::GadgetsNamed("lblPlayerInterchangeFatigue")[2]->Color.g, 0);
    // "Goals" header: most goals first.
    n->stats_goals = 4;
    // Column 8 with row -2 is a press on the "Goals" heading. The click itself must refill the
    // list: the player with 4 goals now stands above the one with 3, with no further update call.
    GUI.QueueEvent({shell::Gadget("mclGamePlayerStats"), ifsoGUI_EVENT_CLICK, 8, -2, 0});
    shell.MainLoopFrame();
    EXPECT_EQ(list->GetCellValueString(0, 0), "30");
}

}  // namespace
