#pragma once
// A component lives on one game object, which owns it. Add one with
// GameObject::AddComponent<T>(); it is never moved to another object.

#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

class Component : public Object {
    VORN_CLASS(Component, Object)

public:
    GameObject* GetGameObject() const { return gameObject; }
    Transform* GetTransform() const;
    // The name of its game object.
    const std::string& Name() const;
    // This component as a behaviour, or null: the frame loop asks it of every component every
    // frame, where a dynamic_cast would cost more than the frame's own work.
    virtual Behaviour* AsBehaviour() { return nullptr; }
    virtual const Behaviour* AsBehaviour() const { return nullptr; }

    // Shorthands for the same calls on its game object (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    GameObject* gameObject = nullptr;
};

}  // namespace engine
