#pragma once
// Component searches up the hierarchy.

#include "engine/scene/GameObject.h"

namespace Vorn::Helper {

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // Without includeInactive: the engine's search on the object, then its ancestors. With it:
    // the first T on an ancestor, active or not; the object itself is not searched.
    template <class T>
    static T* GetComponentInParent(const engine::Component& component, bool includeInactive) {
        if (!includeInactive) return component.GetComponentInParent<T>();
        for (const engine::GameObject* parent = component.GetGameObject()->GetParent(); parent;
             parent = parent->GetParent())
            if (T* found = parent->GetComponent<T>()) return found;
        return nullptr;
    }
};

}  // namespace Vorn::Helper
