#pragma once
// The one instance of a game manager: the one its start-up stored, else the first found in the
// active scene (inactive objects too), which is then stored. Null when the scene has none.
//
//   static MergeManager* Instance() { return SceneInstance<MergeManager>::Get(); }

#include "engine/core/Runtime.h"
#include "engine/scene/WeakRef.h"
#include "framework/general/ObjectFinder.h"

template <class T>
class SceneInstance {
public:
    SceneInstance() = delete;

    static T* Get() {
        engine::WeakRef<T>& stored = Stored();
        if (!stored) stored = ObjectFinder::FindObjectOfType<T>();
        return stored.Get();
    }
    static void Store(T* instance) { Stored() = instance; }

private:
    struct State {
        engine::WeakRef<T> instance;
    };
    static engine::WeakRef<T>& Stored() { return engine::Runtime::Current().State<State>().instance; }
};
