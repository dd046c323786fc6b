/*
 * Converts between screen points, whose y grows upward, and window points, whose y grows downward.
 * WindowProjection captures the camera's projection and the screen height when built, so its
 * results all belong to one view even if the camera moves later.
 */
#include "app/view/WindowSpace.h"

#include "app/view/SameBits.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace app {

engine::Vector2 ScreenToWindow(engine::Vector2 screen) {
    return ScreenToWindow(screen, static_cast<float>(engine::Screen::Height()));
}

engine::Vector2 ScreenToWindow(engine::Vector2 screen, float screenHeight) {
    return {screen.x, screenHeight - screen.y};
}

// The flip is its own inverse: at height 960, y 100 becomes 860 and 860 becomes 100 again.
engine::Vector2 WindowToScreen(engine::Vector2 window) {
    return {window.x, static_cast<float>(engine::Screen::Height()) - window.y};
}

WindowProjection::WindowProjection(const engine::Camera& camera)
    : projection(camera.Projection()), screenHeight(static_cast<float>(engine::Screen::Height())) {}

std::optional<engine::Vector2> WindowProjection::WorldToWindow(engine::Vector3 world) const {
    const engine::Vector3 screen = projection.WorldToScreenPoint(world);
    // A negative z lies behind the camera; a z of exactly 0 still counts as visible.
    if (screen.z < 0.0f) return std::nullopt;
    return ScreenToWindow(screen.ToVector2(), screenHeight);
}

std::optional<engine::Vector3> WindowProjection::WorldToWindowWithDepth(engine::Vector3 world) const {
    const engine::Vector3 screen = projection.WorldToScreenPoint(world);
    if (screen.z < 0.0f) return std::nullopt;
    const engine::Vector2 window = ScreenToWindow(screen.ToVector2(), screenHeight);
    return engine::Vector3(window.x, window.y, screen.z);
}

bool WindowProjection::SameView(const WindowProjection& other) const {
    // A field added to the projection must be compared here too.
    static_assert(sizeof(engine::CameraProjection) == 56);
    const engine::CameraProjection& a = projection;
    const engine::CameraProjection& b = other.projection;
    // Compared field by field because padding bytes in the struct could differ between equal
    // views. A difference missed here would let MeshProjector serve a projection made for another
    // view.
    return a.orthographic == b.orthographic && SameBits(a.orthographicSize, b.orthographicSize) &&
           SameBits(a.fieldOfView, b.fieldOfView) && SameBits(a.nearClipPlane, b.nearClipPlane) &&
           SameBits(a.farClipPlane, b.farClipPlane) && SameBits(a.position, b.position) &&
           SameBits(a.rotation, b.rotation) && SameBits(a.screenSize, b.screenSize) &&
           SameBits(screenHeight, other.screenHeight);
}

}  // namespace app
