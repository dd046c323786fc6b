/*
 * Turns enable changes, routine starts and destruction into calls on Lifecycle, the routine set
 * and the scene registry.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/detail/Lifecycle.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine {

void Behaviour::SetEnabled(bool enable) {
    if (enabled == enable) return;
    enabled = enable;
    detail::Lifecycle::Sync(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (IsDestroyRequested() || !GetGameObject()->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on '" + Name() + "': the object is inactive or destroyed");
        return {};
    }
    const RoutineHandle handle = routines.Start(std::move(routine), Name());
    // A routine that finished in its first run is not kept, so with no others running the registry
    // need not hear of it.
    if (routines.Count() > 0) detail::SceneRegistry::Get().StartedRoutine(*this);
    return handle;
}

void Behaviour::Update() { ownUpdate = false; }

void Behaviour::LateUpdate() { ownLateUpdate = false; }

void Behaviour::DestroyNow() {
    // Must come first, because the base call frees this object.
    detail::Lifecycle::Teardown(*this);
    Component::DestroyNow();
}

}  // namespace engine
