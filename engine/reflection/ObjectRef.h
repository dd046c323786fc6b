#pragma once
// The object a member is read from or written to. A reflected object is cast to the member's
// declaring class; any other object must be exactly of the declaring class. Static members take
// an empty ObjectRef.

#include <concepts>
#include <type_traits>
#include <typeindex>

#include "engine/reflection/Reflected.h"

namespace engine {

class ObjectRef {
public:
    ObjectRef() = default;

    template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, ObjectRef>)
        ObjectRef(T& object) {  // NOLINT: implicit on purpose, so member.Get<int>(foo) reads well
        using Plain = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<Reflected, Plain>) {
            reflected = const_cast<Plain*>(&object);
        } else {
            raw = const_cast<Plain*>(&object);
            rawType = std::type_index(typeid(Plain));
        }
    }

    // An object known only by its address and exact C++ type (records walked through their shape).
    static ObjectRef FromRaw(void* object, std::type_index type) {
        ObjectRef ref;
        ref.raw = object;
        ref.rawType = type;
        return ref;
    }

    Reflected* AsReflected() const { return reflected; }
    void* Raw() const { return raw; }
    std::type_index RawType() const { return rawType; }
    bool IsEmpty() const { return !reflected && !raw; }

private:
    Reflected* reflected = nullptr;
    void* raw = nullptr;
    std::type_index rawType = std::type_index(typeid(void));
};

}  // namespace engine
