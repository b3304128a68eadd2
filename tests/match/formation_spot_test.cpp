// A free player's spot by slot: the formation inside the game box, the flanks
// squeezed towards the touchlines, the centre line and followers moving with
// the ball, and the lines near either end squeezed into the narrowing ground.
#include "match_fixture.h"
#include "match/players/player_step.h"

namespace {
// The box set here is 100 metres in both directions, x from 20 to 120 and y from 40 to 140, so a
// formation fraction reads as metres past the near edge: 0.3 across gives x = 50 and 0.4 along
// gives y = 80.
class FormationSpotTest : public TwoSidesTest {
protected:
    void SetUp() override
    {
        // The base set-up starts the match and fills g, which is null until then, so the box can
        // only be written after it.
        TwoSidesTest::SetUp();
        g->box_xmin = 20;
        g->box_xmax = 120;
        g->box_ymin = 40;
        g->box_ymax = 140;
    }
};
}

TEST_F(FormationSpotTest, EachSlotTakesItsOwnRule)
{
    struct Case {
        const char *what;
        int slot, side;
        float fx, fy;
        float ballX, ballY, ballDestY;
        bool opponentHasBall;
        float x, y;
    } cases[] = {
        {"plain slot: the box at the formation's fractions", 0, 0, 0.3f, 0.4f, 73, 85, 85, false, 50, 80},
        {"left flank at half the box width", 6, 0, 0.4f, 0.4f, 73, 85, 85, false, 40, 80},
        {"right flank mirrored", 8, 0, 0.4f, 0.4f, 73, 85, 85, false, 100.4f, 80},
        {"centre level with a ball past him", 7, 0, 0.5f, 0.4f, 73, 85, 85, false, 70, 113},
        {"centre goes where the ball lands", 7, 0, 0.5f, 0.6f, 73, 85, 90, false, 70, 90},
        {"away follower drops towards a ball past him", 16, 1, 0.5f, 0.6f, 73, 85, 85, false, 70, 56.95f},
        {"away follower keeps his line", 16, 1, 0.5f, 0.6f, 73, 110, 85, false, 70, 100},
        {"forward pushed up when the other side has the ball", 13, 0, 0.5f, 0.4f, 73, 85, 85, true, 70, 77},
        {"forward keeps his line otherwise", 13, 0, 0.5f, 0.4f, 73, 85, 85, false, 70, 80},
        {"ruck drawn towards a ball on the far half", 15, 0, 0.5f, 0.4f, 100, 85, 85, false, 79.2f, 80},
        {"ruck drawn back towards a ball on the near half", 15, 0, 0.5f, 0.4f, 40, 85, 85, false, 62, 80},
        {"follower 17 goes to the ball, behind it for the away side", 17, 1, 0.5f, 0.4f, 60, 85, 85, false, 60, 80},
    };
    // One away carrier serves the whole table; only the rows with opponentHasBall put the ball in
    // his hands.
    TMatchPlayer *carrier = Create(4, 1);
    for (const Case &c : cases) {
        // The formation is indexed by slot, then 0 for x or 1 for y, then side. It must be in
        // place before the spot is worked out.
        TEngine::tacticoffense[c.slot][0][c.side] = c.fx;
        TEngine::tacticoffense[c.slot][1][c.side] = c.fy;
        TEngine::ball->x = c.ballX;
        TEngine::ball->y = c.ballY;
        TEngine::ball->y_dest = c.ballDestY;
        // Set afresh for every row, because the row after the pushed-up forward expects y = 80 and
        // needs the carrier cleared again.
        TEngine::playerwithball = c.opponentHasBall ? carrier : nullptr;
        TMatchPlayer *p = Create(c.slot, c.side);
        p->UpdateDestinationByPosition();
        EXPECT_FLOAT_EQ(p->x_dest, c.x) << c.what;
        EXPECT_FLOAT_EQ(p->y_dest, c.y) << c.what;
    }
}

TEST_F(FormationSpotTest, WingsFollowABallLandingNearAnEndAndStayOnTheGround)
{
    TEngine::tacticoffense[6][0][0] = 0.0f;  // as wide as the box allows
    TEngine::tacticoffense[6][1][0] = 0.4f;
    TEngine::tacticoffense[4][0][0] = 0.0f;
    TEngine::tacticoffense[4][1][0] = 0.4f;
    TEngine::ball->x = 73;
    TEngine::ball->y = 40;
    // The ball is at y = 40 but lands at 10. The wing is expected at 10, the landing place, not at
    // his formation line of 40 + 0.4 * 100 = 80.
    TEngine::ball->y_dest = 10;
    TMatchPlayer *wing = Create(6, 0);
    TMatchPlayer *halfBack = Create(4, 0);
    wing->UpdateDestinationByPosition();
    halfBack->UpdateDestinationByPosition();
    EXPECT_FLOAT_EQ(wing->y_dest, 10);
    EXPECT_FLOAT_EQ(halfBack->y_dest, 80);  // not a wing: keeps his line
    // The inset of the boundary at y = 10, where the wing is sent; the opposite boundary there is
    // at 146 - l.
    const float l = static_cast<float>(g->outofboundsmeters[10]);
    // A width fraction of 0 asks for x = 20. With an inset of 20 or less that spot would already
    // be on the ground and the checks below would prove nothing.
    ASSERT_GT(l, 20.0f);  // the ground is narrower there than the box
    EXPECT_GE(wing->x_dest, l);
    EXPECT_LE(wing->x_dest, 146 - l);
}

TEST_F(FormationSpotTest, RestFallsWithDistanceToTheBallWithinBounds)
{
    struct Case {
        // Between the bounds rest is 1 - dist / 100, so 30 gives 0.7 and 45 gives 0.55. At 0.5 the
        // 0.995 is cut to 0.99, and at 80 the 0.2 is raised to 0.41.
        float dist, rest;
    } cases[] = {{0, 0.99f}, {0.5f, 0.99f}, {30, 0.7f}, {45, 0.55f}, {80, 0.41f}};
    TMatchPlayer *p = Create(10, 0);
    for (const Case &c : cases) {
        p->disttoball = c.dist;
        p->UpdateRest();
        EXPECT_FLOAT_EQ(p->rest, c.rest) << c.dist;
    }
}
