/*
 * Tests how RectTransform turns anchors, pivots, offsets and scale into rectangles, world corners
 * and matrices. The fixture builds a chain of canvas, panel, corner and half, where each element
 * is laid out in its parent's rectangle, so one wrong step shows in those below it. Rectangles are
 * written as x, y, width, height with y pointing up. The tests check the resolved layout, then
 * change the screen, scale or position, and compare the placement walk with the direct look-ups.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "engine/device/Screen.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

// Field by field, so a failure names the wrong one, and with a tolerance because the values come
// out of float matrix arithmetic.
void ExpectRect(const Rect& actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Parents are made before children, and the scene before any of them. The numbers here feed the
// expected rectangles in several tests, so changing one means reworking those.
class RectTransformTest : public testing_support::EngineTest {
protected:
    RectTransformTest() {
        AddScene("Main");
        LoadNow("Main");
        canvas = testing_support::MakeCanvas("Canvas");
        // Stretched with margins of 100 left and right, 200 top and bottom.
        panel = GameObject::Create("Panel", canvas)->AddComponent<RectTransform>();
        panel->anchorMin = {0, 0};
        panel->anchorMax = {1, 1};
        panel->SetOffsetMin({100, 200});
        // Measured from the upper-right anchor, so an inset is negative.
        panel->SetOffsetMax({-100, -200});
        // Hung from the panel's upper-right corner by its own upper-right corner.
        corner = GameObject::Create("Corner", panel->GetGameObject())->AddComponent<RectTransform>();
        // With both anchors at one point, sizeDelta is the size itself.
        corner->anchorMin = corner->anchorMax = {1, 1};
        corner->pivot = {1, 1};
        corner->sizeDelta = {200, 100};
        corner->anchoredPosition = {-10, -20};
        // The left half of the corner box, 10 shorter top and bottom, pivot at mid-left.
        half = GameObject::Create("Half", corner->GetGameObject())->AddComponent<RectTransform>();
        half->anchorMin = {0, 0};
        half->anchorMax = {0.5f, 1};
        half->pivot = {0, 0.5f};
        // With the anchors apart, sizeDelta is added to the span between them: 100 + 0 wide and
        // 100 - 20 high.
        half->sizeDelta = {0, -20};
        half->anchoredPosition = {5, 0};
    }

    GameObject* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* corner = nullptr;
    RectTransform* half = nullptr;
};

TEST_F(RectTransformTest, NestedAnchorsAndPivotsResolveThroughTheParentChain) {
    ExpectRect(canvas->GetComponent<RectTransform>()->CanvasRect(), {0, 0, 1080, 1920});
    // 1080 - 2 * 100 wide and 1920 - 2 * 200 high, so its upper-right corner is at (980, 1720).
    ExpectRect(panel->CanvasRect(), {100, 200, 880, 1520});
    // The pivot sits at (980 - 10, 1720 - 20) = (970, 1700), and the 200 by 100 box extends left
    // and down from it.
    ExpectRect(corner->CanvasRect(), {770, 1600, 200, 100});
    // The pivot is 5 right of the corner box's mid-left point (770, 1650), and the box runs 40
    // below and above it. Rect below gives the same box relative to that pivot.
    ExpectRect(half->CanvasRect(), {775, 1610, 100, 80});
    ExpectRect(half->Rect(), {0, -40, 100, 80});
    EXPECT_EQ(panel->OffsetMin(), (engine::Vector2{100, 200}));
    EXPECT_EQ(panel->OffsetMax(), (engine::Vector2{-100, -200}));
}

TEST_F(RectTransformTest, ScreenCanvasScalesFromTheReferenceResolution) {
    engine::Screen::SetResolution(2160, 3840);
    auto* canvasComponent = canvas->GetComponent<engine::Canvas>();
    EXPECT_FLOAT_EQ(canvasComponent->ScaleFactor(), 2.0f);
    // The layout in canvas units is unchanged; the world (screen pixels) doubles.
    ExpectRect(corner->CanvasRect(), {770, 1600, 200, 100});
    const auto corners = corner->GetWorldCorners();
    // Index 0 is the lower-left corner and 2 the upper-right: (770, 1600) and (970, 1700), each
    // doubled.
    EXPECT_NEAR(corners[0].x, 1540, 1e-3f);
    EXPECT_NEAR(corners[0].y, 3200, 1e-3f);
    EXPECT_NEAR(corners[2].x, 1940, 1e-3f);
    EXPECT_NEAR(corners[2].y, 3400, 1e-3f);

    // Wider than the reference: matching half way blends the two ratios.
    engine::Screen::SetResolution(2160, 1920);
    // The ratios are 2 for width and 1 for height. The blend is geometric, 2^0.5 * 1^0.5; a plain
    // average would give 1.5.
    EXPECT_NEAR(canvasComponent->ScaleFactor(), std::sqrt(2.0f), 1e-5f);
    // 0 takes the width ratio alone.
    canvasComponent->matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvasComponent->ScaleFactor(), 2.0f, 1e-5f);
}

TEST_F(RectTransformTest, ScaleAndSetPositionMoveTheElement) {
    corner->GetTransform()->SetLocalScale({2, 2, 1});
    // Scaled about its pivot, the upper-right corner.
    ExpectRect(corner->CanvasRect(), {570, 1500, 400, 200});
    corner->GetTransform()->SetLocalScale({1, 1, 1});

    // Places the pivot, not the lower-left corner, so the box ends up to the left of and below
    // (500, 500).
    corner->SetPosition({500, 500, 0});
    EXPECT_NEAR(corner->Position().x, 500, 1e-3f);
    EXPECT_NEAR(corner->Position().y, 500, 1e-3f);
    ExpectRect(corner->CanvasRect(), {300, 400, 200, 100});
}

// A walk down the tree places each element from its parent's placement: it must land exactly
// where the element's own look-ups put it, whatever kind of element it is.
TEST_F(RectTransformTest, PlacementsAreExactlyTheResolvedRectAndMatrix) {
    // Uneven scale, rotation and depth are mixed in on purpose: with round numbers, two different
    // orders of float operations could still agree.
    engine::Screen::SetResolution(1000, 2100);
    corner->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 12.5f));
    corner->GetTransform()->SetLocalScale({1.5f, 0.75f, 1});
    half->GetTransform()->SetLocalPosition({0, 0, -3});
    // A second root with its own position and scale, as a world-space canvas is placed by its
    // transform and not by the screen.
    GameObject* world = testing_support::MakeCanvas("World");
    world->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    world->GetTransform()->SetPosition({4, 5, 6});
    world->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* worldRect = world->GetComponent<RectTransform>();
    auto* inWorld = testing_support::MakeBox("InWorld", world, 1, 2, 30, 40)->GetComponent<RectTransform>();
    // Under an object without a rect transform: placed by its transform alone.
    auto* loose = GameObject::Create("Loose", GameObject::Create("Plain", world))->AddComponent<RectTransform>();
    loose->GetTransform()->SetLocalPosition({7, 8, 0});
    auto* screenRect = canvas->GetComponent<RectTransform>();

    // Plain EXPECT_EQ here instead of ExpectRect, so there is no tolerance to hide a difference
    // between the two routes.
    for (const RectTransform* rect : {screenRect, panel, corner, half, worldRect, inWorld, loose}) {
        SCOPED_TRACE(rect->Name());
        const RectTransform::Placement placement = rect->Place();
        const Rect box = rect->Rect();
        const engine::Matrix4x4 toWorld = rect->LocalToWorldMatrix();
        EXPECT_EQ(placement.rect, box);
        EXPECT_EQ(placement.localToWorld, toWorld);
        // Lower-left, upper-left, upper-right, lower-right: the order that WorldCorners must keep.
        const std::array<engine::Vector3, 4> corners{toWorld.MultiplyPoint3x4({box.XMin(), box.YMin(), 0}),
                                                     toWorld.MultiplyPoint3x4({box.XMin(), box.YMax(), 0}),
                                                     toWorld.MultiplyPoint3x4({box.XMax(), box.YMax(), 0}),
                                                     toWorld.MultiplyPoint3x4({box.XMax(), box.YMin(), 0})};
        EXPECT_EQ(placement.WorldCorners(), corners);
    }
    // The two canvases have no parent, and loose hangs under an object without a RectTransform, so
    // there is no parent placement to pass for them.
    const std::pair<const RectTransform*, const RectTransform*> childAndParent[] = {
        {panel, screenRect}, {corner, panel}, {half, corner}, {inWorld, worldRect}};
    for (const auto& [child, parent] : childAndParent) {
        SCOPED_TRACE(child->Name());
        // The step a tree walk takes: the child is placed from the parent's finished placement,
        // and must match what the child resolves for itself.
        const RectTransform::Placement placement = child->PlaceIn(parent->Place());
        EXPECT_EQ(placement.rect, child->Rect());
        EXPECT_EQ(placement.localToWorld, child->LocalToWorldMatrix());
    }
}

TEST_F(RectTransformTest, ScreenPointsMapIntoTheElementsOwnSpace) {
    engine::Vector2 local;
    // The result is measured from the element's pivot, at (775, 1650) on screen, so (780, 1650)
    // gives (5, 0). The screen has the reference size here, so pixels and canvas units agree.
    ASSERT_TRUE(half->ScreenPointToLocalPoint({780, 1650}, local));
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
}

}  // namespace
