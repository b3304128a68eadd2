/*
 * Moves a ball tick by tick and checks where it goes. UpdatePosition sets a destination, Move
 * steps towards it, and near a destination it cannot exactly reach the ball bounces to random new
 * ones until it rests. Random results are checked against their limits or repeated from one seed,
 * and the last test judges a move by its start and end.
 */
#include <cmath>
#include <vector>

#include "common/random.h"
#include "match_fixture.h"

using BallTest = MatchTest;

TEST_F(BallTest, MovesAMetreATickTowardsItsDestination)
{
    StartGame();
    TBall &b = *TEngine::ball;
    b.x = 10;
    b.y = 10;
    b.UpdatePosition(10, 20);
    b.Move();
    EXPECT_FLOAT_EQ(b.x, 10);
    EXPECT_FLOAT_EQ(b.y, 11);
    // Standing on its destination it stays.
    b.UpdatePosition(b.x, b.y);
    b.Move();
    EXPECT_FLOAT_EQ(b.y, 11);
    EXPECT_EQ(b.bounces, 0);
}

TEST_F(BallTest, ANearDestinationNotExactlyReachedBouncesOnUntilItRests)
{
    StartGame();
    TBall &b = *TEngine::ball;
    b.x = 50.2f;
    b.y = 60.3f;
    b.UpdatePosition(50.7f, 60.9f);  // the same whole metres: distance 0
    b.Move();
    EXPECT_EQ(b.bounces, 1);
    // The reach of a bounce is 8 less its number: 7 metres for the first, 1 metre for the seventh.
    EXPECT_LE(std::fabs(b.x_dest - b.x), 7.0f);
    EXPECT_LE(std::fabs(b.y_dest - b.y), 7.0f);

    // Each bounce lands in a square a metre narrower than the one before.
    for (int before = 1; before <= 6; ++before) {
        b.bounces = before;
        b.UpdatePositionRandom(0, 0);
        EXPECT_EQ(b.bounces, before + 1);
        EXPECT_LE(std::fabs(b.x_dest - b.x), static_cast<float>(7 - before));
        EXPECT_LE(std::fabs(b.y_dest - b.y), static_cast<float>(7 - before));
    }
    // After seven bounces it comes to rest.
    b.UpdatePosition(50.7f, 60.9f);
    // The loop left bounces at 7. An unchanged random state shows that a resting ball does not
    // shift the draws of the rest of the match.
    const uint32_t state = GetRandState();
    b.Move();
    EXPECT_EQ(b.bounces, 7);
    EXPECT_FLOAT_EQ(b.x_dest, 50.7f);
    EXPECT_FLOAT_EQ(b.x, 50.2f);
    EXPECT_EQ(GetRandState(), state);  // no draw was made
}

TEST_F(BallTest, BouncesAreReproducibleWithFixedSeeds)
{
    auto run = [] {
        // Seeding inside the function gives both runs the same start, so even the floats must be
        // equal.
        SeedRand(99);
        TBall b;
        b.x = 40;
        b.y = 40;
        std::vector<float> trail;
        for (int i = 0; i < 60; ++i) {
            b.Move();
            trail.push_back(b.x);
            trail.push_back(b.y);
        }
        return trail;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(BallTest, RandomDestinationWithAnOffsetKeepsOutsideIt)
{
    StartGame();
    TBall &b = *TEngine::ball;
    b.x = 70;
    b.y = 80;
    for (int i = 0; i < 50; ++i) {
        // The call raises bounces, so it is set back to 2 every time to keep the limit on y at 8 -
        // 3 = 5.
        b.bounces = 2;
        b.UpdatePositionRandom(12, 5);
        EXPECT_EQ(b.bounces, 3);
        const float dx = std::fabs(b.x - b.x_dest);
        EXPECT_GE(dx, 5.0f);
        EXPECT_LE(dx, 12.0f);
        EXPECT_LE(std::fabs(b.y - b.y_dest), 5.0f);  // 8 - bounces
    }
    b.bounces = 0;
    b.UpdatePositionRandom(3, 0);  // scatter within a square, not a bounce
    EXPECT_EQ(b.bounces, 0);
    EXPECT_LE(std::fabs(b.x - b.x_dest), 3.0f);
}

TEST_F(BallTest, FiftyMetreStatistic)
{
    StartGame();
    TBall &b = *TEngine::ball;
    // Side 0 attacks towards small y and side 1 towards large y. The result is 1 for entering the
    // forward 50, 2 for leaving the defensive 50 and 0 for neither.
    struct Case {
        int side;
        float sx, sy, x, y;
        int expected;
    } cases[] = {
        {0, 73, 60, 73, 50, 1},    // entered the forward 50 (exactly 50 m counts)
        {0, 73, 50, 73, 40, 0},    // started inside it already
        {0, 73, 160, 73, 100, 2},  // left the defensive 50
        {0, 73, 160, 73, 130, 0},  // still inside it
        {1, 73, 100, 73, 125, 1},
        {1, 73, 10, 73, 60, 2},
    };
    for (const Case &c : cases) {
        b.start_x = c.sx;
        b.start_y = c.sy;
        b.x = c.x;
        b.y = c.y;
        EXPECT_EQ(b.Get50mStatistic(c.side), c.expected) << c.sy << " -> " << c.y;
    }
    // Makes the present position the start of the next measurement.
    b.Set50mStatistic();
    EXPECT_EQ(b.start_y, b.y);
}
