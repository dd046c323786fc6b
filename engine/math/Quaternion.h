#pragma once
// Unit quaternion rotation. Euler angles are degrees applied about z, then x, then y, so that
// Euler(0, 90, 0) turns forward (+z) to right (+x).

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible;
    // identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation that turns `from` onto `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles in degrees, each in 0..360; Euler(q.EulerAngles()) gives back q.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;

    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Quaternion Inverse(Quaternion q);
    // Angle in degrees between two orientations.
    static float Angle(Quaternion a, Quaternion b);
    // Both take the shorter way round; t is clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // Exact comparison; q and -q are the same rotation but compare unequal.
    constexpr bool operator==(const Quaternion&) const = default;
};

// a * b rotates by b first, then by a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion rotation, Vector3 point);

}  // namespace engine
