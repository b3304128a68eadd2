/*
 * Checks how formation tables become the position grids a match plays on. Rows are parsed into
 * static lists; a game then takes the rows its two clubs use into static TEngine grids, first in
 * percent, then as fractions turned for the away side, and modifier rows move single slots
 * according to each club's tacticvalues. The tables must be loaded first. A choice set by hand
 * reaches the grids through another load, while the computer's own changes during play reach them
 * at once, and an undo goes back to the choices the last load saw.
 */
#include <array>
#include <string>

#include "world/records/tactic.h"
#include "match_fixture.h"

namespace {
class TacticsTest : public MatchTest {
protected:
    void LoadBuiltins()
    {
        TTactic::LoadItems();
        TTacticModifier::LoadItems();
        TTacticInfo::LoadItems();
    }
};
}

TEST_F(TacticsTest, BuiltInTablesAreReadOnceEachTime)
{
    // The second pass proves that loading replaces the lists: a loader that appended would give 12
    // tactics instead of 6.
    for (int pass = 0; pass < 2; ++pass) {
        LoadBuiltins();
        EXPECT_EQ(TTactic::list.Count(), 6u);
        EXPECT_EQ(TTactic::totaltactics, 6);
        EXPECT_EQ(TTacticModifier::list.Count(), 31u);
        EXPECT_EQ(TTacticInfo::list.Count(), 33u);
    }
    const TTactic *traditional = TTactic::list.Front();
    EXPECT_EQ(traditional->id, 1);
    EXPECT_EQ(traditional->name, "Traditional");
    EXPECT_EQ(traditional->situation, 1);
    EXPECT_EQ(traditional->positionx[0], 32);
    EXPECT_EQ(traditional->positiony[0], 92);
    EXPECT_EQ(traditional->positionx[17], 58);
    EXPECT_EQ(traditional->positiony[17], 60);
    EXPECT_EQ(traditional->positionx[18], 0);

    // The argument is a situation, not an id: 2 finds the tactic with id 200, and a situation
    // without rows, such as 4, gives null.
    ASSERT_NE(TTactic::GetTactic(2), nullptr);
    EXPECT_EQ(TTactic::GetTactic(2)->id, 200);
    EXPECT_EQ(TTactic::GetTactic(3)->id, 300);
    EXPECT_EQ(TTactic::GetTactic(4), nullptr);
    const TTactic *zone = TTactic::GetTactic(3);
    EXPECT_EQ(zone->positionx[4], -1);
    EXPECT_EQ(zone->positiony[4], 65);

    const TTacticInfo *last = TTacticInfo::list.Back();
    EXPECT_EQ(last->cmb_id, 9);
    EXPECT_EQ(last->tactic_id, 2);
    EXPECT_EQ(last->info, "If under pressure, defenders will look to kick horizontally to the other side of the field.");
}

TEST_F(TacticsTest, ShortRowsAndTheEndMarker)
{
    // Row 7 is read in x, y pairs: 10 and 20 for slot 0, then 30 as the x of slot 1 with no y. Row
    // 8 stops before its situation, which becomes 0. The // line ends the table, so row 9 is
    // dropped.
    TTactic::LoadFromText("7\tShort\t1\t10\t20\t30\r\n8\tNothing\n//\n9\tAfter\t1\n");
    ASSERT_EQ(TTactic::list.Count(), 2u);
    const TTactic *t = TTactic::list.Front();
    EXPECT_EQ(t->positionx[0], 10);
    EXPECT_EQ(t->positiony[0], 20);
    EXPECT_EQ(t->positionx[1], 30);
    EXPECT_EQ(t->positiony[1], 0);  // a missing coordinate is 0, not -1
    EXPECT_EQ(t->positionx[17], 0);
    EXPECT_EQ(TTactic::list.Back()->situation, 0);

    // A modifier row holds an index into tacticvalues, the choice, a position counted from 1, then
    // x and y in percent. The second row is kept although x is no number; the fields it can't fill
    // are 0.
    TTacticModifier::LoadFromText("2\t2\t14\t50\t18\n5\tx\n//\n2\t3\t1\t1\t1\n");
    ASSERT_EQ(TTacticModifier::list.Count(), 2u);
    EXPECT_EQ(TTacticModifier::list.Back()->tacticid, 0);
    EXPECT_EQ(TTacticModifier::list.Back()->position, 0);

    // The help texts have no end marker: every line is a row.
    TTacticInfo::LoadFromText("2\t1\tFirst\n//\n3\t1\tAfter the marker\textra\n");
    ASSERT_EQ(TTacticInfo::list.Count(), 3u);
    EXPECT_EQ(TTacticInfo::list.Back()->info, "After the marker");
}

