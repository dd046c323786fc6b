#pragma once
// The projection maths of a camera, without the component around it.
//   world:    scene coordinates.
//   viewport: (0, 0) bottom-left to (1, 1) top-right of the screen.
//   screen:   pixels, origin bottom-left.
// The camera looks down its local +z. The z of a screen or viewport point is its depth: the
// distance in front of the camera measured along the view direction.

#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {

struct CameraProjection {
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    float fieldOfView = 60.0f;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Vector3 position;
    Quaternion rotation;
    Vector2 screenSize{1920.0f, 1080.0f};  // pixels

    // Width over height; 1 for a screen without height.
    float Aspect() const { return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f; }
    Vector3 Forward() const { return rotation * Vector3::Forward(); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.z};
    }

    // From the near plane into the scene through the point; z of the point is ignored.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

    // The same projection as matrices, in the graphics convention of Matrix4x4 (view space
    // looks down −z), for renderers.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

private:
    // Half the view's width and height at the given depth.
    Vector2 HalfExtentsAtDepth(float depth) const;
};

}  // namespace engine
