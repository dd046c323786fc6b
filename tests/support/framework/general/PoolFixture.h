#pragma once
// Pools of "Bubble" copies in a loaded scene: a pooled object that counts its returns and can
// end its own lifespan, and a fixture that sets a pool up before it wakes.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "framework/general/IPoolObject.h"
#include "support/EngineTest.h"

namespace testing_support {

class Bubble : public engine::Behaviour, public Vorn::General::IPoolObject {
public:
    engine::Event<Vorn::General::IPoolObject*>& LifespanEndAction() override { return lifespanEnd; }
    void OnReturnToPool() override {
        ++returns;
        if (story) story->push_back("returned " + Name());
    }
    void EndLifespan() { lifespanEnd.Invoke(this); }

    int returns = 0;
    std::vector<std::string>* story = nullptr;

private:
    engine::Event<Vorn::General::IPoolObject*> lifespanEnd;
};

// Pool is ObjectPoolGeneric or ExpandingObjectPoolGeneric.
template <template <class> class Pool>
class BubblePool : public Pool<Bubble> {
public:
    engine::Template original{"Bubble", [](engine::GameObject& root) { root.AddComponent<Bubble>(); }};

protected:
    const engine::Template& ObjectOriginal() const override { return original; }
};

template <class PoolType>
class PoolTest : public EngineTest {
protected:
    PoolTest() {
        AddScene("Main");
        LoadNow("Main");
    }

    // A pool of `size` copies named `instanceName`, under an object of its own; `configure`
    // runs before the pool wakes and fills itself.
    template <class Configure>
    PoolType* MakePool(int size, const std::string& instanceName, Configure configure) {
        engine::GameObject* object = engine::GameObject::Create("Pool");
        object->SetActive(false);
        auto* pool = object->AddComponent<PoolType>();
        SetSize(*pool, size);
        pool->instanceName = instanceName;
        pool->poolParent = engine::GameObject::Create("Idle", object)->GetTransform();
        configure(*pool);
        object->SetActive(true);
        return pool;
    }
    PoolType* MakePool(int size, const std::string& instanceName = "Bubble") {
        return MakePool(size, instanceName, [](PoolType&) {});
    }

    static void SetSize(PoolType& pool, int size) {
        if constexpr (requires { pool.initialPoolSize; })
            pool.initialPoolSize = size;
        else
            pool.totalObjectsToPool = size;
    }

    static std::vector<std::string> Names(const std::vector<Bubble*>& bubbles) {
        std::vector<std::string> names;
        for (const Bubble* bubble : bubbles) names.push_back(bubble->Name());
        return names;
    }
};

}  // namespace testing_support