namespace {
class FormationTest : public TacticsTest {
protected:
    TTeam *home = nullptr;
    TTeam *away = nullptr;
    TEngine *g = nullptr;
    void SetUp() override
    {
        TacticsTest::SetUp();
        LoadBuiltins();
        home = MakeTeam(1, "HOM");
        away = MakeTeam(2, "AWY");
        g = StartGame(home, away);
    }
    // Builds the grids from the tables and the clubs' current tacticvalues, then moves the slots
    // their modifiers name. Tests call it again after changing a choice or a table.
    void Load()
    {
        g->LoadTactics();
        g->ApplyModifiedTactics();
    }
    // Grids are indexed by slot, then axis (0 for x, 1 for y), then side (0 home, 1 away).
    static float X(const TacticGrid &grid, int slot, int side) { return grid[slot][0][side]; }
    static float Y(const TacticGrid &grid, int slot, int side) { return grid[slot][1][side]; }
};
}

TEST_F(FormationTest, AClubWithoutFormationsPlaysTheFirstOfEachSituation)
{
    Load();
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffensebase, 0, 0), 32);   // Traditional
    EXPECT_FLOAT_EQ(Y(TEngine::kickinoffensebase, 1, 0), 97);   // Positional kick-in
    EXPECT_FLOAT_EQ(X(TEngine::kickindefensebase, 6, 1), 87);   // Zone kick-in defence
    EXPECT_FLOAT_EQ(Y(TEngine::kickindefensebase, 4, 1), 65);
}

TEST_F(FormationTest, GridsAreFractionsMirroredForTheAwaySide)
{
    Load();
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 0, 0), 0.32f);
    EXPECT_FLOAT_EQ(Y(TEngine::tacticoffense, 0, 0), 0.92f);
    // The away side is turned on both axes: 1 - 0.32 = 0.68 and 1 - 0.92 = 0.08. The small results
    // get a tolerance because float subtraction leaves a rounding error.
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 0, 1), 0.68f);
    EXPECT_NEAR(Y(TEngine::tacticoffense, 0, 1), 0.08f, 1e-6);
    EXPECT_NEAR(Y(TEngine::kickinoffense, 1, 1), 0.03f, 1e-6);
    // Kick-in defence rows are written for a club attacking y = 100, and an
    // unset spot stays outside the ground whichever way it is turned.
    EXPECT_FLOAT_EQ(X(TEngine::kickindefense, 4, 0), -0.01f);
    // Slot 4 is stored as x -1, y 65. Home keeps x and turns y, 1 - 0.65 = 0.35; away turns x, 1 +
    // 0.01 = 1.01, and keeps y.
    EXPECT_FLOAT_EQ(Y(TEngine::kickindefense, 4, 0), 0.35f);
    EXPECT_FLOAT_EQ(X(TEngine::kickindefense, 4, 1), 1.01f);
    EXPECT_FLOAT_EQ(Y(TEngine::kickindefense, 4, 1), 0.65f);
    EXPECT_FLOAT_EQ(TTactic::list.Front()->positionx_field[0], 0.32f);
    // The base grids stay in percent.
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffensebase, 0, 1), 32);
}

TEST_F(FormationTest, ModifierRowsMoveSlotsForTheirChoiceOnly)
{
    home->tacticvalues[5] = 5;  // wingers wide
    away->tacticvalues[5] = 5;
    home->tacticvalues[2] = 1;  // forward line 1 moves nobody
    Load();
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 6, 0), 0.08f);
    EXPECT_FLOAT_EQ(Y(TEngine::tacticoffense, 6, 0), 0.5f);
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 8, 0), 0.92f);
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 6, 1), 0.92f);
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 12, 0), 0.32f);

    // Slot 6 returns from 0.08 to 0.25 below, so each Load must start from the table positions and
    // not from the grid the last one left.
    home->tacticvalues[5] = 3;
    home->tacticvalues[2] = 2;  // rows for slots 13, 12 and 14 (positions 14, 13, 15)
    Load();
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 6, 0), 0.25f);
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 13, 0), 0.5f);
    EXPECT_FLOAT_EQ(Y(TEngine::tacticoffense, 13, 0), 0.18f);
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 12, 0), 0.55f);

    // A modifier naming slot 1 or 18 moves slot 0 or 17; nonsense rows move nobody.
    TTacticModifier::LoadFromText("7\t1\t1\t11\t12\n7\t1\t18\t13\t14\n7\t1\t19\t1\t1\n7\t1\t0\t1\t1\n40\t1\t1\t1\t1\n");
    // The rows for index 7, choice 1 now apply, and 11 percent gives 0.11 for slot 0. Positions 0
    // and 19 would be slots -1 and 18, and index 40 lies beyond the ten tacticvalues.
    home->tacticvalues[7] = 1;
    Load();
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 0, 0), 0.11f);
    EXPECT_FLOAT_EQ(Y(TEngine::tacticoffense, 17, 0), 0.14f);
}

