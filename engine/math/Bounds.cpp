/*
 * Answers point, box and ray queries by comparing axis by axis against the corners derived from
 * centre and half-size. Comparisons include the faces, so boxes that merely touch intersect. No
 * query changes the box.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

bool Bounds::Contains(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    for (int axis = 0; axis < 3; ++axis) {
        if (point[axis] < min[axis] || point[axis] > max[axis]) return false;
    }
    return true;
}

bool Bounds::Intersects(const Bounds& other) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (Min()[axis] > other.Max()[axis] || Max()[axis] < other.Min()[axis]) return false;
    }
    return true;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 min = Min();
    const Vector3 max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    // Slab test: the ray is inside the box where it is inside all three pairs of faces.
    const Vector3 min = Min();
    const Vector3 max = Max();
    // Starting at 0 rejects boxes behind the origin: a slab spanning -5 to -3 leaves exit at -3,
    // below entry.
    float entry = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis];
        const float direction = ray.direction[axis];
        // A ray parallel to this pair of faces never crosses them, so only its origin decides, and
        // the division by zero is avoided.
        if (direction == 0.0f) {
            if (origin < min[axis] || origin > max[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float near = (min[axis] - origin) / direction;
        float far = (max[axis] - origin) / direction;
        // A negative direction meets the max face first: slab 2 to 4, origin 5, direction -1 gives
        // 3 and 1, swapped to 1 and 3.
        if (near > far) std::swap(near, far);
        entry = std::fmax(entry, near);
        exit = std::fmin(exit, far);
        if (entry > exit) {
            distance = 0.0f;
            return false;
        }
    }
    distance = entry;
    return true;
}

}  // namespace engine
