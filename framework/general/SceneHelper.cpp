/*
 * Picks a scene and hands it to the templated component search with Behaviour as the type, so the
 * results cover every class derived from it.
 */
#include "framework/general/SceneHelper.h"

namespace Vorn::General {

// The engine names its persistent scene, so no bookmark object is needed to reach it.
engine::Scene SceneHelper::PersistentScene() { return engine::SceneManager::PersistentScene(); }

// Builds a new list on each call, a snapshot that later scene loads and unloads do not update.
std::vector<engine::Scene> SceneHelper::GetLoadedScenes() {
    std::vector<engine::Scene> scenes;
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) scenes.push_back(engine::SceneManager::GetSceneAt(i));
    return scenes;
}

std::vector<engine::Behaviour*> SceneHelper::GetAllBehavioursInScene(engine::Scene scene) {
    return GetComponentsInScene<engine::Behaviour>(scene);
}

std::vector<engine::Behaviour*> SceneHelper::GetAllBehavioursInActiveScene() {
    return GetAllBehavioursInScene(engine::SceneManager::GetActiveScene());
}

std::vector<engine::Behaviour*> SceneHelper::GetAllBehavioursInPersistentScene() {
    return GetAllBehavioursInScene(PersistentScene());
}

}  // namespace Vorn::General
