/*
 * Turns a UI rectangle into an axis-aligned box in screen points, and stretches a rectangle over
 * its parent. The box is built from two opposite corners, which pass through the camera only when
 * the root canvas lies in the world.
 */
#include "framework/helper/RectTransformExtensions.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Helper {

using engine::Vector3;

engine::Bounds RectTransformExtensions::GetScreenBounds(const engine::RectTransform& rectTransform,
                                                        const engine::Canvas& containingCanvas, bool flattenZ) {
    const std::array<Vector3, 4> corners = rectTransform.GetWorldCorners();
    Vector3 bottomLeft = corners[0];
    Vector3 topRight = corners[2];
    // Screen canvases of either kind lay out in screen pixels here, so only a world canvas
    // needs its camera.
    const engine::Canvas& root = *containingCanvas.RootCanvas();
    // Mode and camera are read from the root canvas, so a nested canvas follows the one that holds
    // it. Without a camera the box is still returned, but in world units.
    if (!root.IsScreenSpace()) {
        if (const engine::Camera* camera = root.EventCamera()) {
            bottomLeft = camera->WorldToScreenPoint(bottomLeft);
            topRight = camera->WorldToScreenPoint(topRight);
        } else {
            engine::Log::Error("RectTransformExtensions.GetScreenBounds: canvas '" + containingCanvas.Name() +
                               "' has no camera; using its world corners");
        }
    }
    // Corners (100, 50) and (300, 150) give the centre (200, 100) and the size (200, 100, 1).
    // Unless flattened, the centre's z is the mean of the two corners' z.
    Vector3 center = (bottomLeft + topRight) * 0.5f;
    if (flattenZ) center.z = 0.0f;
    const Vector3 size{topRight.x - bottomLeft.x, topRight.y - bottomLeft.y, 1.0f};
    return engine::Bounds(center, size);
}

void RectTransformExtensions::StretchAll(engine::RectTransform& rectTransform) { rectTransform.StretchToParent(); }

}  // namespace Vorn::Helper
