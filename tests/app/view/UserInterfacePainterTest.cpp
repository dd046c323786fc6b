/*
 * Builds small canvases, paints them with PaintUserInterface and reads the resulting draw commands
 * back. Paint returns a fresh list on each call, so a test can change an object and paint again.
 * QuadColours and All pick out commands by kind while keeping the painting order, and distinct
 * colours tell which object a quad came from. The last test but one needs no scene: it checks the
 * geometry of FilledPart directly.
 */
#include "app/view/UserInterfacePainter.h"

#include <gtest/gtest.h>

#include "app/view/ElementPainter.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"
#include "support/app/view/ObjectByObject.h"
#include "support/engine/ui/UiBuilders.h"

namespace {

using app::DrawList;
using app::FilledQuad;
using app::QuadOutline;
using app::TextLabel;
using engine::Color;
using engine::GameObject;
using testing_support::MakeBox;
using testing_support::MakeCanvas;

class UserInterfacePainterTest : public testing_support::EngineTest {
protected:
    UserInterfacePainterTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    static engine::Image* ImageOf(GameObject* object) { return object->GetComponent<engine::Image>(); }

    // The colours of the filled quads, in painting order.
    static std::vector<Color> QuadColours(const DrawList& list) {
        std::vector<Color> colours;
        for (const auto& command : list.commands)
            if (const auto* quad = std::get_if<FilledQuad>(&command)) colours.push_back(quad->colour);
        return colours;
    }

    // Returns copies, so the list passed in may be a temporary such as the result of Paint.
    template <class Shape>
    static std::vector<Shape> All(const DrawList& list) {
        std::vector<Shape> shapes;
        for (const auto& command : list.commands)
            if (const auto* shape = std::get_if<Shape>(&command)) shapes.push_back(*shape);
        return shapes;
    }

    static DrawList Paint() {
        DrawList list;
        app::PaintUserInterface(list);
        return list;
    }
};

constexpr Color A{1, 0, 0, 1};
constexpr Color B{0, 1, 0, 1};
constexpr Color C{0, 0, 1, 1};

TEST_F(UserInterfacePainterTest, BoxLandsInWindowPixelsCountedFromTheTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Box", canvas, 10, 20, 30, 40);

    const auto quads = All<FilledQuad>(Paint());
    ASSERT_EQ(quads.size(), 1u);
    const engine::Rect box = app::BoundingBox(quads[0].corners);
    EXPECT_FLOAT_EQ(box.x, 10);
    EXPECT_FLOAT_EQ(box.width, 30);
    // The box spans 20 to 60 counted from the bottom of a screen 1920 high, so its upper edge lies
    // 1860 from the top.
    EXPECT_FLOAT_EQ(box.y, 1920 - 60);
    EXPECT_FLOAT_EQ(box.height, 40);
}

TEST_F(UserInterfacePainterTest, CanvasesBySortingOrderThenSiblingsLastOnTop) {
    // Made first but sorted higher, so painting in order of creation would give a different result
    // from the one expected.
    GameObject* upper = MakeCanvas("Upper", 5);
    GameObject* lower = MakeCanvas("Lower", 1);
    ImageOf(MakeBox("OnUpper", upper, 0, 0, 10, 10))->color = C;
    GameObject* parent = MakeBox("Parent", lower, 0, 0, 10, 10);
    ImageOf(parent)->color = A;
    ImageOf(MakeBox("Child", parent, 0, 0, 5, 5))->color = B;
    ImageOf(MakeBox("LaterSibling", lower, 0, 0, 10, 10))->color = C * 0.5f;

    EXPECT_EQ(QuadColours(Paint()), (std::vector<Color>{A, B, C * 0.5f, C}));
}

TEST_F(UserInterfacePainterTest, WorldCanvasesGoBelowScreenCanvases) {
    // The sorting orders are set against the expected result: by number alone the world canvas at
    // 10 would cover the overlay at -10.
    GameObject* overlay = MakeCanvas("Overlay", -10);
    ImageOf(MakeBox("OnOverlay", overlay, 0, 0, 10, 10))->color = B;
    GameObject* world = MakeCanvas("World", 10);
    world->GetComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    // The world canvas is seen through the main camera, so the test has to provide one.
    auto* camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->isMainCamera = true;
    camera->GetTransform()->SetPosition({0, 0, -10});
    ImageOf(MakeBox("OnWorld", world, 0, 0, 1, 1))->color = A;

    EXPECT_EQ(QuadColours(Paint()), (std::vector<Color>{A, B}));
}

TEST_F(UserInterfacePainterTest, HiddenThingsAreLeftOut) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeBox("Inactive", canvas, 0, 0, 10, 10)->SetActive(false);
    ImageOf(MakeBox("DisabledImage", canvas, 0, 0, 10, 10))->SetEnabled(false);
    GameObject* nested = MakeBox("Nested", canvas, 0, 0, 10, 10, false);
    // Disabling a nested canvas must also hide the box below it, which is itself active and
    // enabled.
    nested->AddComponent<engine::Canvas>()->SetEnabled(false);
    MakeBox("UnderDisabledCanvas", nested, 0, 0, 10, 10);
    // Has an image but no rectangle to paint it in, unlike the objects from MakeBox.
    GameObject* bare = GameObject::Create("NoRect", canvas);
    bare->AddComponent<engine::Image>();
    ImageOf(MakeBox("Shown", canvas, 0, 0, 10, 10))->color = B;

