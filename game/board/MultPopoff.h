#pragma once
// The streak multiplier beside a tile's gold text: it grows and tilts in with a pulse as strong
// as the multiplier's halvings, holds, fades and hides.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Text;
}

class MultPopoff : public engine::Behaviour {
    VORN_CLASS(MultPopoff, engine::Behaviour)

public:
    void Show(float mult, engine::Vector3 worldPos);
    // The halvings that bring `powerOfTwo` to 1 or below: 2 gives 1, 4 gives 2, 6 and 8 give 3.
    static float SimpleSqrt(float powerOfTwo);
    // Growth on top of the curve at strength `scale`: at most 2.
    static float GrowthFactor(float scale);
    // Tilt in degrees on top of the curve at strength `scale`: at most 45.
    static float TiltDegrees(float scale);
    engine::Routine Pulse(float scale);

    engine::Text* popoffText = nullptr;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0);

private:
    engine::RoutineHandle currentRoutine;
};
