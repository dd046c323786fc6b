/*
 * Pins down the scalar helpers in Mathf: tolerant comparison, stepping, interpolation, wrapping,
 * rounding, damping and noise. The comparison and stepping tests run over tables of small case
 * structs, while the others state their numbers directly. Exact equality is used where a result
 * must be a particular float, and a tolerance where rounding is expected. SmoothDamp is the one
 * function here with state between calls, held in a velocity variable that the caller owns.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using engine::Mathf;

// The smallest positive float, a denormal; the cases near zero count in steps of it.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

struct ApproximatelyCase {
    float a;
    float b;
    bool expected;
};

TEST(MathfTest, ApproximatelyUsesRelativeToleranceWithATinyFloor) {
    // The allowance is about a millionth of the larger magnitude: near 1e6 it is about 1, so a gap
    // of 0.5 passes and a gap of 2 fails. The comparison with the floor is strict, since 7 steps
    // pass and 8 do not.
    const ApproximatelyCase cases[] = {
        {1.0f, 1.0f, true},         {1.0f, 1.0000005f, true},  // half a millionth apart
        {1.0f, 1.000002f, false},                              // two millionths apart
        {1e6f, 1e6f + 0.5f, true},                             // relative: the allowance grows with the values
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 7 * kTiny, true},   // the floor near zero: 8 × the smallest value
        {0.0f, 8 * kTiny, false},   {0.0f, 1e-30f, false},     // far above the floor, no relative slack at zero
        {-1.0f, -1.0000005f, true}, {-1.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
    }
}

struct MoveTowardsCase {
    float current;
    float target;
    float step;
    float expected;
};

TEST(MathfTest, MoveTowardsStepsAndLandsExactlyOnTheTarget) {
    const MoveTowardsCase cases[] = {
        {0.0f, 10.0f, 3.0f, 3.0f},       {10.0f, 0.0f, 3.0f, 7.0f},
        {0.0f, 0.3f, 0.5f, 0.3f},         // closer than the step: reaches it
        {0.1f, 0.3f, 0.3f - 0.1f, 0.3f},  // exactly one step away: exactly the target
        {5.0f, 5.0f, 1.0f, 5.0f},        {-2.0f, -5.0f, 1.0f, -3.0f},
    };
    for (const auto& c : cases) {
        // Equality is exact on purpose: current + step can round to a neighbour of the target, so
        // the function has to return the target itself once it is within reach.
        EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.step), c.expected)
            << c.current << " -> " << c.target << " by " << c.step;
    }
}

TEST(MathfTest, InverseLerpClampsAndReturnsZeroForEqualEnds) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    // Reversed ends work too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 0), 0.0f);
    // Equal ends would divide by a zero range; the answer is 0 whatever the value.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 100), 0.0f);
}

TEST(MathfTest, LerpClampsAndLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
}

TEST(MathfTest, WrappingAndAngles) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // A negative input wraps up into the range, unlike fmod, which would keep the sign and give
    // -0.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    // The value climbs to 2 and turns back, so 3 lands on 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // 540 is half a turn past a full one, and half a turn is reported as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // The result is 350 + 20 * 0.5 and is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathfTest, RoundingToIntegers) {
    EXPECT_EQ(Mathf::CeilToInt(99.01f), 100);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; std::round would give 3
    // for the first.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
}

TEST(MathfTest, SmoothDampApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is updated by each call and must be passed back in on the next; 300 frames
        // of 1/60 s cover 5 seconds.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    float limited = 0.0f;
    float limitedVelocity = 0.0f;
    // With a speed limit of 5 and a time step of 0.1, one call may move at most 0.5, however far
    // the target is.
    limited = Mathf::SmoothDamp(limited, 1000.0f, limitedVelocity, 0.1f, 0.1f, 5.0f);
    EXPECT_LE(limited, 5.0f * 0.1f + 1e-4f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicInRangeAndVaries) {
    std::set<float> distinct;
    for (int i = 0; i < 200; ++i) {
        const float x = i * 0.37f - 20.0f;
        const float y = i * 0.61f + 3.0f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        distinct.insert(n);
    }
    EXPECT_GT(distinct.size(), 150u);
    // Gradient noise is zero at whole-number coordinates, which is the middle of the 0 to 1 range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 4.0f), 0.5f);
    // Both coordinates lie outside the 32-bit integer range, so finding the lattice cell by a
    // plain cast to int would be undefined.
    const float far = Mathf::PerlinNoise(3e9f + 0.5f, -7e12f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
    // Continuous: nearby samples are close.
    EXPECT_NEAR(Mathf::PerlinNoise(1.25f, 2.5f), Mathf::PerlinNoise(1.2501f, 2.5f), 1e-3f);
}

}  // namespace
