#include "engine/render/Camera.h"

#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Runtime.h"
#include "engine/device/Screen.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

namespace {

// Every camera of the scenes in search order, inactive objects' too, found again only when the
// tree changes, in the scene module's kept list of behaviours (which has that order): whether
// one is active or enabled is asked at each use, so Main() costs no walk of the scenes while
// they keep their objects. A freed camera changes the tree, so none of these pointers outlives
// its camera.
struct CamerasInSceneOrder {
    std::uint64_t treeVersion = std::numeric_limits<std::uint64_t>::max();
    std::vector<Camera*> cameras;

    const std::vector<Camera*>& Current() {
        if (treeVersion != SceneManager::TreeVersion()) {
            cameras.clear();
            // Told by its exact class, as Camera is final: a dynamic_cast of every behaviour
            // would cost many times more.
            static_assert(std::is_final_v<Camera>);
            for (Behaviour* behaviour : *detail::SceneRegistry::Get().AllBehaviours())
                if (typeid(*behaviour) == typeid(Camera)) cameras.push_back(static_cast<Camera*>(behaviour));
            treeVersion = SceneManager::TreeVersion();
        }
        return cameras;
    }
};

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().State<CamerasInSceneOrder>().Current())
        if (camera->CanBeMain() && camera->GetGameObject()->ActiveInHierarchy()) return camera;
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
