/*
 * Tests the rectangle and scroll view helpers on a small canvas built afresh for each test. The
 * first group checks how a rectangle's corners become screen bounds in each canvas render mode,
 * and that stretching fills the parent. The second group derives a fixture with a scroll view over
 * a column of rows and checks the snap position, the snap itself and its normalised form against
 * each other. Positions are chosen so that the expected numbers can be worked out from the layout.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/helper/RectTransformExtensions.h"
#include "framework/helper/ScrollRectExtensions.h"
#include "support/EngineTest.h"
#include "support/engine/math/MathTestSupport.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using testing_support::ExpectNear;
using Vorn::Helper::RectTransformExtensions;
using Vorn::Helper::ScrollRectExtensions;

// Each coordinate is compared within this.
constexpr float kTolerance = 1e-3f;

// Loads a scene and then makes the canvas in it, so each test starts with an empty canvas and adds
// its own rectangles. The canvas pointers do not own what they point to.
class UiExtensionsTest : public testing_support::EngineTest {
protected:
    UiExtensionsTest() {
        AddScene("Main");
        LoadNow("Main");
        canvasObject = testing_support::MakeCanvas("Canvas");
        canvas = canvasObject->GetComponent<engine::Canvas>();
    }

    RectTransform* Box(GameObject* parent, float x, float y, float width, float height) {
        return testing_support::MakeBox("Box", parent, x, y, width, height, false)->GetComponent<RectTransform>();
    }
    // A centred rectangle: anchors and pivot at the middle.
    RectTransform* Centred(const std::string& name, GameObject* parent, Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                           Vector2 position = {}) {
        auto* rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->sizeDelta = size;
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        return rect;
    }

    GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// ---- Screen bounds

TEST_F(UiExtensionsTest, ScreenBoundsOfAScreenCanvasAreItsPixelCornersWithDepthOne) {
    // The box spans x from 100 to 400 and y from 200 to 600, which gives the centre (250, 400).
    RectTransform* box = Box(canvasObject, 100, 200, 300, 400);
    box->GetTransform()->SetLocalPosition({0, 0, 5});
    GameObject::Create("Camera")->AddComponent<engine::Camera>()->isMainCamera = true;

    // Both screen modes must give the same pixel corners even though a main camera exists. The
    // flag decides only the depth of the centre: false keeps the 5, true sets it to 0. The bounds'
    // own depth is 1 either way.
    for (auto mode : {engine::RenderMode::ScreenSpaceOverlay, engine::RenderMode::ScreenSpaceCamera}) {
        canvas->renderMode = mode;
        const engine::Bounds kept = RectTransformExtensions::GetScreenBounds(*box, *canvas, false);
        ExpectNear(kept.center, {250, 400, 5}, kTolerance);
        ExpectNear(kept.Size(), {300, 400, 1}, kTolerance);
        ExpectNear(RectTransformExtensions::GetScreenBounds(*box, *canvas, true).center, {250, 400, 0}, kTolerance);
    }
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UiExtensionsTest, ScreenBoundsOfAWorldCanvasGoThroughItsCamera) {
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvasObject->GetTransform()->SetPosition({0, 0, 10});
    canvasObject->GetComponent<RectTransform>()->sizeDelta = {4, 4};
    // A 2 x 2 panel in the middle of a canvas at z = 10 has its world corners at (-1, -1, 10) and
    // (1, 1, 10), the two points projected below.
    RectTransform* box = Centred("Panel", canvasObject, {2, 2});

    const engine::Bounds bounds = RectTransformExtensions::GetScreenBounds(*box, *canvas, false);
    const Vector3 lowerLeft = camera->WorldToScreenPoint({-1, -1, 10});
    const Vector3 upperRight = camera->WorldToScreenPoint({1, 1, 10});
    // The panel lies straight ahead of the camera, so its centre falls in the middle of the
    // screen, at (540, 960).
    ExpectNear(bounds.center, {540, 960, lowerLeft.z}, kTolerance);
    ExpectNear(bounds.Size(), {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y, 1}, kTolerance);
    EXPECT_GT(bounds.Size().x, 2.0f);  // pixels, not world units
}

TEST_F(UiExtensionsTest, ScreenBoundsOfAWorldCanvasWithoutACameraLogAndKeepWorldCorners) {
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvasObject->GetComponent<RectTransform>()->sizeDelta = {4, 4};
    RectTransform* box = Centred("Panel", canvasObject, {2, 2});
    // No camera is created here, so there is nothing to project with: an error is logged and the
    // corners stay in world units, a 2 x 2 square about the origin.
    const engine::Bounds bounds = RectTransformExtensions::GetScreenBounds(*box, *canvas, true);
    ExpectNear(bounds.center, {0, 0, 0}, kTolerance);
    ExpectNear(bounds.Size(), {2, 2, 1}, kTolerance);
    EXPECT_TRUE(LogContains("has no camera"));
}

TEST_F(UiExtensionsTest, StretchAllFillsTheParent) {
    RectTransform* parent = Box(canvasObject, 10, 10, 300, 200);
    RectTransform* child = Box(parent->GetGameObject(), 5, 7, 20, 30);
    // An off-centre pivot shows that the result does not depend on it: anchors at the parent's
    // corners with zero offsets leave the child's rectangle equal to the parent's.
    child->pivot = {0.2f, 0.9f};
    RectTransformExtensions::StretchAll(*child);
    EXPECT_EQ(child->anchorMin, Vector2(0, 0));
    EXPECT_EQ(child->anchorMax, Vector2(1, 1));
    EXPECT_EQ(child->OffsetMin(), Vector2::Zero());
    EXPECT_EQ(child->OffsetMax(), Vector2::Zero());
    EXPECT_EQ(child->CanvasRect(), parent->CanvasRect());
}

// ---- Scroll views

// A 100 x 100 viewport centred in its scroll view, over a column of five 100 x 100 rows.
class ScrollExtensionsTest : public UiExtensionsTest {
protected:
    // Builds frame, viewport, content and rows from the outside in, since each is created as a
    // child of the one before. The content spans 500 units upward from the viewport's lower edge
    // at -50, so the view starts scrolled to the bottom.
    ScrollExtensionsTest() {
        RectTransform* frame = Box(canvasObject, 0, 0, 100, 100);
        frame->pivot = {0.5f, 0.5f};
        scroll = frame->GetGameObject()->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->viewport = Centred("Viewport", frame->GetGameObject(), {100, 100});
        // Pivot at the bottom: the content's lower edge starts on the viewport's.
        scroll->content = Centred("Content", scroll->viewport->GetGameObject(), {100, 500}, {0.5f, 0}, {0, -50});
        for (int i = 0; i < 5; ++i) {
            RectTransform* row = Centred("Row" + std::to_string(i), scroll->content->GetGameObject(), {100, 100});
            // Anchoring a row to the content's bottom edge, where the content's pivot also lies,
            // makes its local y its height above that edge: row 0 is at 50 and row 2 at 250.
            row->anchorMin = row->anchorMax = {0.5f, 0};
            row->anchoredPosition = {0, 50.0f + 100.0f * static_cast<float>(i)};
            rows.push_back(row);
        }
    }
    engine::ScrollRect* scroll = nullptr;
    std::vector<RectTransform*> rows;
};

TEST_F(ScrollExtensionsTest, SnapPositionIsMinusTheViewportAndChildLocalPositions) {
    // Row 2 has local position (0, 250). With the viewport at (10, 20) the sum is (10, 270), and
    // its negation is (-10, -270).
    const std::vector<std::pair<Vector2, Vector2>> cases = {
        {{0, 0}, {0, -250}}, {{10, 20}, {-10, -270}}, {{-5, 0}, {5, -250}}};
    for (const auto& [viewportOffset, snap] : cases) {
        scroll->viewport->anchoredPosition = viewportOffset;
        EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionForChild(*scroll, *rows[2]), snap);
    }
}

TEST_F(ScrollExtensionsTest, SnappingBringsTheChildOntoTheViewportAndKeepsContentDepth) {
    // Snapping may change only x and y, so a depth of 7 is set first and must still be there
    // afterwards.
    scroll->content->GetTransform()->SetLocalPosition({0, 0, 7});
    ScrollRectExtensions::SnapToChildPosition(*scroll, *rows[2]);
    EXPECT_EQ(scroll->content->anchoredPosition, Vector2(0, -250));
    EXPECT_FLOAT_EQ(scroll->content->GetTransform()->LocalPosition().z, 7.0f);
    // With the content at -250 and the row 250 above the content's pivot, the two cancel and the
    // row's centre lands on the viewport's.
    const Vector3 row = rows[2]->Position();
    const Vector3 viewport = scroll->viewport->Position();
    EXPECT_FLOAT_EQ(row.x, viewport.x);
    EXPECT_FLOAT_EQ(row.y, viewport.y);
}

TEST_F(ScrollExtensionsTest, NormalisedSnapPositionLeavesTheContentWhereItWas) {
    const Vector2 normalized = ScrollRectExtensions::GetSnapToPositionForChildNormalized(*scroll, *rows[2]);
    // The content can travel 500 - 100 = 400 units. Snapped, its lower edge is at -250, which is
    // 200 below the viewport's lower edge at -50, and 200 / 400 is 0.5.
    EXPECT_FLOAT_EQ(normalized.y, 0.5f);
    // Asking for the normalised value must not scroll the view: the content is still at its
    // starting place and the scroll position still reads 0.
    EXPECT_EQ(scroll->content->anchoredPosition, Vector2(0, -50));
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);

    // A real snap must end at the position that was predicted.
    ScrollRectExtensions::SnapToChildPosition(*scroll, *rows[2]);
    EXPECT_EQ(scroll->NormalizedPosition(), normalized);
}

TEST_F(ScrollExtensionsTest, AScrollViewWithoutContentIsLoggedAndLeftAlone) {
    RectTransform* row = rows[2];
    scroll->content = nullptr;
    EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionForChild(*scroll, *row), Vector2::Zero());
    ScrollRectExtensions::SnapToChildPosition(*scroll, *row);
    EXPECT_EQ(ScrollRectExtensions::GetSnapToPositionForChildNormalized(*scroll, *row), Vector2::Zero());
    // Each of the three calls logs one error, and the two that return a value give zero.
    EXPECT_EQ(ErrorCount(), 3u);
}

}  // namespace
