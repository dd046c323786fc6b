/*
 * Holds three floats by value and supplies the arithmetic, products, interpolation and projection
 * helpers for them. Small operations are defined inside the struct, while those that use the free
 * operators are defined after these are declared, further down. Length-based functions rest on
 * SqrMagnitude, ProjectOnPlane rests on Project, and Lerp rests on LerpUnclamped, so edge cases
 * handled in the lower function carry over to its callers.
 */
#pragma once
// Three-component float vector in the engine's left-handed space: +x right, +y up, +z forward.

#include <cmath>

#include "engine/math/Mathf.h"

#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
    // Explicit, so a screen-space Vector2 does not turn into a Vector3 unnoticed; the caller has
    // to write the conversion and may choose z.
    explicit constexpr Vector3(Vector2 v, float z = 0.0f) : x(v.x), y(v.y), z(z) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr Vector2 ToVector2() const { return {x, y}; }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero when the length is at most 0.00001.
    Vector3 Normalized() const {
        const float length = Magnitude();
        // Lengths at or below the threshold take the Zero branch, so callers get a zero vector
        // instead of a division by nearly nothing. A caller that needs a direction must handle
        // that zero.
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    // Indices 0 and 1 select x and y, and every other value selects z. The reference is writable
    // and lasts only as long as this vector.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    // o is a copy, so adding a vector to itself reads unchanged values throughout.
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // s is taken by value so that v /= v.x uses the old x for all three components.
    constexpr Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Exact comparison; use Approximately-style checks for computed values.
    constexpr bool operator==(const Vector3&) const = default;

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: Right with Up gives (0, 0, 1), which is Forward,
    // and Up with Right gives Back. Parallel inputs give zero. SignedAngle relies on this sign.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Undoes Scale; a zero scale gives zero rather than infinity.
    static Vector3 Unscale(Vector3 a, Vector3 b) {
        // Each component is tested on its own, so one flat axis does not spoil the others: (6, 4,
        // 5) unscaled by (2, 0, 5) gives (3, 0, 1).
        auto div = [](float n, float d) { return d == 0.0f ? 0.0f : n / d; };
        return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
    }
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    // Unsigned angle in degrees; 0 when either vector has no length.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, negative when the turn from → to is counter-clockwise about the axis.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }

inline float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
// Removes the part of v along the normal, which need not be unit length: (2, 3, 0) with Up gives
// (2, 0, 0). When Project returns zero for a tiny normal, v comes back unchanged.
inline Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
inline Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // The normal must be unit length, as its length enters the result squared. For (1, -1, 0)
    // against Up the dot product is -1, so 2 is added to y and the result is (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}
inline Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

}  // namespace engine
