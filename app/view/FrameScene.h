#pragma once
// What a frame is painted with: the view through the main camera (engine::Camera::Main) and the
// enabled root canvases of the active objects of the loaded scenes and then the persistent one,
// in the order of engine::FindObjectsOfType.

#include <optional>
#include <vector>

#include "app/view/WindowSpace.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace app {

struct FrameScene {
    std::optional<WindowProjection> mainView;  // none without a main camera
    std::vector<const engine::Canvas*> rootCanvases;
};

FrameScene ReadFrameScene();

}  // namespace app
