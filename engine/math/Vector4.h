/*
 * Holds four floats by value with the arithmetic, length, dot product and interpolation for them.
 * All four components are treated alike, so w counts in lengths, products and comparisons as x, y
 * and z do. Conversions from and to Vector3 add or drop w.
 */
#pragma once
// Four-component float vector: shader values and homogeneous coordinates.

#include <cmath>

#include "engine/math/Mathf.h"

#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // The default w of 0 suits directions, which a homogeneous translation leaves alone; a point
    // needs w = 1 passed in.
    explicit constexpr Vector4(Vector3 v, float w = 0.0f) : x(v.x), y(v.y), z(v.z), w(w) {}

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr Vector3 ToVector3() const { return {x, y, z}; }
    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero when the length is at most 0.00001.
    Vector4 Normalized() const {
        const float length = Magnitude();
        // w takes part in the length and is scaled too: (1, 2, 2, 4) has length 5 and becomes
        // (0.2, 0.4, 0.4, 0.8).
        return length > 1e-5f ? Vector4{x / length, y / length, z / length, w / length} : Zero();
    }

    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    // Indices 0 to 2 select x, y and z; every other value selects w.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr bool operator==(const Vector4&) const = default;

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }

inline Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * (Mathf::Clamp01(t)); }

}  // namespace engine
