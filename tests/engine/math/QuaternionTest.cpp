/*
 * Checks the rotation conventions of Quaternion and its conversions to and from Euler angles in
 * degrees. Known axis turns fix the handedness and the z, x, y order first; round trips, look
 * rotations, inverses, products and interpolation follow. Most checks compare rotated vectors, or
 * use SameRotation, because q and -q are different numbers for the same rotation.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using testing_support::Near;
using testing_support::SameRotation;

// One table row: the input vector turned by the Euler angles must give the expected vector.
struct KnownRotation {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, EulerAnglesTurnAxesTheEngineWay) {
    // In the last row, roll -90 takes up to right, the pitch about x leaves right alone, and yaw
    // 90 takes right to back.
    const KnownRotation cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // yaw right
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},  // pitch down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},      // roll
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        // Order z, then x, then y: roll takes right to up, pitch up to forward, yaw forward to right.
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
        // The weapons' item rotation lays the blade (up) along the board's depth.
        {{-45, 90, -90}, Vector3::Up(), Vector3::Back()},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << "Euler " << testing::PrintToString(c.euler);
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 angles{30, 50, 70};
    // The rightmost factor acts first, so this product reads z, then x, then y.
    const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::Up()) *
                                Quaternion::AngleAxis(angles.x, Vector3::Right()) *
                                Quaternion::AngleAxis(angles.z, Vector3::Forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), composed));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Inside the principal range the same angles come back, up to whole turns.
    for (float x : {-80.0f, -30.0f, 0.0f, 45.0f, 89.0f}) {
        for (float y : {0.0f, 45.0f, 170.0f, 250.0f, 359.0f}) {
            for (float z : {0.0f, 10.0f, 135.0f, 300.0f}) {
                const Vector3 back = Quaternion::Euler(x, y, z).EulerAngles();
                // The angles come back in the range from 0 to 360, so -80 returns as 280;
                // DeltaAngle treats the two as equal.
                EXPECT_NEAR(engine::Mathf::DeltaAngle(back.x, x), 0.0f, 2e-3f) << x << ", " << y << ", " << z;
                EXPECT_NEAR(engine::Mathf::DeltaAngle(back.y, y), 0.0f, 2e-3f) << x << ", " << y << ", " << z;
                EXPECT_NEAR(engine::Mathf::DeltaAngle(back.z, z), 0.0f, 2e-3f) << x << ", " << y << ", " << z;
            }
        }
    }
}

TEST(QuaternionTest, EulerAnglesOfAnyRotationRebuildIt) {
    // Including straight up and down, where the split between y and z is not unique.
    const Vector3 cases[] = {{90, 30, 40}, {-90, 10, 20}, {120, 0, 0}, {200, 300, 10}, {0, 0, 0}, {270, 45, 45}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 angles = q.EulerAngles();
        for (float component : {angles.x, angles.y, angles.z}) {
            EXPECT_GE(component, 0.0f);
            // The upper end is excluded: a tiny negative angle must not be rounded up to 360 when
            // it is wrapped.
            EXPECT_LT(component, 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-5f)) << testing::PrintToString(e);
    }
}

TEST(QuaternionTest, LookRotationFacesTheDirectionWithUpKeptUp) {
    const Quaternion q = Quaternion::LookRotation(Vector3::Right());
    EXPECT_TRUE(Near(q * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(q * Vector3::Up(), Vector3::Up()));
    EXPECT_TRUE(SameRotation(q, Quaternion::Euler(0, 90, 0)));

    // Normalised because a rotated unit vector has length 1 and is compared with it below.
    const Vector3 diagonal = Vector3{1, -1, 2}.Normalized();
    const Quaternion d = Quaternion::LookRotation(diagonal);
    EXPECT_TRUE(Near(d * Vector3::Forward(), diagonal));
    // With no roll, the local right axis stays horizontal even though the view points downwards.
    EXPECT_NEAR((d * Vector3::Right()).y, 0.0f, 1e-5f);  // no roll

    // Up parallel to forward and a zero forward still give a valid rotation.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, InverseUndoesAndProductComposes) {
    const Quaternion q = Quaternion::Euler(20, 130, -40);
    const Vector3 p{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    const Quaternion r = Quaternion::Euler(-60, 5, 15);
    // In a product the right operand is applied first, as with nested calls.
    EXPECT_TRUE(Near((q * r) * p, q * (r * p)));
}

TEST(QuaternionTest, SlerpAndLerpTakeTheShortWayAndClamp) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // The half angles 5 and 175 give a dot product of cos 170, about -0.98. Without flipping one
    // sign the blend would go the long way round, through 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Slerp turns at a constant rate, so a third of 90 is 30; a normalised linear blend would give
    // about 29.3.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 1.0f / 3.0f),
                             Quaternion::Euler(0, 30, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-2f);
}

TEST(QuaternionTest, FromToRotationHandlesOppositeVectors) {
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Up(), Vector3::Right()) * Vector3::Up(), Vector3::Right()));
    // Opposite vectors have a zero cross product and so no natural axis. Any perpendicular axis is
    // valid, so only the landing point is checked. Two different axes are tried because a single
    // fixed fallback axis would be parallel to one of them or fail to be tested.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Forward(), Vector3::Back()));
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(), Vector3::Left()));
}

}  // namespace