    EXPECT_EQ(QuadColours(Paint()), (std::vector<Color>{B}));
}

TEST_F(UserInterfacePainterTest, CanvasGroupsFadeEverythingUnderThem) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeBox("Panel", canvas, 0, 0, 100, 100);
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = MakeBox("Inner", panel, 0, 0, 10, 10);
    inner->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    // A group fades its own object as well as those below, and alphas multiply: 0.8 * 0.5 * 0.5
    // gives 0.2 here, while the panel above stays at 0.5.
    ImageOf(inner)->color = {1, 1, 1, 0.8f};

    const auto colours = QuadColours(Paint());
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_FLOAT_EQ(colours[0].a, 0.5f);
    EXPECT_FLOAT_EQ(colours[1].a, 0.2f);
}

// Groups on the canvas's own parents, two on one object, one disabled, one that ignores the ones
// above it, one that stops interaction: the walk keeps them all as it goes down.
TEST_F(UserInterfacePainterTest, CanvasGroupsAtEveryDepthFadeAndGreyAsTheEngineSays) {
    GameObject* holder = GameObject::Create("Holder");
    // Sits above the canvas, on an object that is no canvas itself, so the fade has to be gathered
    // from there before the walk down begins.
    holder->AddComponent<engine::CanvasGroup>()->alpha = 0.9f;
    GameObject* canvas = MakeCanvas("Canvas");
    canvas->SetParent(holder);
    GameObject* panel = MakeBox("Panel", canvas, 0, 0, 100, 100);
    panel->AddComponent<engine::CanvasGroup>()->alpha = 0.7f;
    // A second group on the same object: both alphas count, and this one also makes the controls
    // below unusable.
    auto* locked = panel->AddComponent<engine::CanvasGroup>();
    locked->interactable = false;
    locked->alpha = 0.6f;
    GameObject* inner = MakeBox("Inner", panel, 0, 0, 50, 50);
    // A disabled group has no say, so the walk must pass on what it had from the panel.
    inner->AddComponent<engine::CanvasGroup>()->SetEnabled(false);
    auto* button = MakeBox("Button", inner, 0, 0, 10, 10)->AddComponent<engine::Button>();
    button->targetGraphic = ImageOf(button->GetGameObject());
    GameObject* apart = MakeBox("Apart", panel, 0, 0, 50, 50);
    auto* own = apart->AddComponent<engine::CanvasGroup>();
    // Starts over from its own 0.5, dropping the 0.9, 0.7 and 0.6 gathered above it.
    own->ignoreParentGroups = true;
    own->alpha = 0.5f;
    MakeBox("Toggle", apart, 0, 0, 40, 20, false)->AddComponent<engine::Toggle>();
    // Painted after the whole panel, but not under it. Only the holder's 0.9 applies, which shows
    // that the walk returns to the canvas's state once it leaves the panel.
    MakeBox("Later", canvas, 0, 0, 10, 10);

    const app::FrameScene scene = app::ReadFrameScene();
    ASSERT_EQ(scene.rootCanvases.size(), 1u);
    // Holds the single walk against painting each object on its own, so the two ways must agree on
    // this tree.
    testing_support::ExpectWalkPaintsAsObjectByObject(*scene.rootCanvases[0], scene);
    const auto colours = QuadColours(Paint());
    // The toggle has no image of its own; its outline is not a filled quad, so only its mark is
    // counted.
    ASSERT_EQ(colours.size(), 6u);  // panel, inner, button, apart, the toggle's mark, later
    EXPECT_FLOAT_EQ(colours[0].a, 0.9f * 0.7f * 0.6f);
    EXPECT_LT(colours[2].r, 1.0f);  // the button cannot be used
    EXPECT_FLOAT_EQ(colours[3].a, 0.5f);
    EXPECT_FLOAT_EQ(colours[5].a, 0.9f);
}

