#pragma once
// Base of the drawn UI elements. Only graphics are hit by UI raycasts, and only while
// raycastTarget is set; the event then goes to the nearest handler at or above the graphic.

#include "engine/math/Color.h"
#include "engine/routine/RoutineSet.h"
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

    // Moves the alpha to `alpha` over `duration` seconds (real or scaled); a new fade replaces
    // the running one, and a graphic that cannot run one (inactive) takes the alpha at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

private:
    Routine FadeAlpha(float target, float duration, bool ignoreTimeScale);

    RoutineHandle fade;
};

}  // namespace engine
