#pragma once
// Finds the game's single scene objects in the active scene, inactive objects included, root
// by root and depth first below each root.

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

class ObjectFinder {
public:
    ObjectFinder() = delete;

    template <class T>
    static T* FindObjectOfType() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    template <class T>
    static std::vector<T*> FindAllObjectsOfType() {
        std::vector<T*> all;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            std::vector<T*> found = root->GetComponentsInChildren<T>(true);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }
};
