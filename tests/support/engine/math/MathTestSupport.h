#pragma once
// Readable failure output and tolerance checks for the maths tests.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

}  // namespace engine

namespace testing_support {

inline testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                     float tolerance = 1e-4f) {
    if (engine::Vector3::Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not within " << tolerance << " of "
                                       << testing::PrintToString(expected);
}

// Each coordinate on its own, so a failure names the coordinate that is off.
inline void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation: q and −q are equal rotations.
inline testing::AssertionResult SameRotation(const engine::Quaternion& actual, const engine::Quaternion& expected,
                                             float tolerance = 1e-4f) {
    if (1.0f - std::fabs(engine::Quaternion::Dot(actual, expected)) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not the rotation "
                                       << testing::PrintToString(expected);
}

}  // namespace testing_support
