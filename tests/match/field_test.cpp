#include <string>

#include "match/engine/engine_tables.h"
#include "match/engine/game_state.h"
#include "match/logs/commentary.h"
#include "match_fixture.h"

using FieldTest = MatchTest;

TEST_F(FieldTest, InBoundsKeepsTheCorridorThroughThePostsIn)
{
    struct Case {
        float x, y;
        int out;
    } cases[] = {
        {73, 1, 0},      // in front of the goal: the ellipse says out, the corridor in
        {68, 0.1f, 0},   // 5 m left of centre, still inside the corridor
        {67, 0.1f, 1},   // exactly 6 m left: the corridor is strict
        {73, -1, 1},     // behind the goal line
        {73, 170.5f, 0},
        {0, 85, 0},      // on the ellipse at the wing: exactly 1 is in
        {-0.5f, 85, 1},
        {146, 85, 0},
        {5, 5, 1},       // a corner
        {73, 85, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TEngine::InBounds(c.x, c.y, 171, 146), c.out) << c.x << "," << c.y;
}

TEST_F(FieldTest, BoundaryTableNarrowsTowardsTheEnds)
{
    TEngine *g = StartGame();
    EXPECT_EQ(g->outofboundsmeters[0], 73);  // the end line meets the boundary at the centre
    // k = -73 / 85; i = 1: int(k * sqrt(169)) = int(-11.16) = -11.
    EXPECT_EQ(g->outofboundsmeters[1], 62);
    EXPECT_EQ(g->outofboundsmeters[50], 7);
    for (int i = 1; i <= 50; ++i)
        EXPECT_LE(g->outofboundsmeters[i], g->outofboundsmeters[i - 1]);
}

TEST_F(FieldTest, OutOfBoundsXFollowsTheEllipse)
{
    EXPECT_EQ(TEngine::GetOutOfBoundsX(73, 146, 171), 0);   // on the centre line
    EXPECT_EQ(TEngine::GetOutOfBoundsX(0, 146, 171), 85);   // at the wing: half the length
    EXPECT_EQ(TEngine::GetOutOfBoundsX(-1, 146, 171), 0);   // beyond the ground
    EXPECT_EQ(TEngine::GetOutOfBoundsX(100, 146, 171), 6);
    // A ground without width divides by nothing.
    EXPECT_EQ(TEngine::GetOutOfBoundsX(0.5f, 1, 171), 0);
}

namespace {
TStadium *Ground(int id, int w, int h, int generic)
{
    TStadium *s = TStadium::New();
    s->id = id;
    s->width = w;
    s->height = h;
    s->generic = generic;
    return s;
}
}

TEST_F(FieldTest, LoadStadiumTakesTheGroundByIdThenTheLastGeneric)
{
    Ground(1, 140, 160, 1);
    TStadium *g2 = Ground(2, 130, 150, 1);
    TStadium *g3 = Ground(3, 150, 180, 0);

    TEngine *g = StartGame();
    g->LoadStadium(3);
    EXPECT_EQ(g->stadium, g3);
    EXPECT_EQ(g->stadiumw, 150);
    EXPECT_EQ(g->stadiumh, 180);

    g = StartGame();
    g->LoadStadium(99);
    EXPECT_EQ(g->stadium, g2);
    EXPECT_EQ(g->stadiumw, 130);
    EXPECT_EQ(g->stadiumh, 150);
}

TEST_F(FieldTest, AGroundThatCannotBePlayedOnFallsBackToTheStandardSize)
{
    struct Case {
        int w, h;
        bool standard;
    } cases[] = {
        {0, 0, true},    {1, 171, true},   {146, 1, true}, {-20, 160, true},
        {49, 160, true}, {140, 49, true},  {50, 50, false}, {130, 150, false},
    };
    for (const Case &c : cases) {
        ResetToProgramStart();
        TStadium *s = Ground(5, c.w, c.h, 0);
        TEngine *g = StartGame();
        g->LoadStadium(5);
        EXPECT_EQ(g->stadium, s);
        EXPECT_EQ(g->stadiumw, c.standard ? 146 : c.w) << c.w << "x" << c.h;
        EXPECT_EQ(g->stadiumh, c.standard ? 171 : c.h) << c.w << "x" << c.h;
        g->PopulateCornerChecks();
        for (int v : g->outofboundsmeters) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, g->stadiumw / 2);
        }
    }
}

