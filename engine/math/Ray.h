#pragma once
// Half-line from an origin; the direction is kept at unit length.

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
