/*
 * Builds transform and projection matrices, inverts them and applies them to points and
 * directions. The builders fill m[row][column] directly, with translation in the last column, so
 * in a product a * b the right-hand matrix acts first. The three Multiply methods extend a Vector3
 * with w = 1 or w = 0 and go through the matrix-vector operator at the end, which takes one dot
 * product per row.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 result;
    for (int i = 0; i < 4; ++i) result.m[i][i] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 result = Identity();
    result.m[0][3] = offset.x;
    result.m[1][3] = offset.y;
    result.m[2][3] = offset.z;
    return result;
}

// Expects a unit quaternion, as no length is divided out. For 90 degrees about y, q is about (0,
// 0.707, 0, 0.707), so yy = wy = 0.5; that gives m[0][2] = 1 and m[2][2] = 0, and +z turns to +x.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 result = Identity();
    result.m[0][0] = 1.0f - 2.0f * (yy + zz);
    result.m[0][1] = 2.0f * (xy - wz);
    result.m[0][2] = 2.0f * (xz + wy);
    result.m[1][0] = 2.0f * (xy + wz);
    result.m[1][1] = 1.0f - 2.0f * (xx + zz);
    result.m[1][2] = 2.0f * (yz - wx);
    result.m[2][0] = 2.0f * (xz - wy);
    result.m[2][1] = 2.0f * (yz + wx);
    result.m[2][2] = 1.0f - 2.0f * (xx + yy);
    return result;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 result = Identity();
    result.m[0][0] = scale.x;
    result.m[1][1] = scale.y;
    result.m[2][2] = scale.z;
    return result;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling column by column equals Rotate(rotation) * Scale(scale) without a full product.
        // The position goes in afterwards and unscaled, so scale doesn't move the origin of the
        // transform.
        for (int column = 0; column < 3; ++column) result.m[row][column] *= scale[column];
        result.m[row][3] = position[row];
    }
    return result;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar) {
    const float focal = 1.0f / std::tan(fieldOfViewDegrees * Mathf::Deg2Rad * 0.5f);
    // Starts from zeros, not Identity(), because m[3][3] must stay 0: with m[3][2] = -1 the
    // resulting w is -z, the depth in front of the viewer.
    Matrix4x4 result;
    result.m[0][0] = focal / aspect;
    result.m[1][1] = focal;
    // With zNear = 1 and zFar = 3 these two entries are -2 and -3. A point at z = -1 gets 2 - 3 =
    // -1 over w = 1, so -1; one at z = -3 gets 6 - 3 = 3 over w = 3, so 1. Equal zNear and zFar
    // would divide by zero.
    result.m[2][2] = (zFar + zNear) / (zNear - zFar);
    result.m[2][3] = 2.0f * zFar * zNear / (zNear - zFar);
    result.m[3][2] = -1.0f;
    return result;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result = Identity();
    result.m[0][0] = 2.0f / (right - left);
    result.m[1][1] = 2.0f / (top - bottom);
    // Here w stays 1, so depth maps linearly: for zNear = 1 and zFar = 3, z = -1 gives 1 - 2 = -1
    // and z = -3 gives 3 - 2 = 1.
    result.m[2][2] = -2.0f / (zFar - zNear);
    result.m[0][3] = -(right + left) / (right - left);
    result.m[1][3] = -(top + bottom) / (top - bottom);
    result.m[2][3] = -(zFar + zNear) / (zFar - zNear);
    return result;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) result.m[row][column] = m[column][row];
    return result;
}

float Matrix4x4::Determinant() const {
    // Laplace expansion along the first row, with 2×2 minors of the lower two rows shared.
    const float s0 = m[2][0] * m[3][1] - m[2][1] * m[3][0];
    // s0 to s5 cover the column pairs 01, 02, 03, 12, 13 and 23 in that order; the sums below rely
    // on this pairing.
    const float s1 = m[2][0] * m[3][2] - m[2][2] * m[3][0];
    const float s2 = m[2][0] * m[3][3] - m[2][3] * m[3][0];
    const float s3 = m[2][1] * m[3][2] - m[2][2] * m[3][1];
    const float s4 = m[2][1] * m[3][3] - m[2][3] * m[3][1];
    const float s5 = m[2][2] * m[3][3] - m[2][3] * m[3][2];
    return m[0][0] * (m[1][1] * s5 - m[1][2] * s4 + m[1][3] * s3) -
           m[0][1] * (m[1][0] * s5 - m[1][2] * s2 + m[1][3] * s1) +
           m[0][2] * (m[1][0] * s4 - m[1][1] * s2 + m[1][3] * s0) -
           m[0][3] * (m[1][0] * s3 - m[1][1] * s1 + m[1][2] * s0);
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Gauss-Jordan elimination with partial pivoting, in double precision for accuracy.
    double left[4][4];
    double right[4][4] = {};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) left[row][column] = m[row][column];
        // The right half starts as the identity and receives the same row operations as the left,
        // so it holds the inverse once the left has become the identity.
        right[row][row] = 1.0;
    }
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (std::fabs(left[row][column]) > std::fabs(left[pivot][column])) pivot = row;
        // The limit is absolute, not relative to the size of the entries: a uniform scale of 1e-13
        // also yields Zero().
        if (std::fabs(left[pivot][column]) < 1e-12) return Zero();
        std::swap(left[pivot], left[column]);
        std::swap(right[pivot], right[column]);
        const double scale = 1.0 / left[column][column];
        for (int k = 0; k < 4; ++k) {
            left[column][k] *= scale;
            right[column][k] *= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == column) continue;
            // Copied before the loop, since the step k == column overwrites left[row][column] with
            // zero while later steps still need the factor.
            const double factor = left[row][column];
            for (int k = 0; k < 4; ++k) {
                left[row][k] -= factor * left[column][k];
                right[row][k] -= factor * right[column][k];
            }
        }
    }
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) result.m[row][column] = static_cast<float>(right[row][column]);
    return result;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    // For a Perspective matrix h.w is the depth, so the divide makes distant points draw together.
    const Vector4 h = *this * Vector4(point, 1.0f);
    return h.ToVector3() / h.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const { return (*this * Vector4(point, 1.0f)).ToVector3(); }

// w = 0 cancels the last column, which holds the translation.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const { return (*this * Vector4(vector, 0.0f)).ToVector3(); }

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The sums below accumulate into the result, so they depend on its entries starting at zero.
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            for (int k = 0; k < 4; ++k) result.m[row][column] += a.m[row][k] * b.m[k][column];
    return result;
}

Vector4 operator*(const Matrix4x4& matrix, Vector4 v) {
    return {Vector4::Dot(matrix.GetRow(0), v), Vector4::Dot(matrix.GetRow(1), v), Vector4::Dot(matrix.GetRow(2), v),
            Vector4::Dot(matrix.GetRow(3), v)};
}

}  // namespace engine
