#pragma once
// A new scene object carrying one new component.

#include <string>

#include "engine/reflection/TypeInfo.h"
#include "engine/scene/GameObject.h"

namespace Vorn::General {

class InstantiateHelper {
public:
    InstantiateHelper() = delete;

    // The object is named `name`, or after T's simple type name when that is empty.
    template <class T>
    static T* InstantiateBehaviour(bool persistent, const std::string& name = {}) {
        engine::GameObject* object = engine::GameObject::Create(name.empty() ? engine::TypeOf<T>().Name() : name);
        if (persistent) object->KeepAcrossSceneLoads();
        return object->AddComponent<T>();
    }
};

}  // namespace Vorn::General
