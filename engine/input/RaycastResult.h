#pragma once
// What a pointer is over: the topmost UI graphic, else the nearest renderer.

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class RaycastSource { None, UserInterface, Renderer };

struct RaycastResult {
    GameObject* gameObject = nullptr;
    RaycastSource source = RaycastSource::None;
    // Along the camera ray for renderers and world canvases; 0 for screen canvases.
    float distance = 0.0f;
    Vector3 worldPosition;

    bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace engine