TEST_F(UserInterfacePainterTest, ImageFillCoversItsShareFromTheLeft) {
    GameObject* canvas = MakeCanvas("Canvas");
    // A quarter of 200 leaves 50 pixels.
    ImageOf(MakeBox("Bar", canvas, 0, 0, 200, 10))->SetFillAmount(0.25f);

    const auto quads = All<FilledQuad>(Paint());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(app::BoundingBox(quads[0].corners).width, 50);
}

// A cooldown run out leaves nothing, not a shape of no width whose smoothed edge would show.
TEST_F(UserInterfacePainterTest, AnEmptyFillPaintsNothing) {
    GameObject* canvas = MakeCanvas("Canvas");
    ImageOf(MakeBox("Shade", canvas, 0, 0, 200, 10))->SetFillAmount(0);
    EXPECT_TRUE(Paint().commands.empty());
}

// The sprites the game names are drawn as pictures inside the image, in the image's tint; other
// sprites keep the plain square.
TEST_F(UserInterfacePainterTest, NamedSpritesArePicturesInsideTheirImage) {
    GameObject* canvas = MakeCanvas("Canvas");
    engine::Image* image = ImageOf(MakeBox("Icon", canvas, 10, 20, 40, 40));
    image->color = {1, 1, 1, 0.5f};
    const float height = static_cast<float>(engine::Screen::Height());
    // The image's box in window pixels: 20 to 60 from the bottom becomes height - 60 to height -
    // 20 from the top.
    const engine::Rect box = engine::Rect::MinMaxRect(10, height - 60, 50, height - 20);
    const char* sprites[] = {"gem",         "gold",       "boost_income",      "boost_level",          "boost_merge",
                             "boost_speed", "Boxes/Rare", "Runes/HasteSymbol", "Runes/HasteBackground"};
    for (const char* sprite : sprites) {
        SCOPED_TRACE(sprite);
        image->spriteName = sprite;
        const DrawList list = Paint();
        const auto triangles = All<app::FilledTriangle>(list);
        EXPECT_GE(triangles.size(), 2u);
        // Equal counts mean that the picture consists of triangles alone, with no plain square
        // painted along with them.
        EXPECT_EQ(triangles.size(), list.commands.size());
        for (const app::FilledTriangle& triangle : triangles) {
            // The image's tint has alpha 0.5, which must reach every piece of the picture.
            EXPECT_FLOAT_EQ(triangle.colour.a, 0.5f);
            EXPECT_NE(triangle.colour, (Color{1, 1, 1, 0.5f}));  // a colour of its own, not the blank square
            // Corners that lie exactly on the right or lower edge are accepted by name, as a
            // picture may fill its image to the rim.
            for (const engine::Vector2 corner : triangle.corners)
                EXPECT_TRUE(box.Contains(corner) || corner.x == box.XMax() || corner.y == box.YMax()) << corner.x;
        }
    }
    image->spriteName = "Backgrounds/weaponDravo";
    EXPECT_EQ(All<FilledQuad>(Paint()).size(), 1u);
}

TEST_F(UserInterfacePainterTest, GraphicOfAControlThatCannotBeUsedIsGreyed) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* object = MakeBox("Button", canvas, 0, 0, 10, 10);
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = ImageOf(object);
    // Set on the control itself, with no group involved; the grey must show in both the colour and
    // the alpha of its target graphic.
    button->interactable = false;

    const auto colours = QuadColours(Paint());
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_LT(colours[0].r, 1.0f);
    EXPECT_LT(colours[0].a, 1.0f);
}

