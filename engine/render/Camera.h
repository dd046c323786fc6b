#pragma once
// A camera in the scene: its object's world placement and the screen's size drive an
// engine::CameraProjection. The main camera is the first active, enabled camera marked main.

#include <vector>

#include "engine/math/CameraProjection.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera final : public Behaviour {
    VORN_CLASS(Camera, Behaviour)

public:
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The scene's main camera (tagged "MainCamera").
    bool isMainCamera = false;

    static Camera* Main();
    // Marked main and enabled: Main() is the first such camera of the active objects.
    bool CanBeMain() const { return isMainCamera && Enabled(); }
    static std::vector<Camera*> AllCameras();

    // Width and height of the screen, in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const { return Projection().Aspect(); }
    CameraProjection Projection() const;

    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorldPoint(viewport); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return Projection().ViewportToScreenPoint(viewport); }
    Ray ScreenPointToRay(Vector3 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vector3 viewport) const { return Projection().ViewportPointToRay(viewport); }
};

}  // namespace engine
