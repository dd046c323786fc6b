/*
 * Holds the Vector3 operations that need a guard before they divide or call acos. Each takes its
 * vectors by value and returns a new result; SignedAngle builds on Angle.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Returning target itself avoids overshoot and rounding drift. The zero test matters for a
    // negative step, which the first test lets through to the division.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqrLength = v.SqrMagnitude();
    // Comparing squares skips the root for short vectors: (6, 8, 0) limited to 5 has 100 > 25 and
    // becomes (3, 4, 0).
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return Zero();
    // Dividing by the squared length means onNormal need not be unit length.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    const float angle = Angle(from, to);
    // Forward to Right about Up has cross product (0, 1, 0), so the result is +90; swapping them
    // gives -90.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace engine
