#include "app/view/FrameScene.h"

#include "app/view/ComponentKinds.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace app {

namespace {

class SceneReader {
public:
    explicit SceneReader(FrameScene& scene) : scene(scene), kinds(ComponentKinds::Current()) {}

    void Read(engine::Scene from) {
        for (const engine::GameObject* root : from.GetRootGameObjects())
            if (root->ActiveSelf()) Read(*root, false);
    }

    const engine::Camera* MainCamera() const { return mainCamera; }

private:
    // `underCanvas`: a parent has a canvas, so the object's own canvases are not roots
    // (engine::Canvas::IsRootCanvas).
    void Read(const engine::GameObject& object, bool underCanvas) {
        bool hasCanvas = false;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            const engine::Component& component = *object.GetComponentAt(i);
            const KindedComponent kinded{&component, kinds.Of(component)};
            if (const auto* camera = kinded.As<engine::Camera>(); camera && !mainCamera && camera->CanBeMain())
                mainCamera = camera;
            if (const auto* canvas = kinded.As<engine::Canvas>()) {
                hasCanvas = true;
                if (!underCanvas && canvas->Enabled()) scene.rootCanvases.push_back(canvas);
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            if (const engine::GameObject& child = *object.GetChild(i); child.ActiveSelf())
                Read(child, underCanvas || hasCanvas);
    }

    FrameScene& scene;
    ComponentKinds& kinds;
    const engine::Camera* mainCamera = nullptr;
};

}  // namespace

FrameScene ReadFrameScene() {
    FrameScene scene;
    SceneReader reader(scene);
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) reader.Read(engine::SceneManager::GetSceneAt(i));
    reader.Read(engine::SceneManager::PersistentScene());
    if (const engine::Camera* camera = reader.MainCamera()) scene.mainView.emplace(*camera);
    return scene;
}

}  // namespace app
