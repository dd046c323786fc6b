#pragma once
// The engine counts screen pixels from the bottom-left corner, a window from the top-left; both
// cover the screen whose size engine::Screen reports.

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace app {

engine::Vector2 ScreenToWindow(engine::Vector2 screen);
engine::Vector2 WindowToScreen(engine::Vector2 window);
// Through the camera onto the window; nothing for a point behind the camera.
std::optional<engine::Vector2> WorldToWindow(const engine::Camera& camera, engine::Vector3 world);

}  // namespace app
