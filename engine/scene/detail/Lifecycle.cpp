/*
 * Compares what each behaviour has been told, kept in awoken, enableDelivered and started, with
 * its present state, and makes the callbacks that are due. Sync handles waking, enabling and
 * disabling, and Teardown ends a behaviour's life. The frame phases use MayTake as a cheap first
 * filter, then a stricter test before the call. Each flag changes before its callback runs, so a
 * callback that throws or leads back here is not delivered twice.
 */
#include "engine/scene/detail/Lifecycle.h"

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/detail/Guard.h"
#include "engine/scene/detail/SceneRegistry.h"

namespace engine::detail {

namespace {

template <class F>
void Guarded(const Behaviour& behaviour, const char* callback, F&& call) {
    Guard(call, [&] { return std::string(callback) + " of '" + behaviour.Name() + "'"; });
}

// Gathers parents before children into plain lists, so Teardown can make its passes without
// walking the tree while callbacks run.
void CollectTree(GameObject& object, std::vector<GameObject*>& objects, std::vector<Behaviour*>& behaviours) {
    objects.push_back(&object);
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* b = object.GetComponentAt(i)->AsBehaviour()) behaviours.push_back(b);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectTree(*object.GetChild(i), objects, behaviours);
}

}  // namespace

bool Lifecycle::IsLive(const Behaviour& b) { return !b.IsDestroyRequested() && b.GetGameObject()->liveInHierarchy; }

void Lifecycle::Disable(Behaviour& b) {
    b.enableDelivered = false;
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

void Lifecycle::Sync(Behaviour& b) {
    GameObject& object = *b.GetGameObject();
    // EndBuild clears this flag and syncs the object again, so nothing is lost by leaving now.
    if (object.awaitingBuild) return;
    bool live = IsLive(b);
    if (live && !b.awoken) {
        b.awoken = true;
        Guarded(b, "Awake", [&] { b.Awake(); });
        // Awake may have deactivated or destroyed its own object, in which case OnEnable must not
        // follow.
        live = IsLive(b);
    }
    if (live && b.enabled && !b.enableDelivered) {
        b.enableDelivered = true;
        // Has to come after enableDelivered is set, since MayTake tests that flag before a
        // candidate is accepted.
        SceneRegistry::Get().BecameEnabled(b);
        Guarded(b, "OnEnable", [&] { b.OnEnable(); });
    } else if ((!live || !b.enabled) && b.enableDelivered) {
        Disable(b);
    }
    // Liveness is read again because the callbacks above may have changed it. Only a behaviour
    // that is no longer live loses its routines; one that is merely disabled on an active object
    // keeps them.
    if (!IsLive(b)) b.routines.StopAll();
}

void Lifecycle::SyncObject(GameObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* behaviour = object.GetComponentAt(i)->AsBehaviour()) Sync(*behaviour);
}

void Lifecycle::SyncTree(GameObject& root) {
    SyncObject(root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) SyncTree(*root.GetChild(i));
}

// Each pass finishes for all the behaviours before the next begins, so no OnDestroy runs while
// another behaviour here still awaits its OnDisable. Nothing is freed; the objects stay with their
// owner.
void Lifecycle::Teardown(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> objects;
    std::vector<Behaviour*> behaviours;
    for (GameObject* root : roots) CollectTree(*root, objects, behaviours);
    for (GameObject* object : objects) {
        object->destroyRequested = true;
        object->liveInHierarchy = false;
    }
    for (Behaviour* b : behaviours) b->destroyRequested = true;
    for (Behaviour* b : behaviours) {
        if (b->enableDelivered) Disable(*b);
        b->routines.StopAll();
    }
    for (Behaviour* b : behaviours)
        if (b->awoken) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
}

void Lifecycle::Teardown(Behaviour& b) {
    b.destroyRequested = true;
    if (b.enableDelivered) Disable(b);
    b.routines.StopAll();
    if (b.awoken) Guarded(b, "OnDestroy", [&] { b.OnDestroy(); });
}

// Leaves out IsLive, so a candidate can still be turned away by WantsStart, IsRunning or
// TickRoutines.
bool Lifecycle::MayTake(FramePhase phase, const Behaviour& b) {
    switch (phase) {
        case FramePhase::Start:
            return b.enableDelivered && !b.started;
        case FramePhase::Update:
            return b.enableDelivered && b.ownUpdate;
        case FramePhase::Routines:
            // Does not ask for enableDelivered, because routines go on while their behaviour is
            // disabled.
            return b.routines.Count() > 0;
        case FramePhase::LateUpdate:
            return b.enableDelivered && b.ownLateUpdate;
    }
    return true;
}

bool Lifecycle::MayTakeAny(const Behaviour& b) { return b.enableDelivered || b.routines.Count() > 0; }

bool Lifecycle::WantsStart(const Behaviour& b) { return b.enableDelivered && !b.started && IsLive(b); }

// Requiring started keeps a behaviour enabled after the start phase from updating before its Start
// has run.
bool Lifecycle::IsRunning(const Behaviour& b) { return b.started && b.enableDelivered && IsLive(b); }

void Lifecycle::Start(Behaviour& b) {
    // Set first, so a Start that throws is not tried again every frame.
    b.started = true;
    Guarded(b, "Start", [&] { b.Start(); });
}

void Lifecycle::Update(Behaviour& b) {
    Guarded(b, "Update", [&] { b.Update(); });
}

void Lifecycle::LateUpdate(Behaviour& b) {
    Guarded(b, "LateUpdate", [&] { b.LateUpdate(); });
}

void Lifecycle::TickRoutines(Behaviour& b) {
    if (b.routines.Count() > 0 && b.awoken && IsLive(b)) b.routines.Tick(b.Name());
}

void Lifecycle::Focus(Behaviour& b, bool hasFocus) {
    if (b.enableDelivered && IsLive(b)) Guarded(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(hasFocus); });
}

void Lifecycle::Pause(Behaviour& b, bool paused) {
    if (b.enableDelivered && IsLive(b)) Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
}

void Lifecycle::Quit(Behaviour& b) {
    if (b.enableDelivered && IsLive(b)) Guarded(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); });
}

}  // namespace engine::detail
