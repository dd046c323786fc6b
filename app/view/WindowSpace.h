#pragma once
// The engine counts screen pixels from the bottom-left corner, a window from the top-left; both
// cover the screen whose size engine::Screen reports.

#include <optional>

#include "engine/math/CameraProjection.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace app {

engine::Vector2 ScreenToWindow(engine::Vector2 screen);
// On a screen of this height.
engine::Vector2 ScreenToWindow(engine::Vector2 screen, float screenHeight);
engine::Vector2 WindowToScreen(engine::Vector2 window);

// A camera's view onto the window, read once (its placement and the screen's size): a frame
// turns many points through it.
class WindowProjection {
public:
    explicit WindowProjection(const engine::Camera& camera);

    // Through the camera onto the window; nothing for a point behind the camera.
    std::optional<engine::Vector2> WorldToWindow(engine::Vector3 world) const;
    // The same, with the point's depth in front of the camera as z.
    std::optional<engine::Vector3> WorldToWindowWithDepth(engine::Vector3 world) const;
    // The direction the camera looks along, in the world.
    engine::Vector3 Forward() const { return projection.Forward(); }
    // The same camera placement, lens and screen, down to the bit.
    bool SameView(const WindowProjection& other) const;

private:
    engine::CameraProjection projection;
    float screenHeight;
};

}  // namespace app
