#pragma once
// A reference to a scene object or component that reads null once it has been destroyed.

#include <memory>

#include "engine/scene/Object.h"

namespace engine {

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : object(object), life(object ? object->Life() : nullptr) {}  // NOLINT

    T* Get() const { return life && life->alive ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = WeakRef(); }

private:
    T* object = nullptr;
    std::shared_ptr<const ObjectLife> life;
};

}  // namespace engine