TEST_F(FieldTest, NoGroundAndNoGenericGroundPlaysOnTheStandardGround)
{
    Ground(1, 140, 160, 0);
    TEngine *g = StartGame();
    g->LoadStadium(77);
    EXPECT_EQ(g->stadium, nullptr);
    EXPECT_EQ(g->stadiumw, 146);
    EXPECT_EQ(g->stadiumh, 171);
}

TEST_F(FieldTest, GameBoxFollowsTheBallAndIsClampedToTheGround)
{
    TEngine *g = StartGame();
    TBall *b = TEngine::ball;
    struct Case {
        float bx, by, dx, dy;
        int half, shift, mode;
        int xmin, xmax, ymin, ymax;
    } cases[] = {
        // Mid-ground left of centre, the box follows the ball: e = -0.75, l = -15.
        {36.5f, 100, 0, 0, 40, 0, 0, 1, 81, 60, 140},
        // Right of centre: the box would start right of the centre line, so it starts on it.
        {109.5f, 100, 0, 0, 40, 0, 0, 73, 146, 60, 140},
        // Near an end: q = 36 + 73; a box starting within 14 m of the centre line starts on it.
        {146, 20, 0, 0, 40, 0, 0, 73, 146, 0, 85},
        {73, 150, 0, 0, 40, 0, 0, 12, 112, 85, 171},  // the box always reaches the halfway line
        // In flight: the box follows the destination.
        {36.5f, 100, 40, 150, 40, 0, 1, 5, 85, 85, 171},
        // A narrow box ending left of the centre line ends on it.
        {0, 100, 0, 0, 20, 0, 0, 0, 73, 80, 120},
        // A shift moves the y bounds.
        {36.5f, 100, 0, 0, 40, -30, 0, 1, 81, 30, 110},
    };
    for (const Case &c : cases) {
        b->x = c.bx;
        b->y = c.by;
        b->x_dest = c.dx;
        b->y_dest = c.dy;
        g->UpdateGameBox(c.half, c.shift, 0, c.mode);
        const std::string where =
            std::to_string(c.bx) + "," + std::to_string(c.by) + " mode " + std::to_string(c.mode);
        EXPECT_EQ(g->box_xmin, c.xmin) << where;
        EXPECT_EQ(g->box_xmax, c.xmax) << where;
        EXPECT_EQ(g->box_ymin, c.ymin) << where;
        EXPECT_EQ(g->box_ymax, c.ymax) << where;
    }
    g->ResetGameBox();
    EXPECT_EQ(g->box_xmin, 33);
    EXPECT_EQ(g->box_xmax, 113);
    EXPECT_EQ(g->box_ymin, 0);
    EXPECT_EQ(g->box_ymax, 171);
}

TEST_F(FieldTest, BallOutOfPlayStopsItAndCallsAThrowIn)
{
    TEngine *g = StartGame();
    TBall *b = TEngine::ball;
    b->x = 73;
    b->y = 85;
    b->x_dest = 80;
    EXPECT_EQ(g->CheckBallInBounds(), 1);
    EXPECT_EQ(b->x_dest, 80);

    g->gamestate = GameState::Ballpossessed;
    b->x = -2;
    EXPECT_EQ(g->CheckBallInBounds(), 0);
    EXPECT_EQ(g->gamestate, GameState::OutOfBounds);
    EXPECT_EQ(b->x_dest, -2);
    EXPECT_EQ(b->y_dest, 85);
    EXPECT_EQ(TCommentary::labels[0], "The ball falls out of play");

    g->gamestate = GameState::Deliberate_OB;  // a deliberate out of bounds becomes a free
    EXPECT_EQ(g->CheckBallInBounds(), 0);
    EXPECT_EQ(g->gamestate, GameState::OutOfBoundsFree);
}

TEST(EngineTables, NamesAndSlots)
{
    EXPECT_EQ(GameStateName(1), "Ballup");
    EXPECT_EQ(GameStateName(23), "OutOfBoundsFree");
    EXPECT_EQ(GameStateName(0), "");
    EXPECT_EQ(GameStateName(24), "");
    EXPECT_EQ(GameStateName(-1), "");
    EXPECT_EQ(SlotPosition(15), 6);
    EXPECT_EQ(SlotPosition(17), 3);
    EXPECT_EQ(SlotPosition(18), 0);
    EXPECT_EQ(DirectOpponentSlot(0), 14);
    EXPECT_EQ(DirectOpponentSlot(16), 16);
    EXPECT_EQ(DirectOpponentSlot(21), 0);
}