TEST_F(FormationTest, FlipOperations)
{
    EXPECT_FLOAT_EQ(g->FlipTacticPercentage(0.3f, 1), 0.7f);
    EXPECT_FLOAT_EQ(g->FlipTacticPercentage(0.3f, 0), 0.3f);
    EXPECT_EQ(g->FlipTacticX(40.7f, 1), 105);
    EXPECT_EQ(g->FlipTacticX(40.7f, 0), 40);
    EXPECT_EQ(g->FlipTactic(20.2f, 1), 150);
}

TEST_F(FormationTest, ComputerAdjustsForwardLineAndTempoByScoreAndQuarter)
{
    // The two sides need rows of their own: 18 down in the third, the home club keeps tempo 3,
    // while the away club goes to 5 when 1 down in that quarter.
    struct Case {
        const char *what;
        int home, away, quarter, homePossession, awayPossession;
        int homeLine, homeTempo, awayLine, awayTempo;
    } cases[] = {
        {"home 18 down early", 0, 18, 2, 0, 0, 6, 3, 1, 3},
        {"home 18 down in the third: no new line", 0, 18, 3, 0, 0, 1, 3, 1, 3},
        {"away 18 down early", 30, 12, 1, 0, 0, 1, 3, 6, 3},
        {"home starved of the ball", 0, 0, 2, 100, 301, 5, 3, 1, 3},
        {"away one short of the ball", 0, 0, 2, 101, 99, 1, 3, 5, 3},
        {"away trails by 1 in the third", 1, 0, 3, 0, 0, 1, 3, 1, 5},
        {"home trails by 1 in the last", 0, 1, 4, 0, 0, 1, 5, 1, 3},
        {"home cruising", 60, 0, 3, 0, 0, 1, 1, 1, 5},
        {"home 30 up in the last", 30, 0, 4, 0, 0, 1, 1, 1, 5},
    };
    for (const Case &c : cases) {
        home->tacticvalues = {200, 300, 1, 1, 3, 3, 3, 2, 2, 1};
        away->tacticvalues = {200, 300, 1, 1, 3, 3, 3, 2, 2, 1};
        Load();
        g->homescore = c.home;
        g->awayscore = c.away;
        g->quarter = c.quarter;
        g->stats_possession[0] = c.homePossession;
        g->stats_possession[1] = c.awayPossession;
        g->AIAdjustTactics();
        EXPECT_EQ(home->tacticvalues[2], c.homeLine) << c.what;
        EXPECT_EQ(home->tacticvalues[4], c.homeTempo) << c.what;
        EXPECT_EQ(away->tacticvalues[2], c.awayLine) << c.what;
        EXPECT_EQ(away->tacticvalues[4], c.awayTempo) << c.what;
    }
}

TEST_F(FormationTest, ANewForwardLineReachesTheGridAtOnce)
{
    Load();
    g->homescore = 0;
    g->awayscore = 20;
    g->quarter = 2;
    g->AIAdjustTactics();
    ASSERT_EQ(home->tacticvalues[2], 6);
    EXPECT_FLOAT_EQ(X(TEngine::tacticoffense, 16, 0), 0.5f);  // ruck rover as a sweeper
    EXPECT_FLOAT_EQ(Y(TEngine::tacticoffense, 16, 0), 0.8f);
}

TEST_F(FormationTest, TheUsersClubIsLeftAloneOnlyWhileHeWatches)
{
    home->usercontrolled = 1;
    Load();
    g->awayscore = 20;
    g->quarter = 2;
    g->showgame = 1;
    g->AIAdjustTactics();
    EXPECT_EQ(home->tacticvalues[2], 1);
    g->showgame = 0;
    g->AIAdjustTactics();
    EXPECT_EQ(home->tacticvalues[2], 6);
}

TEST_F(FormationTest, UndoTacticsRestoresTheChoicesOfTheLastLoad)
{
    const std::array<int, 10> before = away->tacticvalues;
    Load();
    g->homescore = 20;
    g->quarter = 2;
    g->AIAdjustTactics();
    ASSERT_EQ(away->tacticvalues[2], 6);
    g->UndoTactics();
    EXPECT_EQ(away->tacticvalues, before);

    // The user changes a choice during play after the computer has moved the
    // other club: that club keeps the computer's line after the match.
    g->AIAdjustTactics();
    home->tacticvalues[6] = 5;
    // This Load takes a new snapshot, with the away club's 6 and the home club's 5 already in it,
    // so the undo goes back to those values.
    Load();
    g->UndoTactics();
    EXPECT_EQ(away->tacticvalues[2], 6);
    EXPECT_EQ(home->tacticvalues[6], 5);
}
