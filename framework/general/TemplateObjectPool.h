#pragma once
// Copies of one template (T: a component on the template's root that implements IPoolObject),
// each idle (inactive, under poolParent) or in use (active, in ActiveObjects). The two pools
// differ only in their size rule: ObjectPoolGeneric keeps a fixed number of copies,
// ExpandingObjectPoolGeneric makes more when all are in use.
//
// The copies belong to the pool: give them back with ReturnObjectToPool (or let them raise
// LifespanEndAction) rather than destroying them.

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/WeakRef.h"
#include "framework/general/IPoolObject.h"
#include "framework/general/ObjectPool.h"

namespace Vorn::General {

template <class T>
class TemplateObjectPool : public ObjectPool {
    VORN_CLASS(TemplateObjectPool<T>, ObjectPool)

public:
    // Makes the configured number of idle copies, then Reset.
    void InitializePool() override;
    void Reset() override;

    // The first idle copy, now in use; when all are in use, what the size rule gives (a new
    // copy, or nullptr).
    T* GetFirstAvailableObject();
    // A copy of another pool, or none, is logged and left alone.
    void ReturnObjectToPool(T* object);
    // Every copy in use, each returned once.
    void ReturnAllObjectsToPool();
    int GetAvailableObjectsRemaining() const;
    // The configured size.
    virtual int TotalPooledObjects() const = 0;
    const std::vector<T*>& AllPooledObjects() const { return pooledObjects; }
    const std::vector<T*>& ActiveObjects() const { return activeObjects; }

    // Scene settings.
    std::string instanceName;
    engine::WeakRef<engine::Transform> poolParent;
    engine::Event<T*> objectEndLifespanEvent;

    engine::Event<T*> ObjectReturnedToPoolAction;
    engine::Event<> PoolInitialisedAction;
    engine::Event<T*> objectActivatedAction;

protected:
    virtual const engine::Template& ObjectOriginal() const = 0;
    virtual void OnInitialize() {}
    virtual void OnReset() {}
    // The size rule, when every copy is in use.
    virtual T* ObjectWhenAllInUse() { return nullptr; }

    // A new idle copy, named after its place when asked; nullptr (logged) when the template
    // has no T on its root.
    T* CreateCopy(bool renameInstance);
    static bool IsIdle(const T* object) { return !object->GetGameObject()->ActiveSelf(); }
    // Destroys the copy at `index` and forgets it.
    void DestroyCopy(std::size_t index);

private:
    engine::GameObject* PoolParentObject() const { return poolParent ? poolParent->GetGameObject() : nullptr; }
    void NameCopy(T& copy, std::size_t index) const;
    void OnLifespanEnded(IPoolObject* ended);
    bool Owns(const T* object) const;
    void LogError(const std::string& message) const { engine::Log::Error("ObjectPool '" + Name() + "': " + message); }

    std::vector<T*> pooledObjects;
    // One per pooled object, in the same order.
    std::vector<engine::EventHandle> lifespanSubscriptions;
    std::vector<T*> activeObjects;
    bool hasInitialized = false;
};

template <class T>
void TemplateObjectPool<T>::InitializePool() {
    static_assert(std::is_base_of_v<IPoolObject, T>, "pooled objects implement IPoolObject");
    if (hasInitialized) return;
    activeObjects.clear();
    const int size = TotalPooledObjects();
    if (size < 0) LogError("the pool size must not be negative, was " + std::to_string(size) + "; pooling none");
    for (int i = 0; i < size; ++i) CreateCopy(true);
    PoolInitialisedAction.Invoke();
    OnInitialize();
    Reset();
    hasInitialized = true;
}

template <class T>
void TemplateObjectPool<T>::Reset() {
    OnReset();
    ReturnAllObjectsToPool();
}

template <class T>
T* TemplateObjectPool<T>::GetFirstAvailableObject() {
    auto idle = std::find_if(pooledObjects.begin(), pooledObjects.end(), &IsIdle);
    T* object = idle != pooledObjects.end() ? *idle : ObjectWhenAllInUse();
    if (!object) return nullptr;
    object->GetGameObject()->SetActive(true);
    activeObjects.push_back(object);
    objectActivatedAction.Invoke(object);
    return object;
}

template <class T>
void TemplateObjectPool<T>::ReturnObjectToPool(T* object) {
    if (!Owns(object)) return LogError("cannot take back an object that is not one of its copies");
    object->GetGameObject()->SetParent(PoolParentObject());
    object->OnReturnToPool();
    std::erase(activeObjects, object);
    ObjectReturnedToPoolAction.Invoke(object);
    object->GetGameObject()->SetActive(false);
}

template <class T>
void TemplateObjectPool<T>::ReturnAllObjectsToPool() {
    const std::vector<T*> copies = pooledObjects;  // listeners may change the pool meanwhile
    for (T* object : copies)
        if (Owns(object) && !IsIdle(object)) ReturnObjectToPool(object);
}

template <class T>
int TemplateObjectPool<T>::GetAvailableObjectsRemaining() const {
    return static_cast<int>(std::count_if(pooledObjects.begin(), pooledObjects.end(), &IsIdle));
}

template <class T>
T* TemplateObjectPool<T>::CreateCopy(bool renameInstance) {
    engine::GameObject* root = engine::Instantiate(ObjectOriginal(), PoolParentObject());
    T* copy = root->GetComponent<T>();
    if (!copy) {
        LogError("its template '" + ObjectOriginal().name + "' has no pooled component on its root");
        engine::Destroy(root);
        return nullptr;
    }
    root->SetActive(false);
    if (renameInstance) NameCopy(*copy, pooledObjects.size());
    pooledObjects.push_back(copy);
    lifespanSubscriptions.push_back(
        copy->LifespanEndAction().Subscribe([this](IPoolObject* ended) { OnLifespanEnded(ended); }));
    return copy;
}

template <class T>
void TemplateObjectPool<T>::DestroyCopy(std::size_t index) {
    T* copy = pooledObjects[index];
    std::erase(activeObjects, copy);
    pooledObjects.erase(pooledObjects.begin() + static_cast<std::ptrdiff_t>(index));
    lifespanSubscriptions.erase(lifespanSubscriptions.begin() + static_cast<std::ptrdiff_t>(index));
    engine::Destroy(copy->GetGameObject());
}

template <class T>
void TemplateObjectPool<T>::NameCopy(T& copy, std::size_t index) const {
    engine::GameObject& object = *copy.GetGameObject();
    const std::string number = std::to_string(index);
    object.SetName(instanceName.empty() ? object.Name() + number : instanceName + " (" + number + ")");
}

template <class T>
void TemplateObjectPool<T>::OnLifespanEnded(IPoolObject* ended) {
    auto found = std::find_if(pooledObjects.begin(), pooledObjects.end(),
                              [ended](T* copy) { return static_cast<IPoolObject*>(copy) == ended; });
    if (found == pooledObjects.end()) return LogError("an object that is not one of its copies ended its lifespan");
    T* copy = *found;
    objectEndLifespanEvent.Invoke(copy);
    ReturnObjectToPool(copy);
}

template <class T>
bool TemplateObjectPool<T>::Owns(const T* object) const {
    return object && std::find(pooledObjects.begin(), pooledObjects.end(), object) != pooledObjects.end();
}

}  // namespace Vorn::General
