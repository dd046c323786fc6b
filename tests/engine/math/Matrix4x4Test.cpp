/*
 * Checks how Matrix4x4 builds, applies, inverts and transposes transforms and projections.
 * Expected values come from separate vector and quaternion arithmetic or from simple frustums, so
 * the matrix code is not compared only with itself. Vectors are columns, multiplied on the right,
 * with translation in the last column.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "support/engine/math/MathTestSupport.h"

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using testing_support::Near;

// Uses non-fatal checks, so one run lists each cell that is off, with its row and column.
void ExpectIdentity(const Matrix4x4& m) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(m(row, column), row == column ? 1.0f : 0.0f, 1e-5f) << row << "," << column;
}

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 position{1, -2, 3};
    const Quaternion rotation = Quaternion::Euler(10, 60, -30);
    const Vector3 scale{2, 0.5f, 3};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 p{0.3f, 4, -1};
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p)));
    // The bottom row of such a transform leaves w at 1, so the divide in MultiplyPoint changes
    // nothing.
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p)));
    // A vector is a direction, so the translation must not show up.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p)));
    // A rotation has determinant 1, which leaves the product of the scales.
    EXPECT_NEAR(trs.Determinant(), 2.0f * 0.5f * 3.0f, 1e-4f);
}

TEST(Matrix4x4Test, InverseOfTransformsAndProjections) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({5, 6, 7}, Quaternion::Euler(33, -120, 75), {0.25f, 4, 1}),
        Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
        Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 100),
    };
    for (const Matrix4x4& m : cases) {
        ExpectIdentity(m * m.Inverse());
        ExpectIdentity(m.Inverse() * m);
    }
}

TEST(Matrix4x4Test, SingularMatrixInvertsToZero) {
    const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    // Flattening y loses information, so no inverse exists; callers get the zero matrix instead of
    // infinities or NaN.
    EXPECT_EQ(flat.Inverse(), Matrix4x4::Zero());
    EXPECT_EQ(flat.Determinant(), 0.0f);
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToClipSpace) {
    // The arguments are field of view, aspect, near and far. At depth d the half height is d and
    // the half width 2d, which only the divide by w can bring to 1 at each depth.
    const Matrix4x4 projection = Matrix4x4::Perspective(90, 2, 1, 10);
    // View space looks down −z: the near and far planes go to −1 and 1.
    EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, -1}), {0, 0, -1}));
    EXPECT_TRUE(Near(projection.MultiplyPoint({0, 0, -10}), {0, 0, 1}));
    // At depth 1 with a 90-degree view the top edge is at y = 1 and the right edge at x = 2.
    EXPECT_TRUE(Near(projection.MultiplyPoint({2, 1, -1}), {1, 1, -1}));
}

TEST(Matrix4x4Test, RowsColumnsAndTranspose) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.GetColumn(3), (engine::Vector4{1, 2, 3, 1}));
    EXPECT_EQ(t.Transpose().GetRow(3), (engine::Vector4{1, 2, 3, 1}));
}

}  // namespace
