/*
 * Turns one object's components into shapes appended to a shared draw list. The constructor
 * settles how canvas positions reach the window: directly for a screen-space canvas, through a
 * camera for a world one. Paint on an object gathers its components, placement and canvas groups
 * and hands them to the other Paint, which places the four corners once and passes them to the
 * helpers for images, texts and controls. The groups' alpha travels along as a tint that
 * multiplies colours. Since later shapes cover earlier ones, the order of the calls decides what
 * is seen.
 */
#include "app/view/ElementPainter.h"

#include <algorithm>

#include "app/view/CanvasGroupChain.h"
#include "app/view/CanvasMeshPainter.h"
#include "app/view/ComponentKinds.h"
#include "app/view/IconPainter.h"
#include "app/view/WindowSpace.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

namespace {

using engine::Color;
using engine::Vector2;

// Multiplied into a tint, it darkens the colour and halves the alpha: a group alpha of 0.8 becomes
// 0.4.
constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color MarkColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color TrackColour{0.15f, 0.15f, 0.15f, 0.6f};
constexpr Color FrameColour{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Color FocusColour{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float InputFieldTextSize = 14.0f;

Vector2 Along(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }

// Greyed when it shows the state of a control on its object that cannot be used now.
bool ShowsDisabledControl(const ObjectComponents& components, const engine::Graphic& graphic,
                          engine::CanvasGroupsAbove groups) {
    for (const KindedComponent& component : components.All())
        if (const auto* control = component.As<engine::Selectable>();
            control && control->targetGraphic == &graphic && !control->IsInteractable(groups))
            return true;
    return false;
}

// Whether any of its components paints something; a mere layout box leaves its corners unplaced.
bool ShowsAnything(const ObjectComponents& components, bool screenSpace) {
    for (const KindedComponent& component : components.All()) {
        // Paint draws meshes on a screen-space canvas only, so elsewhere a mesh alone is no reason
        // to go on.
        if (screenSpace && component.kinds.Is<engine::MeshFilter>()) return true;
        if (const auto* graphic = component.As<engine::Graphic>(); graphic && graphic->Enabled()) return true;
        if (const auto* control = component.As<engine::Selectable>(); control && control->Enabled()) return true;
    }
    return false;
}

Color ControlTint(bool interactable, Color tint) { return interactable ? tint : tint * DisabledTint; }

// What a world canvas without a camera of its own is seen through.
std::optional<WindowProjection> MainViewFor(const engine::Canvas& canvas) {
    if (canvas.IsScreenSpace() || canvas.worldCamera) return std::nullopt;
    const engine::Camera* main = engine::Camera::Main();
    return main ? std::optional<WindowProjection>(*main) : std::nullopt;
}

// Canvas units of a rect transform to window pixels, from the height of its painted shape.
float PixelsPerUnit(const engine::Rect& rect, const Corners& corners) {
    // The distance from the lower-left to the upper-left corner is the painted height even when
    // the shape is turned: 30 units painted 60 pixels high give 2, so text of size 14 becomes 28
    // pixels. A rect without height would divide by zero and counts as one pixel per unit.
    const float height = rect.height;
    if (height <= 0.0f) return 1.0f;
    return Vector2::Distance(corners[0], corners[1]) / height;
}

}  // namespace

// Keeps the two corners of the starting side and moves the others along the shape's own edges, so
// a turned shape is filled along its turn. With the left edge at x 0, the right at 200 and a
// fraction of 0.25, LeftToRight ends at x 50 and RightToLeft begins at x 150. The corners stay in
// their usual order, and a fraction outside 0 to 1 is clamped.
Corners FilledPart(const Corners& whole, engine::SliderDirection direction, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const auto [ll, ul, ur, lr] = whole;
    switch (direction) {
        case engine::SliderDirection::LeftToRight:
            return {ll, ul, Along(ul, ur, t), Along(ll, lr, t)};
        case engine::SliderDirection::RightToLeft:
            return {Along(lr, ll, t), Along(ur, ul, t), ur, lr};
        case engine::SliderDirection::BottomToTop:
            return {ll, Along(ll, ul, t), Along(lr, ur, t), lr};
        case engine::SliderDirection::TopToBottom:
            return {Along(ul, ll, t), ul, ur, Along(ur, lr, t)};
    }
    return whole;
}

ElementPainter::ElementPainter(DrawList& list, const engine::Canvas& rootCanvas)
    : ElementPainter(list, rootCanvas, MainViewFor(rootCanvas)) {}

// The list is held by reference and must outlive the painter. The screen height is read once here,
// so a painter kept over a change of window size would go on placing shapes by the old height.
ElementPainter::ElementPainter(DrawList& list, const engine::Canvas& rootCanvas,
                               const std::optional<WindowProjection>& mainView)
    : list(list), screenSpace(rootCanvas.IsScreenSpace()), screenHeight(static_cast<float>(engine::Screen::Height())) {
    // The canvas's event camera: its own, else the main camera.
    if (screenSpace) return;
    if (rootCanvas.worldCamera)
        camera.emplace(*rootCanvas.worldCamera);
    else
        camera = mainView;
}

std::optional<Corners> ElementPainter::WindowCorners(const engine::RectTransform::Placement& placement) const {
    // A world canvas with neither its own nor a main camera cannot be placed, so its objects are
    // left out. Past this line the camera is set whenever the canvas is not screen space, which
    // the dereference below relies on.
    if (!screenSpace && !camera) return std::nullopt;
    const auto world = placement.WorldCorners();
    Corners corners;
    for (std::size_t i = 0; i < world.size(); ++i) {
        if (screenSpace) {
            corners[i] = ScreenToWindow(world[i].ToVector2(), screenHeight);
            continue;
        }
        const std::optional<Vector2> projected = camera->WorldToWindow(world[i]);
        if (!projected) return std::nullopt;
        corners[i] = *projected;
    }
    return corners;
}

void ElementPainter::Paint(const engine::GameObject& object) {
    ComponentKinds& kinds = ComponentKinds::Current();
    ObjectComponents components;
    components.Read(object, kinds);
    const auto* rect = components.First<engine::RectTransform>();
    if (!rect) return;
    CanvasGroupChain groups;
    groups.StartAbove(object, kinds);
    groups.Enter(components);
    Paint(components, rect->Place(), groups.Groups());
}

void ElementPainter::Paint(const ObjectComponents& components, const engine::RectTransform::Placement& placement,
                           engine::CanvasGroupsAbove groups) {
    if (!ShowsAnything(components, screenSpace)) return;
    const std::optional<Corners> corners = WindowCorners(placement);
    if (!corners) return;
    // White, so that multiplying by it changes only the alpha.
    const Color faded{1, 1, 1, engine::CanvasGroup::EffectiveAlpha(groups)};

    bool drawn = false;
    for (const KindedComponent& component : components.All()) {
        if (const auto* filter = component.As<engine::MeshFilter>(); filter && screenSpace)
            PaintCanvasMesh(list, *filter, placement, screenHeight, faded.a);
        const auto* graphic = component.As<engine::Graphic>();
        if (!graphic || !graphic->Enabled()) continue;
        // Notes an enabled graphic of any sort, even one that then adds no shape, such as an image
        // with an empty fill. A mesh does not count.
        drawn = true;
        const Color tint = ShowsDisabledControl(components, *graphic, groups) ? faded * DisabledTint : faded;
        if (const auto* image = component.As<engine::Image>()) PaintImage(*image, *corners, tint);
        if (const auto* text = component.As<engine::Text>()) PaintText(*text, placement.rect, *corners, tint);
    }
    // A second pass, so that toggle marks, slider bars and frames lie over all of the object's
    // graphics, whichever component comes first.
    for (const KindedComponent& component : components.All()) {
        const auto* control = component.As<engine::Selectable>();
        if (!control || !control->Enabled()) continue;
        const Color controlTint = ControlTint(control->IsInteractable(groups), faded);
        if (const auto* toggle = component.As<engine::Toggle>()) PaintToggle(*toggle, *corners, controlTint);
        if (const auto* slider = component.As<engine::Slider>()) PaintSlider(*slider, *corners, faded, controlTint);
        if (const auto* field = component.As<engine::InputField>())
            PaintInputField(*field, placement.rect, *corners, faded, controlTint);
        // A button with nothing of its own to show still shows where it can be pressed.
        if (component.kinds.Is<engine::Button>() && !drawn)
            list.Add(QuadOutline{*corners, controlTint * FrameColour, 1.0f});
    }
}

void ElementPainter::PaintImage(const engine::Image& image, const Corners& corners, Color tint) {
    // An empty fill shows nothing; a shape of no width would still leave the window's edge
    // smoothing as a sliver.
    if (image.FillAmount() <= 0.0f) return;
    // An icon is drawn whole; the fill amount cuts only the plain square used when the sprite has
    // no picture.
    if (!image.spriteName.empty() && IconPainter::Paint(list, image.spriteName, corners, image.color * tint)) return;
    list.Add(
        FilledQuad{FilledPart(corners, engine::SliderDirection::LeftToRight, image.FillAmount()), image.color * tint});
}

void ElementPainter::PaintText(const engine::Text& text, const engine::Rect& rect, const Corners& corners, Color tint) {
    if (text.text.empty()) return;
    list.Add(TextLabel{BoundingBox(corners), text.text,
                       static_cast<float>(text.fontSize) * PixelsPerUnit(rect, corners), text.color * tint,
                       text.alignment});
}

void ElementPainter::PaintToggle(const engine::Toggle& toggle, const Corners& corners, Color controlTint) {
    const auto [ll, ul, ur, lr] = corners;
    const float width = Vector2::Distance(ll, lr);
    // The box is as wide as the shape is high: 200 wide and 50 high give a side of 0.25, so 50
    // pixels. The limit of 1 keeps it inside a shape higher than wide, and a shape without width
    // is taken whole instead of dividing by zero.
    const float side = width > 0.0f ? std::min(1.0f, Vector2::Distance(ll, ul) / width) : 1.0f;
    const Corners box{ll, ul, Along(ul, ur, side), Along(ll, lr, side)};
    const Color colour = controlTint * MarkColour;
    list.Add(QuadOutline{box, colour, 2.0f});
    if (!toggle.IsOn()) return;
    const Vector2 centre = (box[0] + box[2]) * 0.5f;
    Corners mark;
    // The mark is the box shrunk to 60 percent about its centre, so it turns with the box.
    for (std::size_t i = 0; i < box.size(); ++i) mark[i] = Along(centre, box[i], 0.6f);
    list.Add(FilledQuad{mark, colour});
}

void ElementPainter::PaintSlider(const engine::Slider& slider, const Corners& corners, Color tint, Color controlTint) {
    list.Add(FilledQuad{corners, TrackColour * tint});
    list.Add(FilledQuad{FilledPart(corners, slider.direction, slider.NormalizedValue()), controlTint * MarkColour});
}

void ElementPainter::PaintInputField(const engine::InputField& field, const engine::Rect& rect, const Corners& corners,
                                     Color tint, Color controlTint) {
    const Color frame = field.IsFocused() ? FocusColour : FrameColour;
    list.Add(QuadOutline{corners, controlTint * frame, field.IsFocused() ? 2.0f : 1.0f});
    // The field writes its text itself only when it has no text component to show it.
    if (field.textComponent || field.GetText().empty()) return;
    list.Add(TextLabel{BoundingBox(corners), field.GetText(), InputFieldTextSize * PixelsPerUnit(rect, corners),
                       tint * MarkColour, engine::TextAnchor::MiddleLeft});
}

}  // namespace app
