#pragma once
// 4×4 float matrix acting on column vectors (p' = M · p). Projection matrices follow the usual
// graphics convention: view space looks down −z and clip space z runs from −1 to 1.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[4][4] = {};  // [row][column]

    float& operator()(int row, int column) { return m[row][column]; }
    float operator()(int row, int column) const { return m[row][column]; }

    static Matrix4x4 Identity();
    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Vector4 GetRow(int row) const { return {m[row][0], m[row][1], m[row][2], m[row][3]}; }
    Vector4 GetColumn(int column) const { return {m[0][column], m[1][column], m[2][column], m[3][column]}; }
    Matrix4x4 Transpose() const;
    float Determinant() const;
    // The zero matrix when this one cannot be inverted.
    Matrix4x4 Inverse() const;

    // With the projective divide by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transforms only: rotation, scale and translation, no divide.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Directions: rotation and scale, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    bool operator==(const Matrix4x4&) const = default;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& matrix, Vector4 v);

}  // namespace engine
