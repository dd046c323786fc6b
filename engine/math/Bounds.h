#pragma once
// Axis-aligned box given by its centre and half-size (extents).

#include "engine/math/Ray.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    // `size` is the full size; the extents are half of it.
    Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Points on the faces are inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    float SqrDistance(Vector3 point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.Min());
        Encapsulate(other.Max());
    }
    // Adds `amount` to the size on every axis (half of it on each side).
    void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }
    void Expand(Vector3 amount) { extents += amount * 0.5f; }

    // True when the ray meets the box; `distance` is where it enters, 0 when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored = 0.0f;
        return IntersectRay(ray, ignored);
    }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
