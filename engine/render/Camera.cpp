#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->CanBeMain()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> enabled;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->Enabled()) enabled.push_back(camera);
    return enabled;
}

int Camera::PixelWidth() const { return Screen::Width(); }

int Camera::PixelHeight() const { return Screen::Height(); }

CameraProjection Camera::Projection() const {
    CameraProjection projection;
    projection.orthographic = orthographic;
    projection.orthographicSize = orthographicSize;
    projection.fieldOfView = fieldOfView;
    projection.nearClipPlane = nearClipPlane;
    projection.farClipPlane = farClipPlane;
    projection.position = GetTransform()->Position();
    projection.rotation = GetTransform()->Rotation();
    projection.screenSize = {static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight())};
    return projection;
}

}  // namespace engine
