/*
 * Converts points between world, viewport and screen space and builds the matching rays and
 * matrices. Both world conversions share HalfExtentsAtDepth, which keeps them inverse to each
 * other at non-zero view extents.
 */
#include "engine/math/CameraProjection.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Vector2 CameraProjection::HalfExtentsAtDepth(float depth) const {
    // An orthographic view is equally large at every depth; a perspective one grows linearly. A 60
    // degree field of view at depth 10 has a half height of about 5.77, and at 16:9 a half width
    // of about 10.26.
    const float halfHeight = orthographic ? orthographicSize : depth * std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const Vector2 half = HalfExtentsAtDepth(local.z);
    // A perspective point at depth 0 lands at infinity, as the division sends it.
    return {0.5f + 0.5f * local.x / half.x, 0.5f + 0.5f * local.y / half.y, local.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtentsAtDepth(viewport.z);
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    return position + rotation * local;
}

Vector3 CameraProjection::ScreenToViewportPoint(Vector3 screen) const {
    // A screen without width or height divides by 1 instead of 0.
    const float width = screenSize.x > 0.0f ? screenSize.x : 1.0f;
    const float height = screenSize.y > 0.0f ? screenSize.y : 1.0f;
    return {screen.x / width, screen.y / height, screen.z};
}

Ray CameraProjection::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 onNearPlane = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are all parallel; perspective rays fan out from the camera position. The
    // perspective direction is not normalised here.
    const Vector3 direction = orthographic ? Forward() : onNearPlane - position;
    return {onNearPlane, direction};
}

Matrix4x4 CameraProjection::WorldToCameraMatrix() const {
    const Matrix4x4 cameraToWorld = Matrix4x4::TRS(position, rotation, Vector3::One());
    // The camera looks down its local +z but view space looks down -z, so z is flipped after the
    // move into camera space.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 CameraProjection::ProjectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

}  // namespace engine
