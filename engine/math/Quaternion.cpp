/*
 * Creates rotations from angles, axes and directions, reads Euler angles back and blends between
 * orientations. AngleAxis is the base for Euler and for the half-turn case of FromToRotation,
 * which LookRotation in turn falls back on when its up vector gives no usable right axis. Results
 * that may drift from unit length end in Normalized, because the vector operator at the bottom
 * assumes a unit quaternion. Degenerate input such as a zero axis or direction gives Identity().
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    // Repeat can return 360 itself: -0.000001 + 360 rounds to 360 in single precision. Mapping
    // that to 0 keeps the upper end out.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// Rotation with the given orthonormal basis as its columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // Each branch takes s as four times one component and divides by it. Choosing by trace and
    // largest diagonal entry keeps s away from zero; a half turn, for example, has trace -1, where
    // the first formula would divide by 0.
    const float trace = right.x + up.y + forward.z;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(up.z - forward.y) / s, (forward.x - right.z) / s, (right.y - up.x) / s, 0.25f * s};
    } else if (right.x > up.y && right.x > forward.z) {
        const float s = std::sqrt(1.0f + right.x - up.y - forward.z) * 2.0f;
        q = {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
    } else if (up.y > forward.z) {
        const float s = std::sqrt(1.0f + up.y - right.x - forward.z) * 2.0f;
        q = {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
    } else {
        const float s = std::sqrt(1.0f + forward.z - right.x - up.y) * 2.0f;
        q = {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
    }
    return q.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts first, so z is applied before x and x before y.
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    const Vector3 right = Vector3::Cross(up, f).Normalized();
    // up is zero or parallel to f, so the roll is undetermined and the shortest turn from +z is
    // used.
    if (right.SqrMagnitude() == 0.0f) return FromToRotation(Vector3::Forward(), f);
    // Up is rebuilt from f and right because the caller's up need not be perpendicular to f, and
    // FromBasis needs an orthonormal basis.
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite vectors: half a turn about any axis perpendicular to them.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        // Crossing with the x axis vanishes when a lies along it; the y axis is then certain to be
        // perpendicular.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // Cross product and 1 + cosine are both proportional to the half-angle form, so normalizing
    // avoids trigonometry. Turning +x onto +y gives (0, 0, 1, 1), then (0, 0, 0.707, 0.707), which
    // is 90 degrees about z.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    // Entries of the rotation matrix R = Ry · Rx · Rz that the angles are read from.
    const float sinX = Mathf::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float angleX = std::asin(sinX);
    // The four entries used below all carry the factor cos(x). Near 90 degrees it vanishes and
    // atan2 would be reading rounding noise.
    if (std::fabs(sinX) < 0.99999f) {
        return {WrapDegrees(angleX * Mathf::Rad2Deg), WrapDegrees(std::atan2(m02, m22) * Mathf::Rad2Deg),
                WrapDegrees(std::atan2(m10, m11) * Mathf::Rad2Deg)};
    }
    // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
    const float m20 = 2.0f * (x * z - w * y);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    return {WrapDegrees(angleX * Mathf::Rad2Deg), WrapDegrees(std::atan2(-m20, m00) * Mathf::Rad2Deg), 0.0f};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < Mathf::Epsilon) return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength < Mathf::Epsilon) return Identity();
    // Dividing the conjugate by the squared length gives the true inverse for quaternions that are
    // not unit length too.
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as the same rotation, and fmin keeps acos within its
    // domain.
    const float d = std::fmin(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Angles under about 0.16 degrees are reported as 0, since acos magnifies rounding error near
    // 1.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    if (d < 0.0f) {
        // Negating b keeps its rotation but moves it to the same side as a, so the blend takes the
        // shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // For nearly equal inputs sinTheta approaches zero, so the plain linear weights stay in use
    // and Normalized restores the length.
    if (d < 0.9995f) {
        const float theta = std::acos(d);
        const float sinTheta = std::sin(theta);
        weightA = std::sin((1.0f - t) * theta) / sinTheta;
        weightB = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                      a.w * weightA + b.w * weightB}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flips b for the shorter way, as in SlerpUnclamped. The straight blend is cheaper, but its
    // turning speed varies with t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t}
        .Normalized();
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(u × v) + 2u × (u × v), with u the vector part.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
