/*
 * Checks how far along the line from a to b a point lies, with results allowed outside 0 to 1, and
 * the logged fallback for a line of no length.
 */
#include "framework/helper/Vector3Helper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Vector3;
using Vorn::Helper::Vector3Helper;

struct InverseLerpCase {
    const char* name;
    Vector3 value;
    float expected;
};

class Vector3HelperTest : public ::testing::Test {
protected:
    Vector3HelperTest() {
        engine::Log::SetSink([](const engine::LogLine&) {});
        engine::Log::SetCapture(true);
    }
    engine::Runtime runtime;
};

// The fraction is the projection onto b - a: for the point off the line, (1, 6, -4) · (2, 0, 0) =
// 2, divided by the squared length 4, is 0.5. The sideways distance has no effect.
TEST_F(Vector3HelperTest, InverseLerpProjectsOntoTheLineWithoutClamping) {
    const Vector3 a{1, 1, 1};
    const Vector3 b{3, 1, 1};
    const std::vector<InverseLerpCase> cases = {
        {"at a", a, 0.0f},
        {"midpoint", {2, 1, 1}, 0.5f},
        {"at b", b, 1.0f},
        {"beyond b", {4, 1, 1}, 1.5f},
        {"before a", {0, 1, 1}, -0.5f},
        {"off the line", {2, 7, -3}, 0.5f},
    };
    for (const InverseLerpCase& c : cases)
        EXPECT_FLOAT_EQ(Vector3Helper::InverseLerp(a, b, c.value), c.expected) << c.name;
    EXPECT_TRUE(engine::Log::Captured().empty());
}

// Equal ends have a squared length of zero, leaving nothing to divide by, so the answer is 0 with
// one error.
TEST_F(Vector3HelperTest, InverseLerpBetweenEqualEndsLogsAndGivesZero) {
    EXPECT_EQ(Vector3Helper::InverseLerp({1, 2, 3}, {1, 2, 3}, {5, 5, 5}), 0.0f);
    EXPECT_EQ(engine::Log::CountContaining("the two ends are equal", engine::LogLevel::Error), 1u);
}

}  // namespace
