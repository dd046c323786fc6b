/*
 * Checks the vector types at the places where lengths, angles and steps could divide by zero, and
 * fixes the sign and handedness conventions that the rotation code relies on too.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector4.h"
#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using testing_support::Near;

TEST(VectorTest, NormalizedIsZeroAtAndBelowTheLengthThreshold) {
    // A length of exactly 0.00001 still counts as zero; twice that is normalised to a full unit
    // vector.
    EXPECT_EQ(Vector3(0.00001f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(0.00002f, 0, 0).Normalized(), Vector3::Right());
    EXPECT_EQ(Vector2(0, 0).Normalized(), Vector2::Zero());
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}));
}

TEST(VectorTest, MoveTowardsReachesTheTargetWhenCloserThanTheStep) {
    // The target is 5 away, so a step of 2 covers two fifths: (3, 4) * 0.4 = (1.2, 1.6).
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2), (Vector3{1.2f, 1.6f, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 5), (Vector3{3, 4, 0}));
    // Already at the target with a zero step: the distance is 0 and must not be divided by.
    EXPECT_EQ(Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0), (Vector3{1, 1, 1}));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 10}, 20), (Vector2{0, 10}));
}

TEST(VectorTest, AnglesAndProducts) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Forward(), Vector3::Right()), 90.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Right()), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {1, 1}), 45.0f);
    // The sign follows the given axis: forward to right about up is positive, and swapping the
    // vectors negates it.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Right(), Vector3::Forward(), Vector3::Up()), -90.0f);
    // Left-handed: right × up = forward.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    // The vector projected on need not have unit length: 8 / 4 * (0, 2, 0) = (0, 4, 0).
    EXPECT_EQ(Vector3::Project({3, 4, 5}, {0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, {0, 1, 0}), (Vector3{3, 0, 5}));
    // v - 2 * dot(v, n) * n with a dot product of -1 gives (1, -1, 0) + (0, 2, 0).
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, {0, 1, 0}), (Vector3{1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2}));
}

TEST(VectorTest, LerpClampsAndConversionsKeepComponents) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 1.5f), (Vector3{10, 20, 30}));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, -0.5f), (Vector3{-5, -10, -15}));
    EXPECT_EQ(Vector3(Vector2{1, 2}, 3), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector3(1, 2, 3).ToVector2(), (Vector2{1, 2}));
    EXPECT_EQ(engine::Vector4(Vector3{1, 2, 3}, 1).ToVector3(), (Vector3{1, 2, 3}));
    EXPECT_EQ(engine::Vector4::Lerp({0, 0, 0, 0}, {2, 4, 6, 8}, 0.5f), (engine::Vector4{1, 2, 3, 4}));
}

}  // namespace
