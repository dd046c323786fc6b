/*
 * Marks objects for destruction and later frees them from a queue in the scene registry.
 */
#include "engine/scene/Object.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

void Destroy(Object* object) {
    if (!object || object->destroyRequested) return;
    if (auto* transform = dynamic_cast<Transform*>(object)) {
        Log::Error("The transform of '" + transform->Name() +
                   "' cannot be destroyed on its own; destroy its game object instead");
        return;
    }
    object->destroyRequested = true;
    // Carries the loss of liveInHierarchy down to the children, whose own destroyRequested stays
    // false.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) gameObject->RefreshHierarchyFlags();
    detail::SceneRegistry::Get().destroyQueue.emplace_back(object);
}

void FlushDestroyedObjects() {
    auto& queue = detail::SceneRegistry::Get().destroyQueue;
    while (!queue.empty()) {
        // The queue is emptied first, as OnDestroy may add to it during the loop. If a parent and
        // then its child were queued, freeing the parent makes the child's entry read null.
        auto batch = std::exchange(queue, {});
        for (auto& entry : batch)
            if (Object* object = entry.Get()) object->DestroyNow();
    }
}

}  // namespace engine
