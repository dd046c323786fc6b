#pragma once
// Brings behaviours' callbacks in line with their enabled and active state, and runs the
// per-frame callbacks, each behind the guard that logs an exception and carries on.

#include <vector>

#include "engine/scene/detail/FramePhase.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace engine::detail {

struct Lifecycle {
    // Awake / OnEnable / OnDisable as the behaviour's state now asks.
    static void Sync(Behaviour& behaviour);
    static void SyncObject(GameObject& object);
    static void SyncTree(GameObject& root);

    // OnDisable of every behaviour under the roots, then OnDestroy of every one that woke.
    // Marks them all destroyed first so nothing re-enables them meanwhile.
    static void Teardown(const std::vector<GameObject*>& roots);
    static void Teardown(Behaviour& behaviour);

    // Whether the phase may call it at all: start and update after its OnEnable (update and
    // late update only while it may have its own), routines while it holds some. Each phase's
    // test below implies it.
    static bool MayTake(FramePhase phase, const Behaviour& behaviour);
    // Whether any phase may: OnEnable delivered or routines held.
    static bool MayTakeAny(const Behaviour& behaviour);
    static bool WantsStart(const Behaviour& behaviour);
    static bool IsRunning(const Behaviour& behaviour);
    static void Start(Behaviour& behaviour);
    static void Update(Behaviour& behaviour);
    static void LateUpdate(Behaviour& behaviour);
    static void TickRoutines(Behaviour& behaviour);
    static void Focus(Behaviour& behaviour, bool hasFocus);
    static void Pause(Behaviour& behaviour, bool paused);
    static void Quit(Behaviour& behaviour);

private:
    // Active in the hierarchy and not being destroyed.
    static bool IsLive(const Behaviour& behaviour);
    static void Disable(Behaviour& behaviour);
};

}  // namespace engine::detail
