/*
 * Holds two floats by value and supplies the arithmetic, length, interpolation and component-wise
 * helpers built on them. Magnitude goes through SqrMagnitude, Normalized and Distance go through
 * Magnitude, and Lerp goes through LerpUnclamped, so a change to a lower function reaches those
 * above it. No state is shared between calls.
 */
#pragma once
// Two-component float vector: screen points, sizes, anchors.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero when the length is at most 0.00001.
    Vector2 Normalized() const {
        const float length = Magnitude();
        // The threshold keeps a zero or tiny length out of the divisor, where it could give
        // infinities or NaN. For (3, 4) the length is 5 and the result is (0.6, 0.8).
        return length > 1e-5f ? Vector2{x / length, y / length} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    float operator[](int i) const { return i == 0 ? x : y; }
    // Index 0 selects x and every other value selects y. The returned reference lets v[1] = 3
    // write y.
    float& operator[](int i) { return i == 0 ? x : y; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // s is a copy, so v /= v.x divides both components by the old x; through a reference, x would
    // already be 1 when y is divided.
    constexpr Vector2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison; use Approximately-style checks for computed values.
    constexpr bool operator==(const Vector2&) const = default;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees; 0 when either vector has no length.
    static float Angle(Vector2 from, Vector2 to);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }

inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
// A t outside 0 to 1 extrapolates: between 0 and 10, t = 1.5 gives 15.
inline Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace engine