TEST_F(UserInterfacePainterTest, ButtonWithoutGraphicShowsItsFrame) {
    GameObject* canvas = MakeCanvas("Canvas");
    // The final false makes the box without an image, so the button has no graphic and an outline
    // takes its place.
    MakeBox("Button", canvas, 0, 0, 10, 10, false)->AddComponent<engine::Button>();

    EXPECT_EQ(All<QuadOutline>(Paint()).size(), 1u);
}

TEST_F(UserInterfacePainterTest, ToggleShowsItsMarkOnlyWhileOn) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* toggle = MakeBox("Toggle", canvas, 0, 0, 40, 20, false)->AddComponent<engine::Toggle>();

    // The toggle has not been switched by the test, so this also relies on it starting out on.
    DrawList on = Paint();
    EXPECT_EQ(All<QuadOutline>(on).size(), 1u);
    ASSERT_EQ(All<FilledQuad>(on).size(), 1u);
    // The box is square, at the control's left end.
    EXPECT_FLOAT_EQ(app::BoundingBox(All<QuadOutline>(on)[0].corners).width, 20);

    toggle->SetIsOn(false);
    EXPECT_TRUE(All<FilledQuad>(Paint()).empty());
}

TEST_F(UserInterfacePainterTest, SliderShowsItsValueAlongItsDirection) {
    GameObject* canvas = MakeCanvas("Canvas");
    auto* slider = MakeBox("Slider", canvas, 0, 0, 100, 10, false)->AddComponent<engine::Slider>();
    slider->SetValue(0.3f);

    const auto quads = All<FilledQuad>(Paint());
    ASSERT_EQ(quads.size(), 2u);  // the track, then the value
    EXPECT_FLOAT_EQ(app::BoundingBox(quads[0].corners).width, 100);
    // A value of 0.3 along 100 pixels gives 30; the tolerance allows for float rounding.
    EXPECT_NEAR(app::BoundingBox(quads[1].corners).width, 30, 1e-4);
}

TEST(FilledPartTest, EachDirectionStartsAtItsOwnSide) {
    // A 100 x 10 window box: x 0..100, y 0..10 (top-left origin), corners ll, ul, ur, lr.
    const app::Corners whole = app::BoxCorners({0, 0, 100, 10});
    struct Case {
        engine::SliderDirection direction;
        engine::Rect expected;
    };
    // A quarter of the box for each direction. As y grows downwards, filling from the bottom keeps
    // the strip from 7.5 to 10, and filling from the right keeps 75 to 100.
    const Case cases[] = {
        {engine::SliderDirection::LeftToRight, {0, 0, 25, 10}},
        {engine::SliderDirection::RightToLeft, {75, 0, 25, 10}},
        {engine::SliderDirection::BottomToTop, {0, 7.5f, 100, 2.5f}},
        {engine::SliderDirection::TopToBottom, {0, 0, 100, 2.5f}},
    };
    for (const Case& c : cases) {
        const engine::Rect got = app::BoundingBox(app::FilledPart(whole, c.direction, 0.25f));
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.direction);
    }
    // A share above 1 is held to the whole box instead of reaching past it.
    EXPECT_EQ(app::BoundingBox(app::FilledPart(whole, engine::SliderDirection::LeftToRight, 7.0f)),
              app::BoundingBox(whole));
}

TEST_F(UserInterfacePainterTest, TextSizeFollowsTheCanvasScale) {
    // This resolution gives the canvas a scale of one half, so the size of 40 is painted as 20 and
    // the width of 200 as 100.
    engine::Screen::SetResolution(540, 960);
    GameObject* canvas = MakeCanvas("Canvas");
    auto* text = MakeBox("Label", canvas, 0, 0, 200, 50, false)->AddComponent<engine::Text>();
    text->text = "Gold";
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // A text with nothing in it must add no label, which the count of one below confirms.
    MakeBox("Empty", canvas, 0, 0, 200, 50, false)->AddComponent<engine::Text>();

    const auto labels = All<TextLabel>(Paint());
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "Gold");
    EXPECT_FLOAT_EQ(labels[0].pixelSize, 20);
    EXPECT_FLOAT_EQ(labels[0].box.width, 100);
    EXPECT_EQ(labels[0].alignment, engine::TextAnchor::MiddleCenter);
}

}  // namespace
