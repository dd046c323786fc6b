// Rect, Bounds, Plane and Ray.
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::Bounds;
using engine::Plane;
using engine::Ray;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using testing_support::Near;

// A Rect is given by corner and size: x runs from 10 to 10 + 100 = 110 and y from 20 to 70. The
// minimum edges belong to it and the maximum edges do not, so neighbouring rects never both claim
// a point on a shared edge.
TEST(RectTest, CornersCentreAndHalfOpenContains) {
    const Rect r{10, 20, 100, 50};
    EXPECT_EQ(r.Center(), (Vector2{60, 45}));
    EXPECT_EQ(r.Max(), (Vector2{110, 70}));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 110, 70), r);
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({109.9f, 69.9f}));
    EXPECT_FALSE(r.Contains({110, 40}));
    EXPECT_FALSE(r.Contains({50, 70}));
    EXPECT_FALSE(r.Contains({9.9f, 40}));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r{0, 0, 10, 10};
    EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(r.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // touching edge
    // This one spans y from -6 to -1 and so ends below r.
    EXPECT_FALSE(r.Overlaps({0, -6, 10, 5}));
}

TEST(BoundsTest, ContainsEncapsulateAndClosestPoint) {
    // The arguments are centre and full size, so the half extents are 1, 2 and 3.
    Bounds b({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.Min(), (Vector3{-1, -2, -3}));
    EXPECT_TRUE(b.Contains({1, 2, 3}));  // faces are inside
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // Each axis is clamped on its own: 5 becomes 1, 0.5 stays, -9 becomes -3.
    EXPECT_EQ(b.ClosestPoint({5, 0.5f, -9}), (Vector3{1, 0.5f, -3}));
    EXPECT_EQ(b.ClosestPoint({0.5f, 0.5f, 0.5f}), (Vector3{0.5f, 0.5f, 0.5f}));
    // The nearest face is at x = 1, so the distance is 3 and its square 9.
    EXPECT_FLOAT_EQ(b.SqrDistance({4, 0, 0}), 9.0f);

    b.Encapsulate(Vector3{5, 0, 0});
    EXPECT_EQ(b.Min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(b.Max(), (Vector3{5, 2, 3}));
    b.Encapsulate(Bounds({0, 10, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Max().y, 10.5f);

    Bounds flat({0, 0, 0}, {10, 0, 10});
    // Expand adds to the full size, not to each side, so y now runs from -0.5 to 0.5.
    flat.Expand(Vector3{0, 1, 0});
    EXPECT_EQ(flat.Size(), (Vector3{10, 1, 10}));
    EXPECT_TRUE(flat.Intersects(Bounds({4, 0.4f, 4}, {1, 0.1f, 1})));
    EXPECT_FALSE(flat.Intersects(Bounds({4, 2, 4}, {1, 1, 1})));
}

TEST(BoundsTest, IntersectRayReportsEntryDistance) {
    const Bounds box({0, 0, 10}, {2, 2, 2});
    float distance = -1;
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, 1}), distance));
    EXPECT_FLOAT_EQ(distance, 9.0f);
    EXPECT_TRUE(box.IntersectRay(Ray({0, 0, 10}, {1, 0, 0}), distance));
    EXPECT_EQ(distance, 0.0f);                                   // starts inside
    EXPECT_FALSE(box.IntersectRay(Ray({0, 0, 0}, {0, 0, -1})));  // behind
    EXPECT_FALSE(box.IntersectRay(Ray({0, 5, 0}, {0, 0, 1})));   // parallel, outside the slab
    // The direction is normalised, so the result is a true distance: after 4 units in both x and z
    // the ray meets the box edge at x = -1, z = 9, which is 4 * sqrt(2) along it.
    EXPECT_TRUE(box.IntersectRay(Ray({-5, 0, 5}, {1, 0, 1}), distance));
    EXPECT_NEAR(distance, std::sqrt(2.0f) * 4.0f, 1e-4f);
}

TEST(PlaneTest, RaycastHitBehindAndParallel) {
    const Plane ground({0, 1, 0}, Vector3{0, 2, 0});
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5, 7, 1}), 5.0f);
    EXPECT_EQ(ground.ClosestPointOnPlane({5, 7, 1}), (Vector3{5, 2, 1}));

    float enter = 0;
    // The direction has length 2, yet the hit is reported at 10 and not 5, because a Ray works
    // with the unit direction.
    const Ray down({1, 12, 3}, {0, -2, 0});
    EXPECT_TRUE(ground.Raycast(down, enter));
    EXPECT_FLOAT_EQ(enter, 10.0f);
    EXPECT_TRUE(Near(down.GetPoint(enter), {1, 2, 3}));

    EXPECT_FALSE(ground.Raycast(Ray({0, 12, 0}, {0, 1, 0}), enter));
    EXPECT_FLOAT_EQ(enter, -10.0f);  // the plane lies behind the ray

    // A parallel ray has no crossing; enter is reset to 0, which replaces the -10 left by the call
    // before.
    EXPECT_FALSE(ground.Raycast(Ray({0, 12, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0.0f);
}

}  // namespace
