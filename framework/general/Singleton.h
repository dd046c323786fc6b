#pragma once
// Base of scene components with one shared instance: Instance finds the active one among the
// loaded objects, or creates it in the active scene (so it goes away with that scene and the
// next Instance after a scene change looks again).
//
//   class SaveManager : public Singleton<SaveManager> { VORN_CLASS(SaveManager, Singleton<SaveManager>) ... };
//
// The closed base is registered beside T: registry.Class<Singleton<T>>().Of<Singleton, T>().

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectSearch.h"
#include "engine/scene/WeakRef.h"

template <class T>
class Singleton : public engine::Behaviour {
    VORN_CLASS(Singleton<T>, engine::Behaviour)

public:
    static T* Instance();

private:
    struct SingletonState {
        // Recursive: T's Awake runs inside the lookup that creates it and may ask for Instance.
        std::recursive_mutex lock;
        engine::WeakRef<T> instance;
    };

    static T* FindOrCreate();
};

template <class T>
T* Singleton<T>::Instance() {
    SingletonState& state = engine::Runtime::Current().State<SingletonState>();
    std::lock_guard<std::recursive_mutex> guard(state.lock);
    if (!state.instance) state.instance = FindOrCreate();
    return state.instance.Get();
}

template <class T>
T* Singleton<T>::FindOrCreate() {
    std::vector<T*> active = engine::FindObjectsOfType<T>();
    if (active.size() > 1) {
        engine::Log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
        return active.front();
    }
    if (active.size() == 1) {
        engine::Log::Info("[Singleton] Using instance already created: " + active.front()->Name());
        return active.front();
    }
    const std::string& typeName = engine::TypeOf<T>().FullName();
    auto* object = engine::GameObject::Create();
    T* created = object->AddComponent<T>();
    object->SetName("(singleton) " + typeName);
    engine::Log::Info("[Singleton] An instance of " + typeName + " is needed in the scene, so '" + object->Name() +
                      " (" + engine::GameObject::StaticType().FullName() + ")' was created.");
    return created;
}
