#pragma once
// Base of the drawn UI elements. Only graphics are hit by UI raycasts, and only while
// raycastTarget is set; the event then goes to the nearest handler at or above the graphic.

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
    VORN_CLASS(Graphic, Behaviour)

public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;
};

}  // namespace engine
