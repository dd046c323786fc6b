/*
 * Checks the static random generator: seeding, ranges, queued results, skipping and counting.
 * Draws take queued values first and the seeded sequence after that. Seed, queues and count go
 * with the current Runtime, which is why the fixture holds one.
 */
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/engine/random/LargestDraw.h"

namespace {

using engine::Random;

std::vector<int> Draws(int count, int min, int maxExclusive) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(Random::Range(min, maxExclusive));
    return values;
}

class RandomTest : public testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(RandomTest, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    auto first = Draws(20, 0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Draws(20, 0, 1000), first);
    Random::InitState(43);
    EXPECT_NE(Draws(20, 0, 1000), first);
}

TEST_F(RandomTest, DrawsStayInTheirRangesAndReachEveryInteger) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is exclusive for integers, so the possible results are the seven values
        // -3 to 3; the float range below may reach its maximum.
        int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
        float unit = Random::Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        float belowOne = Random::ValueBelowOne();
        ASSERT_GE(belowOne, 0.0f);
        ASSERT_LT(belowOne, 1.0f);
        float ranged = Random::Range(30.0f, 45.0f);
        ASSERT_GE(ranged, 30.0f);
        ASSERT_LE(ranged, 45.0f);
        // The widest span, 4294967295, does not fit a signed int, so this draw covers the
        // arithmetic for it.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(seen.size(), 7u);
}

TEST_F(RandomTest, OnTheLargestDrawValueReachesOneAndValueBelowOneStopsJustShort) {
    Random::InitState(testing_support::SeedOfLargestFirstDraw);
    EXPECT_EQ(Random::Value(), 1.0f);
    // Seeded again because the call above used up the draw that the seed was picked for.
    Random::InitState(testing_support::SeedOfLargestFirstDraw);
    const float belowOne = Random::ValueBelowOne();
    EXPECT_LT(belowOne, 1.0f);
    // This bound leaves room for just the two floats nearest below 1, about 0.99999988 and
    // 0.99999994.
    EXPECT_GT(belowOne, 0.9999998f);
}

TEST_F(RandomTest, EmptyIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(3, 3), 3);
    // A reversed range counts as empty; its ends are not swapped.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST_F(RandomTest, QueuedResultsComeFirstWithoutUsingTheGenerator) {
    Random::InitState(11);
    auto unscripted = Draws(3, 0, 100);

    Random::InitState(11);
    // Queued values come back as they are, without scaling to the range. Integers and floats wait
    // in separate queues, and Value and the float Range share one. After 99 and 5 the draws
    // continue at unscripted[0], which shows that the queue did not advance the generator.
    Random::QueueInts({99, 5});
    Random::QueueFloats({0.25f, 40.0f});
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Range(30.0f, 45.0f), 40.0f);
    EXPECT_EQ(Draws(5, 0, 100), (std::vector<int>{99, 5, unscripted[0], unscripted[1], unscripted[2]}));
}

TEST_F(RandomTest, ClearedQueueIsNotUsed) {
    // Both queued values lie outside the ranges drawn below, so a leftover would fail the checks.
    Random::QueueInts({1000});
    Random::QueueFloats({2.0f});
    Random::ClearQueued();
    EXPECT_LT(Random::Range(0, 10), 10);
    EXPECT_LE(Random::Value(), 1.0f);
}

TEST_F(RandomTest, SkippedValuesLeaveTheSequenceWhereTheDrawsWouldHave) {
    Random::InitState(7);
    Random::QueueFloats({0.25f, 0.5f});
    for (int i = 0; i < 3; ++i) Random::Value();
    for (int i = 0; i < 2; ++i) Random::ValueBelowOne();
    const float drawn = Random::Value();
    Random::InitState(7);
    Random::QueueFloats({0.25f, 0.5f});
    // Skipping has to use the queue as drawing does: of the five, two take the queued floats and
    // three advance the generator.
    Random::SkipValues(5);
    EXPECT_EQ(Random::Value(), drawn);
}

TEST_F(RandomTest, EveryDrawIsCountedQueuedAndSkippedOnesIncluded) {
    EXPECT_EQ(Random::DrawsMade(), 0);
    Random::Value();
    Random::ValueBelowOne();
    Random::Range(0, 10);
    // An empty range still counts as a draw.
    Random::Range(3, 3);
    Random::Range(30.0f, 45.0f);
    EXPECT_EQ(Random::DrawsMade(), 5);
    Random::QueueInts({4});
    Random::QueueFloats({0.5f});
    Random::Range(0, 10);
    Random::ValueBelowOne();
    Random::SkipValues(3);
    // A negative count adds nothing: 5 draws before, 2 queued and 3 skipped make 10.
    Random::SkipValues(-2);
    EXPECT_EQ(Random::DrawsMade(), 10);
}

TEST(RandomRuntimeTest, QueueBelongsToItsRuntime) {
    engine::Runtime outer;
    Random::QueueInts({77});
    {
        engine::Runtime inner;
        // The inner runtime is current here and has an empty queue; once it ends, the outer one is
        // current again with its 77 still waiting.
        EXPECT_LT(Random::Range(0, 10), 10);
    }
    EXPECT_EQ(Random::Range(0, 10), 77);
}

}  // namespace
