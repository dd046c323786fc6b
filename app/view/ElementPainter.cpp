#include "app/view/ElementPainter.h"

#include <algorithm>

#include "app/view/WindowSpace.h"
#include "engine/render/Camera.h"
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

constexpr Color DisabledTint{0.78f, 0.78f, 0.78f, 0.5f};
constexpr Color MarkColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr Color TrackColour{0.15f, 0.15f, 0.15f, 0.6f};
constexpr Color FrameColour{1.0f, 1.0f, 1.0f, 0.6f};
constexpr Color FocusColour{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float InputFieldTextSize = 14.0f;

Vector2 Along(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }

// Greyed when it shows the state of a control on its object that cannot be used now.
bool ShowsDisabledControl(const engine::GameObject& object, const engine::Graphic& graphic) {
    for (const engine::Selectable* control : object.GetComponents<engine::Selectable>())
        if (control->targetGraphic == &graphic && !control->IsInteractable()) return true;
    return false;
}

Color ControlTint(const engine::Selectable& control, Color tint) {
    return control.IsInteractable() ? tint : tint * DisabledTint;
}

// Canvas units of a rect transform to window pixels, from the height of its painted shape.
float PixelsPerUnit(const engine::RectTransform& rect, const Corners& corners) {
    const float height = rect.Rect().height;
    if (height <= 0.0f) return 1.0f;
    return Vector2::Distance(corners[0], corners[1]) / height;
}

}  // namespace

Corners FilledPart(const Corners& whole, engine::SliderDirection direction, float fraction) {
    const float t = std::clamp(fraction, 0.0f, 1.0f);
    const auto [ll, ul, ur, lr] = whole;
    switch (direction) {
        case engine::SliderDirection::LeftToRight: return {ll, ul, Along(ul, ur, t), Along(ll, lr, t)};
        case engine::SliderDirection::RightToLeft: return {Along(lr, ll, t), Along(ur, ul, t), ur, lr};
        case engine::SliderDirection::BottomToTop: return {ll, Along(ll, ul, t), Along(lr, ur, t), lr};
        case engine::SliderDirection::TopToBottom: return {Along(ul, ll, t), ul, ur, Along(ur, lr, t)};
    }
    return whole;
}

std::optional<Corners> ElementPainter::WindowCorners(const engine::RectTransform& rect) const {
    const auto world = rect.GetWorldCorners();
    Corners corners;
    const engine::Camera* camera = canvas.IsScreenSpace() ? nullptr : canvas.EventCamera();
    if (!canvas.IsScreenSpace() && !camera) return std::nullopt;
    for (std::size_t i = 0; i < world.size(); ++i) {
        if (!camera) {
            corners[i] = ScreenToWindow(world[i].ToVector2());
            continue;
        }
        const std::optional<Vector2> projected = WorldToWindow(*camera, world[i]);
        if (!projected) return std::nullopt;
        corners[i] = *projected;
    }
    return corners;
}

void ElementPainter::Paint(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const std::optional<Corners> corners = WindowCorners(*rect);
    if (!corners) return;
    const Color faded{1, 1, 1, engine::CanvasGroup::EffectiveAlpha(&object)};

    bool drawn = false;
    for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
        if (!graphic->Enabled()) continue;
        drawn = true;
        const Color tint = ShowsDisabledControl(object, *graphic) ? faded * DisabledTint : faded;
        if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) PaintImage(*image, *corners, tint);
        if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) PaintText(*text, *rect, *corners, tint);
    }
    for (const engine::Selectable* control : object.GetComponents<engine::Selectable>()) {
        if (!control->Enabled()) continue;
        if (const auto* toggle = dynamic_cast<const engine::Toggle*>(control)) PaintToggle(*toggle, *corners, faded);
        if (const auto* slider = dynamic_cast<const engine::Slider*>(control)) PaintSlider(*slider, *corners, faded);
        if (const auto* field = dynamic_cast<const engine::InputField*>(control))
            PaintInputField(*field, *rect, *corners, faded);
        // A button with nothing of its own to show still shows where it can be pressed.
        if (dynamic_cast<const engine::Button*>(control) && !drawn)
            list.Add(QuadOutline{*corners, ControlTint(*control, faded) * FrameColour, 1.0f});
    }
}

void ElementPainter::PaintImage(const engine::Image& image, const Corners& corners, Color tint) {
    list.Add(FilledQuad{FilledPart(corners, engine::SliderDirection::LeftToRight, image.FillAmount()),
                        image.color * tint});
}

void ElementPainter::PaintText(const engine::Text& text, const engine::RectTransform& rect, const Corners& corners,
                               Color tint) {
    if (text.text.empty()) return;
    list.Add(TextLabel{BoundingBox(corners), text.text, static_cast<float>(text.fontSize) * PixelsPerUnit(rect, corners),
                       text.color * tint, text.alignment});
}

void ElementPainter::PaintToggle(const engine::Toggle& toggle, const Corners& corners, Color tint) {
    const auto [ll, ul, ur, lr] = corners;
    const float width = Vector2::Distance(ll, lr);
    const float side = width > 0.0f ? std::min(1.0f, Vector2::Distance(ll, ul) / width) : 1.0f;
    const Corners box{ll, ul, Along(ul, ur, side), Along(ll, lr, side)};
    const Color colour = ControlTint(toggle, tint) * MarkColour;
    list.Add(QuadOutline{box, colour, 2.0f});
    if (!toggle.IsOn()) return;
    const Vector2 centre = (box[0] + box[2]) * 0.5f;
    Corners mark;
    for (std::size_t i = 0; i < box.size(); ++i) mark[i] = Along(centre, box[i], 0.6f);
    list.Add(FilledQuad{mark, colour});
}

void ElementPainter::PaintSlider(const engine::Slider& slider, const Corners& corners, Color tint) {
    list.Add(FilledQuad{corners, TrackColour * tint});
    list.Add(FilledQuad{FilledPart(corners, slider.direction, slider.NormalizedValue()),
                        ControlTint(slider, tint) * MarkColour});
}

void ElementPainter::PaintInputField(const engine::InputField& field, const engine::RectTransform& rect,
                                     const Corners& corners, Color tint) {
    const Color frame = field.IsFocused() ? FocusColour : FrameColour;
    list.Add(QuadOutline{corners, ControlTint(field, tint) * frame, field.IsFocused() ? 2.0f : 1.0f});
    if (field.textComponent || field.GetText().empty()) return;
    list.Add(TextLabel{BoundingBox(corners), field.GetText(), InputFieldTextSize * PixelsPerUnit(rect, corners),
                       tint * MarkColour, engine::TextAnchor::MiddleLeft});
}

}  // namespace app
