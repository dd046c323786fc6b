#pragma once
// Vector operations the engine's Vector3 does not have.

#include "engine/math/Vector3.h"

namespace Vorn::Helper {

class Vector3Helper {
public:
    Vector3Helper() = delete;

    // Where `value` projects onto the line from a to b: 0 at a, 1 at b, not clamped. Equal ends
    // give 0, with an error line.
    static float InverseLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 value);
};

}  // namespace Vorn::Helper
