#pragma once
// Paints one UI object of a root canvas: its images and texts in component order, then what its
// controls show of their state (a toggle's mark, a slider's value, an input field's frame). A
// graphic that shows a control's state is greyed while the control cannot be used. Objects
// without a rect transform have no place on the canvas and are left out.

#include <optional>

#include "app/view/DrawList.h"
#include "engine/ui/Slider.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace app {

class ElementPainter {
public:
    ElementPainter(DrawList& list, const engine::Canvas& rootCanvas) : list(list), canvas(rootCanvas) {}

    void Paint(const engine::GameObject& object);

private:
    // Nothing when a corner of a world canvas lies behind its camera.
    std::optional<Corners> WindowCorners(const engine::RectTransform& rect) const;
    void PaintImage(const engine::Image& image, const Corners& corners, engine::Color tint);
    void PaintText(const engine::Text& text, const engine::RectTransform& rect, const Corners& corners,
                   engine::Color tint);
    void PaintToggle(const engine::Toggle& toggle, const Corners& corners, engine::Color tint);
    void PaintSlider(const engine::Slider& slider, const Corners& corners, engine::Color tint);
    void PaintInputField(const engine::InputField& field, const engine::RectTransform& rect, const Corners& corners,
                         engine::Color tint);

    DrawList& list;
    const engine::Canvas& canvas;
};

// The part of a shape a fill or a slider covers: `fraction` of it from the side `direction`
// starts at.
Corners FilledPart(const Corners& whole, engine::SliderDirection direction, float fraction);

}  // namespace app
