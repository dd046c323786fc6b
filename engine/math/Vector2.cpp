/*
 * Provides the Vector2 operations that need a square root or arc cosine: stepping toward a target
 * and measuring an unsigned angle.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // The zero test prevents 0 / 0 when maxDistanceDelta is negative and current is already at the
    // target.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Without the clamp, rounding on parallel vectors could give acos a value above 1 and return
    // NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace engine
