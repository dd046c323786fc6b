#include "app/view/FrameScene.h"

#include <cstdint>
#include <limits>

#include "app/view/ComponentKinds.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

struct FoundCanvas {
    const engine::Canvas* canvas = nullptr;
    // A parent has a canvas, so this one is no root (engine::Canvas::IsRootCanvas).
    bool underCanvas = false;
};

// Every canvas of the scenes in search order, inactive objects' too, found again only when the
// tree changes; whether one is active and enabled is asked each frame. A freed canvas changes
// the tree, so none of these pointers outlives its canvas.
class CanvasesInSceneOrder {
public:
    const std::vector<FoundCanvas>& Current() {
        if (treeVersion == engine::SceneManager::TreeVersion()) return found;
        found.clear();
        ComponentKinds& kinds = ComponentKinds::Current();
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) Read(engine::SceneManager::GetSceneAt(i), kinds);
        Read(engine::SceneManager::PersistentScene(), kinds);
        treeVersion = engine::SceneManager::TreeVersion();
        return found;
    }

private:
    void Read(engine::Scene scene, ComponentKinds& kinds) {
        for (const engine::GameObject* root : scene.GetRootGameObjects()) Read(*root, false, kinds);
    }

    void Read(const engine::GameObject& object, bool underCanvas, ComponentKinds& kinds) {
        bool hasCanvas = false;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const engine::Component& component = *object.GetComponentAt(i);
            if (const auto* canvas = KindedComponent{&component, kinds.Of(component)}.As<engine::Canvas>()) {
                hasCanvas = true;
                found.push_back({canvas, underCanvas});
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            Read(*object.GetChild(i), underCanvas || hasCanvas, kinds);
    }

    std::uint64_t treeVersion = std::numeric_limits<std::uint64_t>::max();
    std::vector<FoundCanvas> found;
};

}  // namespace

FrameScene ReadFrameScene() {
    FrameScene scene;
    for (const FoundCanvas& found : engine::Runtime::Current().State<CanvasesInSceneOrder>().Current())
        if (!found.underCanvas && found.canvas->Enabled() && found.canvas->GetGameObject()->ActiveInHierarchy())
            scene.rootCanvases.push_back(found.canvas);
    if (const engine::Camera* camera = engine::Camera::Main()) scene.mainView.emplace(*camera);
    return scene;
}

}  // namespace app
