#pragma once
// Component searches over one scene, the active scene, the persistent scene (objects kept
// across scene loads) and all loaded scenes. Every walk includes inactive objects and goes
// root by root, depth first below each root.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Vorn::General {

class SceneHelper {
public:
    SceneHelper() = delete;

    static engine::Scene PersistentScene();
    // In the scene manager's order; the persistent scene is not among them.
    static std::vector<engine::Scene> GetLoadedScenes();

    static std::vector<engine::Behaviour*> GetAllBehavioursInScene(engine::Scene scene);
    static std::vector<engine::Behaviour*> GetAllBehavioursInActiveScene();
    static std::vector<engine::Behaviour*> GetAllBehavioursInPersistentScene();

    template <class T>
    static std::vector<T*> GetComponentsInScene(engine::Scene scene) {
        return engine::FindObjectsInScene<T>(scene, true);
    }
    // The active scene's, then, when asked, the persistent scene's.
    template <class T>
    static std::vector<T*> GetComponentsInScene(bool includePersistentScene = false) {
        std::vector<T*> found = GetComponentsInScene<T>(engine::SceneManager::GetActiveScene());
        if (includePersistentScene) {
            std::vector<T*> persistent = GetComponentsInScene<T>(PersistentScene());
            found.insert(found.end(), persistent.begin(), persistent.end());
        }
        return found;
    }
    template <class T>
    static T* GetComponentInScene(engine::Scene scene) {
        std::vector<T*> found = GetComponentsInScene<T>(scene);
        return found.empty() ? nullptr : found.front();
    }
    // The first in the active scene, else, when asked, the first in the persistent scene.
    template <class T>
    static T* GetComponentInScene(bool includePersistentScene = false) {
        if (T* found = GetComponentInScene<T>(engine::SceneManager::GetActiveScene())) return found;
        return includePersistentScene ? GetComponentInScene<T>(PersistentScene()) : nullptr;
    }
    template <class T>
    static std::vector<T*> GetComponentsInAllScenes() {
        return engine::FindObjectsOfType<T>(true, engine::SceneScope::LoadedScenes);
    }
};

}  // namespace Vorn::General
