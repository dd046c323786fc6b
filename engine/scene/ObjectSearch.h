#pragma once
// Finding components by type across scenes. Every walk goes scene by scene, root by root, and
// below each root depth first: an object's components, then its children in sibling order.
// Inactive objects (not active in the hierarchy) are skipped unless asked for.

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class SceneScope {
    LoadedScenes,         // every loaded scene, in load order
    LoadedAndPersistent,  // the loaded scenes, then the persistent scene
};

// Visits the components of one scene; stops when `visit` returns false (and returns false).
bool VisitComponentsInScene(Scene scene, bool includeInactive, const std::function<bool(Component&)>& visit);
bool VisitComponents(SceneScope scope, bool includeInactive, const std::function<bool(Component&)>& visit);

template <class T>
std::vector<T*> FindObjectsInScene(Scene scene, bool includeInactive = false) {
    std::vector<T*> found;
    VisitComponentsInScene(scene, includeInactive, [&](Component& c) {
        if (auto* typed = dynamic_cast<T*>(&c)) found.push_back(typed);
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false, SceneScope scope = SceneScope::LoadedAndPersistent) {
    std::vector<T*> found;
    VisitComponents(scope, includeInactive, [&](Component& c) {
        if (auto* typed = dynamic_cast<T*>(&c)) found.push_back(typed);
        return true;
    });
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false, SceneScope scope = SceneScope::LoadedAndPersistent) {
    T* found = nullptr;
    VisitComponents(scope, includeInactive, [&](Component& c) {
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}

}  // namespace engine
