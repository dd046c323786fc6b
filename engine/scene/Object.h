#pragma once
// Base of everything that lives in a scene: game objects and their components.
// Destroy() is deferred to the end of the frame, so raw pointers stay valid until then;
// WeakRef (WeakRef.h) reads null once the object is really gone.

#include <memory>

#include "engine/reflection/Reflected.h"

namespace engine {

namespace detail {
struct Lifecycle;
}

// Shared with every weak reference to the object; cleared when the object is freed.
struct ObjectLife {
    bool alive = true;
};

class Object : public Reflected {
    VORN_CLASS(Object, Reflected)

public:
    Object() = default;
    ~Object() override { life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from Destroy() on; the object still exists until the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested; }
    std::shared_ptr<const ObjectLife> Life() const { return life; }

protected:
    // Tears the object down and frees it; run by the frame loop, after Destroy().
    virtual void DestroyNow() = 0;

private:
    friend void Destroy(Object* object);
    friend void FlushDestroyedObjects();
    friend struct detail::Lifecycle;

    std::shared_ptr<ObjectLife> life = std::make_shared<ObjectLife>();
    bool destroyRequested = false;
};

// Destroys a game object (with its children) or a component at the end of the frame: first
// OnDisable, then OnDestroy, then it is freed. A second call, or nullptr, does nothing.
void Destroy(Object* object);

// Runs the destroys asked for so far, including those asked for meanwhile by OnDestroy.
void FlushDestroyedObjects();

}  // namespace engine
