#pragma once
// Minimal vector and rotation types for transforms, kept private to the scene module so that
// the engine's maths types can replace them in one place.

#include <cmath>

namespace engine::detail {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
};

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const Quat&) const = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Component-wise a / b; a zero divisor gives zero rather than infinity.
inline Vec3 Unscale(Vec3 a, Vec3 b) {
    auto div = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

inline Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Inverse of a unit rotation.
inline Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }

inline Vec3 Rotate(Quat q, Vec3 v) {
    Quat p{v.x, v.y, v.z, 0};
    Quat r = q * p * Inverse(q);
    return {r.x, r.y, r.z};
}

}  // namespace engine::detail
