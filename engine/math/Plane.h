#pragma once
// Infinite plane: points p with Dot(normal, p) + distance = 0.

#include "engine/math/Ray.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // True when the ray meets the plane ahead of its origin. `enter` is the distance along the
    // ray to the plane: negative when the plane lies behind, 0 when the ray runs parallel.
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace engine
