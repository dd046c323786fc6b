#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

struct Sample {
    float time;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesKeysBetweenKeysAndClampsOutside) {
    // Keys given out of order are sorted.
    const AnimationCurve curve({{2, 4, 0, 0}, {0, 0, 0, 2}, {1, 2, 2, 2}});
    const Sample samples[] = {
        {-5, 0},       {0, 0}, {1, 2}, {2, 4}, {9, 4}, {0.5f, 1.0f},  // a straight segment: slopes 2 on both sides
        {1.5f, 3.25f},                                                // Hermite with slope 2 leaving and 0 arriving
    };
    for (const auto& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.expected, 1e-5f) << "t = " << s.time;
}

TEST(AnimationCurveTest, LinearAndEaseInOutConstructors) {
    const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 17.5f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // slow start: smoothstep
    EXPECT_NEAR(ease.Evaluate(0.75f), 0.84375f, 1e-6f);

    const AnimationCurve single = AnimationCurve::Linear(2, 7, 2, 9);
    EXPECT_EQ(single.Length(), 1);
    EXPECT_EQ(single.Evaluate(100), 7.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0.0f);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheValueUntilTheNextKey) {
    const float step = std::numeric_limits<float>::infinity();
    const AnimationCurve curve({{0, 1, 0, step}, {1, 5, 0, 0}});
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, EditingKeysKeepsTimeOrder) {
    engine::Runtime runtime;
    engine::Log::SetCapture(true);
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 5), 0);
    EXPECT_EQ(curve.AddKey(2, 20), 2);
    EXPECT_EQ(curve.AddKey(1, 99), -1);  // a key already sits there
    EXPECT_EQ(curve[1].value, 10.0f);
    EXPECT_EQ(curve.MoveKey(0, {3, 30}), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    curve.RemoveKey(7);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_TRUE(engine::Log::AnyContaining("no key at index 7"));
}

TEST(AnimationCurveTest, SmoothTangentsBlendsNeighbourSlopes) {
    AnimationCurve curve({{0, 0}, {1, 2}, {3, 2}});  // slopes 2 in, 0 out of the middle key
    curve.SmoothTangents(1, 0.0f);
    EXPECT_FLOAT_EQ(curve[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 1.0f);
    curve.SmoothTangents(1, -1.0f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2.0f);
    curve.SmoothTangents(0, 0.0f);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2.0f);
}

}  // namespace
