/*
 * Finds where a ray meets a plane by dividing the origin's negated signed distance by the ray's
 * progress along the normal per unit travelled.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace engine {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float alongNormal = Vector3::Dot(ray.direction, normal);
    const float towardPlane = -GetDistanceToPoint(ray.origin);
    if (Mathf::Approximately(alongNormal, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From 5 above the default plane, looking straight down: -5 / -1 = 5.
    enter = towardPlane / alongNormal;
    return enter > 0.0f;
}

}  // namespace engine
