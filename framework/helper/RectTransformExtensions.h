#pragma once
// Screen boxes and anchoring of UI rectangles.

#include "engine/math/Bounds.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Vorn::Helper {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    // The box between the rectangle's lower-left and upper-right corners in screen points
    // (projected by the canvas's camera for a world canvas). Its depth is 1; its centre's z is
    // 0 when flattenZ.
    static engine::Bounds GetScreenBounds(const engine::RectTransform& rectTransform,
                                          const engine::Canvas& containingCanvas, bool flattenZ);

    // Anchors (0, 0)-(1, 1) and no offsets: the rectangle fills its parent.
    static void StretchAll(engine::RectTransform& rectTransform);
};

}  // namespace Vorn::Helper
