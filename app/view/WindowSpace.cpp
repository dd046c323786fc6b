#include "app/view/WindowSpace.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"

namespace app {

engine::Vector2 ScreenToWindow(engine::Vector2 screen) {
    return {screen.x, static_cast<float>(engine::Screen::Height()) - screen.y};
}

engine::Vector2 WindowToScreen(engine::Vector2 window) {
    return {window.x, static_cast<float>(engine::Screen::Height()) - window.y};
}

std::optional<engine::Vector2> WorldToWindow(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    if (screen.z < 0.0f) return std::nullopt;
    return ScreenToWindow(screen.ToVector2());
}

}  // namespace app
