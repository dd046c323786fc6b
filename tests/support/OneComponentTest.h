#pragma once
// Fixture for a component that works on its own: a loaded scene holding one object with it.

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace testing_support {

template <class T>
class OneComponentTest : public EngineTest {
protected:
    // Loads a scene "Main" whose one object carries a fresh T; returns that T.
    T* LoadWithOne(const char* objectName) {
        T* made = nullptr;
        AddScene("Main", [&](engine::Scene&) { made = engine::GameObject::Create(objectName)->AddComponent<T>(); });
        LoadNow("Main");
        return made;
    }
};

}  // namespace testing_support
