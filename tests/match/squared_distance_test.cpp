// The distance tests that go by the square must answer as the root would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "match/engine/match_loop.h"

TEST(SquaredDistanceTest, SquareAgreesWithTheRootAroundEveryWholeReach)
{
    // Every reach the engine may compare with, and the squares on either side
    // of its own, where the rounded root could differ.
    for (int32_t r = 0; r <= kMaxSquaredReach; ++r) {
        const int64_t r2 = int64_t{r} * r;
        for (int64_t s = r2 - 3; s <= r2 + 3; ++s) {
            if (s < 0)
                continue;
            const float squared = static_cast<float>(s);
            const float root = std::sqrt(squared);
            ASSERT_EQ(root <= static_cast<float>(r), squared <= static_cast<float>(r * r)) << r << " " << s;
            ASSERT_EQ(root < static_cast<float>(r), squared < static_cast<float>(r * r)) << r << " " << s;
        }
    }
}

TEST(SquaredDistanceTest, WholeMetreHelpersMatchTheDistance)
{
    struct Case {
        float x1, y1, x2, y2;
    } cases[] = {
        {0, 0, 0, 0},        {10.9f, 3.2f, 12.1f, 4.9f}, {0.5f, 0.5f, 2.9f, 0.1f}, {73, 85, 75, 85},
        {73, 85, 76, 85},    {-3, 85, 10, 170},         {145.9f, 0, 0, 170.9f},    {20, 20, 36, 32},
        {-2.5f, -1, 1, 1.5f}, {100, 100, 100, 116},      {100, 100, 100, 117},
    };
    for (const Case &c : cases) {
        const float d = WholeDistance(c.x1, c.y1, c.x2, c.y2);
        EXPECT_FLOAT_EQ(std::sqrt(SquaredWholeDistance(c.x1, c.y1, c.x2, c.y2)), d);
        for (int32_t r : {0, 1, 2, 3, 8, 16, 20, 25, 200}) {
            EXPECT_EQ(WholeWithin(c.x1, c.y1, c.x2, c.y2, r), d <= static_cast<float>(r)) << d << " " << r;
        }
    }
}
