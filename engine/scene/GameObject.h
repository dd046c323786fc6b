#pragma once
// A scene object: a name, an active flag, a transform, components and children.
// Ownership: a scene owns its root objects, an object owns its components and its children.
// Create objects with GameObject::Create; free them with engine::Destroy (end of frame).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject final : public Object {
    VORN_CLASS(GameObject, Object)

public:
    // A new root object in the scene being built, else the active scene; or a child of
    // `parent` with an identity local placement.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    bool ActiveSelf() const { return activeSelf; }
    // This object and every parent active; kept on the object, as the frame asks it often.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Transform* GetTransform() const { return transform; }
    Scene GetScene() const;

    // ---- Hierarchy (children in sibling order)
    GameObject* GetParent() const { return parent; }
    // Moves the object under `newParent` (nullptr: a root of its scene). By default the world
    // placement stays and the local one changes. Parenting under itself or a descendant is
    // refused with an error line.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children.size(); }
    GameObject* GetChild(std::size_t index) const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // A descendant by path of names: "Panel/Button".
    GameObject* Find(std::string_view path) const;

    // Moves this root object to the persistent scene, which no scene load unloads.
    void KeepAcrossSceneLoads();

    // ---- Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object, then its children depth first in sibling order; inactive objects are
    // skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents.
    template <class T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return components.size(); }
    Component* GetComponentAt(std::size_t index) const { return components[index].get(); }

    // Visits the components of this object, then of its children depth first. Stops early
    // when `visit` returns false; returns false then.
    bool VisitComponentsInTree(bool includeInactive, const std::function<bool(Component&)>& visit) const;

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend struct detail::Lifecycle;
    friend struct detail::SceneRegistry;
    friend void Destroy(Object* object);

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> DetachSelf();
    void AdoptChild(std::unique_ptr<GameObject> child);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    // Sets the flags below again, here and under it, after this object's active flag, destroy
    // request or parent changed.
    void RefreshHierarchyFlags();

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool liveInHierarchy = true;  // active in the hierarchy and none of them being destroyed
    bool awaitingBuild = false;   // created while a scene or template is being built
    int sceneHandle = 0;          // roots only
    GameObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInTree(includeInactive, [&](Component& c) {
        found = dynamic_cast<T*>(&c);
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitComponentsInTree(includeInactive, [&](Component& c) {
        if (auto* typed = dynamic_cast<T*>(&c)) found.push_back(typed);
        return true;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
T* Component::GetComponentInParent() const {
    return gameObject->GetComponentInParent<T>();
}

}  // namespace engine
