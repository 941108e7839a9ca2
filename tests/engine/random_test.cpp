/*
 * Checks Random::InRange: a reversed or single-value range returns its lower bound, and draws stay
 * inside the range and reach both ends. Generators made one after another differ, and SeedAll
 * makes generators made afterwards repeat the same draws.
 */
#include "generators/random.h"

#include <gtest/gtest.h>

using drillwick::Random;

TEST(Random, EmptyRangeGivesLowerBound)
{
    Random r;
    EXPECT_EQ(r.InRange(2, 1), 2);
    EXPECT_EQ(r.InRange(5, 5), 5);
}

TEST(Random, DrawsStayInRangeAndReachBothEnds)
{
    Random r;
    bool lo = false, hi = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.InRange(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        lo |= v == 1;
        hi |= v == 6;
    }
    EXPECT_TRUE(lo && hi);
}

TEST(Random, NewGeneratorsDrawFreshSeeds)
{
    // Two generators made one after the other must not replay each other.
    Random a, b;
    int same = 0;
    for (int i = 0; i < 20; ++i)
        same += a.InRange(1, 1000000) == b.InRange(1, 1000000);
    // Allowing fewer than 20 equal pairs lets chance matches pass.
    EXPECT_LT(same, 20);
}

TEST(Random, SeedAllMakesRunsRepeatable)
{
    Random::SeedAll(42);
    Random a;
    const int first = a.InRange(1, 1000000);
    Random::SeedAll(42);
    Random b;
    EXPECT_EQ(b.InRange(1, 1000000), first);
}
