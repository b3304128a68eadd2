/*
 * Pins the two random generators to fixed results, so that a seed keeps giving the same draws.
 * Each generator holds its state between calls, so the tests seed the one they use before drawing
 * from it.
 */
#include "common/random.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Random, ParkMillerSequenceIsPinnedForASeed)
{
    SeedRand(42);
    const int expected[] = {82, 7, 37, 15, 42};  // Rand(1, 100) from seed 42
    for (int e : expected)
        EXPECT_EQ(Rand(1, 100), e);
    // The state is compared too, which catches a change that happens to leave these five small
    // draws alike.
    EXPECT_EQ(GetRandState(), 1404753842u);
}

TEST(Random, RandOrdersItsBoundsAndIncludesBoth)
{
    SeedRand(7);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Rand(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        sawLo |= v == 2;
        sawHi |= v == 5;
    }
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(Rand(3, 3), 3);
    // The full int range must not overflow.
    const int v = Rand(INT_MIN, INT_MAX);
    (void)v;
}

TEST(Random, SeedZeroIsNotAFixedPoint)
{
    // A Park-Miller step multiplies the state, so a state of 0 would stay 0 and repeat one draw
    // for ever.
    SeedRand(0);
    const int a = Rand(0, 1000000);
    const int b = Rand(0, 1000000);
    EXPECT_NE(a, b);
}

TEST(Random, FifteenBitGeneratorMatchesTheClassicSequence)
{
    SeedCRand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int e : expected)
        EXPECT_EQ(CRand(), e);
    // Seeding again must restart the sequence from its first value.
    SeedCRand(1);
    EXPECT_EQ(CRand(), 41);
}

TEST(Random, FifteenBitGeneratorStaysInRange)
{
    SeedCRand(12345);
    for (int i = 0; i < 100000; ++i) {
        const int v = CRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, CRAND_MAX);
    }
}
