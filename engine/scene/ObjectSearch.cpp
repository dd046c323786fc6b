/*
 * Walks components scene by scene, passing a visitor's false straight up so that one refusal ends
 * the whole search.
 */
#include "engine/scene/ObjectSearch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

bool VisitComponentsInScene(Scene scene, bool includeInactive, const std::function<bool(Component&)>& visit) {
    // The roots come as a copied list, so adding or moving roots during a visit does not disturb
    // the loop.
    for (GameObject* root : scene.GetRootGameObjects())
        if (!root->VisitComponentsInTree(includeInactive, visit)) return false;
    return true;
}

bool VisitComponents(SceneScope scope, bool includeInactive, const std::function<bool(Component&)>& visit) {
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (!VisitComponentsInScene(SceneManager::GetSceneAt(i), includeInactive, visit)) return false;
    // The persistent scene is not in the list that GetSceneAt reads, so it needs its own visit.
    if (scope == SceneScope::LoadedAndPersistent)
        return VisitComponentsInScene(SceneManager::PersistentScene(), includeInactive, visit);
    return true;
}

}  // namespace engine
