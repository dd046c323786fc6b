#pragma once
// The one instance of a game manager: the one its start-up stored, else the first found in the
// active scene (inactive objects too), which is then stored. Null when the scene has none; a
// search that found nothing is not made again until the scene's objects change.
//
//   static MergeManager* Instance() { return SceneInstance<MergeManager>::Get(); }

#include <cstdint>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/WeakRef.h"
#include "framework/general/ObjectFinder.h"

template <class T>
class SceneInstance {
public:
    SceneInstance() = delete;

    static T* Get() {
        State& state = Current();
        if (!state.instance && state.missedAt != engine::SceneManager::TreeVersion()) {
            state.instance = ObjectFinder::FindObjectOfType<T>();
            if (!state.instance) state.missedAt = engine::SceneManager::TreeVersion();
        }
        return state.instance.Get();
    }
    static void Store(T* instance) { Current().instance = instance; }

private:
    struct State {
        engine::WeakRef<T> instance;
        std::uint64_t missedAt = std::numeric_limits<std::uint64_t>::max();
    };
    static State& Current() { return engine::Runtime::Current().State<State>(); }
};
