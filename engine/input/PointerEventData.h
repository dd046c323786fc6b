#pragma once
// One pointer's state as the event system hands it to handlers. Positions are screen pixels,
// origin bottom-left.

#include "engine/input/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    // Movement since the pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (its down or click handler), and the one being dragged.
    GameObject* pointerPress = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    // Cleared once the pointer has dragged: the release then is no click.
    bool eligibleForClick = false;
};

}  // namespace engine
