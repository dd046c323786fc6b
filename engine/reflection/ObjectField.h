#pragma once
// A field that holds a pointer to a reflected object, described apart from the class that owns
// it: the pointer's type and shape, the pointed-to class and access to one slot. A class with
// many such fields (an owner of stored keys) takes their descriptions from one table, so its
// registration builds no access code of its own.

#include <functional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/reflection/Reflected.h"
#include "engine/reflection/ValueShape.h"

namespace engine {

class MemberInfo;
class TypeInfo;

struct ObjectFieldKind {
    std::type_index valueType;    // the pointer type
    const ValueShape* shape;      // of the pointer type
    std::type_index pointeeType;  // the pointed-to class
    void (*copy)(void* to, const void* from);
    void (*clear)(void* slot);
    Reflected* (*load)(const void* slot);
    bool (*store)(void* slot, Reflected* value);  // false when the object is not a pointee
};

// The kind of a P = Pointee* field.
template <class P>
const ObjectFieldKind& ObjectFieldKindOf() {
    using Pointee = std::remove_pointer_t<P>;
    static_assert(std::is_pointer_v<P> && std::is_base_of_v<Reflected, Pointee>, "a pointer to a reflected class");
    static const ObjectFieldKind kind{
        std::type_index(typeid(P)),
        &ValueShapeOf<P>(),
        std::type_index(typeid(Pointee)),
        [](void* to, const void* from) { *static_cast<P*>(to) = *static_cast<const P*>(from); },
        [](void* slot) { *static_cast<P*>(slot) = nullptr; },
        [](const void* slot) -> Reflected* { return *static_cast<const P*>(slot); },
        [](void* slot, Reflected* value) {
            Pointee* typed = value ? dynamic_cast<Pointee*>(value) : nullptr;
            if (value && !typed) return false;
            *static_cast<P*>(slot) = typed;
            return true;
        },
    };
    return kind;
}

// Read, write, zero and object access of a member of the kind whose address is already set.
void DescribeObjectStorage(MemberInfo& member, const ObjectFieldKind& kind);

// Adds an instance field of the kind to the class; `address` takes the object as the class and
// answers the field's storage.
MemberInfo& AddObjectField(TypeInfo& info, std::string memberName, const ObjectFieldKind& kind,
                           std::function<void*(void* self)> address);

}  // namespace engine
