/*
 * Checks how CameraProjection converts between world, viewport and screen space, how it builds
 * pixel rays, and that its matrices agree with the direct conversions. Two helpers build a tilted,
 * off-origin portrait camera, and a parameterised fixture runs one set of tests on both its
 * perspective and its orthographic form. The plain tests after that use simple cameras whose
 * expected numbers can be worked out by hand. The third component of a screen or viewport point is
 * depth along the view direction in world units.
 */
#include "engine/math/CameraProjection.h"

#include <gtest/gtest.h>

#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::CameraProjection;
using engine::Quaternion;
using engine::Vector3;
using testing_support::Near;

// Pitch, yaw and position are non-zero, so a conversion that drops the rotation or the offset
// cannot pass.
CameraProjection PerspectiveCamera() {
    CameraProjection camera;
    camera.fieldOfView = 60;
    camera.position = {3, 10, -5};
    camera.rotation = Quaternion::Euler(40, 25, 0);
    camera.screenSize = {1080, 1920};
    return camera;
}

CameraProjection OrthographicCamera() {
    CameraProjection camera = PerspectiveCamera();
    camera.orthographic = true;
    camera.orthographicSize = 8;
    return camera;
}

class CameraProjectionBothKinds : public testing::TestWithParam<bool> {
protected:
    CameraProjection Camera() const { return GetParam() ? OrthographicCamera() : PerspectiveCamera(); }
};

TEST_P(CameraProjectionBothKinds, WorldToScreenToWorldRoundTrips) {
    const CameraProjection camera = Camera();
    const Vector3 worldPoints[] = {{0, 0, 0}, {3, 4, 5}, {-6, 2, 1}, {10, -3, 20}};
    for (const Vector3& world : worldPoints) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world, 1e-3f)) << testing::PrintToString(world);
        const Vector3 viewport = camera.WorldToViewportPoint(world);
        EXPECT_TRUE(Near(camera.ViewportToWorldPoint(viewport), world, 1e-3f));
        // Pixel values can run into the thousands, where a float keeps fewer decimals, so this
        // tolerance is ten times wider than the world one.
        EXPECT_TRUE(Near(camera.ViewportToScreenPoint(viewport), screen, 1e-2f));
    }
}

TEST_P(CameraProjectionBothKinds, CentreRayRunsAlongTheViewDirection) {
    const CameraProjection camera = Camera();
    const engine::Ray ray = camera.ScreenPointToRay({540, 960, 0});
    EXPECT_TRUE(Near(ray.direction, camera.Forward()));
    // The ray starts on the near plane, not at the camera position, and this holds for both kinds.
    EXPECT_TRUE(Near(ray.origin, camera.position + camera.Forward() * camera.nearClipPlane));
}

TEST_P(CameraProjectionBothKinds, ScreenZIsDepthAlongTheViewDirection) {
    const CameraProjection camera = Camera();
    const Vector3 ahead = camera.position + camera.Forward() * 12.0f;
    const Vector3 screen = camera.WorldToScreenPoint(ahead);
    EXPECT_TRUE(Near(screen, {540, 960, 12}, 1e-2f));
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint({540, 960, 12}), ahead, 1e-3f));
}

TEST_P(CameraProjectionBothKinds, PixelRayProjectsBackOntoThatPixel) {
    const CameraProjection camera = Camera();
    const engine::Ray ray = camera.ScreenPointToRay({100, 1700, 0});
    // Only x and y are compared below: a perspective ray through an off-centre pixel is slanted,
    // so 30 units along it is not depth 30.
    const Vector3 far = ray.GetPoint(30.0f);
    const Vector3 screen = camera.WorldToScreenPoint(far);
    EXPECT_NEAR(screen.x, 100.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 1700.0f, 1e-2f);
}

TEST_P(CameraProjectionBothKinds, MatricesAgreeWithDirectProjection) {
    const CameraProjection camera = Camera();
    const Vector3 world{2, 1, 8};
    // MultiplyPoint divides by w, which gives coordinates from -1 to 1; halving and adding 0.5
    // turns them into viewport values from 0 to 1.
    const Vector3 clip = (camera.ProjectionMatrix() * camera.WorldToCameraMatrix()).MultiplyPoint(world);
    const Vector3 viewport = camera.WorldToViewportPoint(world);
    EXPECT_NEAR(clip.x * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y * 0.5f + 0.5f, viewport.y, 1e-4f);
    // Camera space looks down -z, so depth is the negated z of the undivided view-space point.
    EXPECT_NEAR(-camera.WorldToCameraMatrix().MultiplyPoint3x4(world).z, viewport.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraProjectionBothKinds, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Orthographic" : "Perspective";
                         });

TEST(CameraProjectionTest, ScreenOriginIsBottomLeftAndYGoesUp) {
    CameraProjection camera;
    camera.orthographic = true;
    camera.orthographicSize = 5;
    camera.position = {0, 0, -10};
    camera.screenSize = {200, 100};
    // Half height 5, half width 10 at aspect 2.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({-10, -5, 0}), {0, 0, 10}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 5, 0}), {200, 100, 10}));
    // x is 5 / 10 * 0.5 + 0.5 = 0.75, and depth is 3 - (-10) = 13.
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({5, 0, 3}), {0.75f, 0.5f, 13}));
    EXPECT_TRUE(Near(camera.ScreenToViewportPoint({50, 25, 4}), {0.25f, 0.25f, 4}));
}

TEST(CameraProjectionTest, PerspectiveEdgesFollowTheFieldOfView) {
    CameraProjection camera;
    camera.fieldOfView = 90;
    camera.screenSize = {100, 100};
    // At depth 4 a 90-degree view spans ±4 in both directions.
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({1, 1, 4}), {4, 4, 4}));
    EXPECT_TRUE(Near(camera.ViewportToWorldPoint({0, 0.5f, 4}), {-4, 0, 4}));
    // At depth 2 the half extent is 2, so x = 2 lies on the right edge and y = -2 on the bottom
    // one.
    EXPECT_TRUE(Near(camera.WorldToViewportPoint({2, -2, 2}), {1, 0, 2}));
}

TEST(CameraProjectionTest, ZeroSizedScreenDoesNotDivideByZero) {
    CameraProjection camera;
    camera.screenSize = {0, 0};
    EXPECT_EQ(camera.Aspect(), 1.0f);
    const Vector3 viewport = camera.ScreenToViewportPoint({0, 0, 1});
    // The comparison is exact, and a NaN from 0 / 0 equals nothing, so it would fail here.
    EXPECT_EQ(viewport, (Vector3{0, 0, 1}));
}

}  // namespace
