#pragma once
// Paints one UI object of a root canvas: its images, texts and (on a screen-space canvas) meshes
// in component order, then what its controls show of their state (a toggle's mark, a slider's
// value, an input field's frame). A graphic that shows a control's state is greyed while the
// control cannot be used. Objects without a rect transform have no place on the canvas and are
// left out.

#include <optional>

#include "app/view/DrawList.h"
#include "app/view/WindowSpace.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace app {

class ObjectComponents;

class ElementPainter {
public:
    ElementPainter(DrawList& list, const engine::Canvas& rootCanvas);
    // A world canvas without a camera of its own is seen through the main camera's view.
    ElementPainter(DrawList& list, const engine::Canvas& rootCanvas, const std::optional<WindowProjection>& mainView);

    void Paint(const engine::GameObject& object);
    // What a walk down the canvas has read already: the object's components, where its rect
    // transform lies and the canvas groups at and above it.
    void Paint(const ObjectComponents& components, const engine::RectTransform::Placement& placement,
               engine::CanvasGroupsAbove groups);

private:
    // Nothing when a corner of a world canvas lies behind its camera.
    std::optional<Corners> WindowCorners(const engine::RectTransform::Placement& placement) const;
    void PaintImage(const engine::Image& image, const Corners& corners, engine::Color tint);
    void PaintText(const engine::Text& text, const engine::Rect& rect, const Corners& corners, engine::Color tint);
    void PaintToggle(const engine::Toggle& toggle, const Corners& corners, engine::Color controlTint);
    void PaintSlider(const engine::Slider& slider, const Corners& corners, engine::Color tint,
                     engine::Color controlTint);
    void PaintInputField(const engine::InputField& field, const engine::Rect& rect, const Corners& corners,
                         engine::Color tint, engine::Color controlTint);

    DrawList& list;
    bool screenSpace;
    float screenHeight;
    std::optional<WindowProjection> camera;  // world canvases seen through one
};

// The part of a shape a fill or a slider covers: `fraction` of it from the side `direction`
// starts at.
Corners FilledPart(const Corners& whole, engine::SliderDirection direction, float fraction);

}  // namespace app
