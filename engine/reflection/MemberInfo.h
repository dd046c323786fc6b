#pragma once
// One registered field or property of a class: its name, kind, marks and attributes, and
// type-erased access to its value. Static members live in the Runtime, so their access goes
// through a function that returns the storage inside the current Runtime's state.

#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/reflection/Attributes.h"
#include "engine/reflection/ObjectRef.h"
#include "engine/reflection/ValueShape.h"

namespace engine {

class TypeInfo;
struct ObjectFieldKind;

class MemberInfo {
public:
    enum class Kind { Field, Property };

    // ---- Description
    const std::string& Name() const { return name; }
    const TypeInfo& DeclaringType() const { return *declaringType; }
    Kind GetKind() const { return kind; }
    bool IsField() const { return kind == Kind::Field; }
    bool IsProperty() const { return kind == Kind::Property; }
    bool IsStatic() const { return isStatic; }
    bool IsPublic() const { return isPublic; }
    // Marked to be stored although not public (fields only).
    bool IsSerialized() const { return isSerialized; }
    // Fields can always be written; properties only when registered with a setter.
    bool HasSetter() const { return static_cast<bool>(access.write); }

    // The C++ type of the value as the member holds it (SaveValueInt* for a pointer member).
    std::type_index ValueType() const { return valueType; }
    // The structure of ValueType(), for walking the value without its C++ type.
    const ValueShape& Shape() const { return *shape; }
    // The member holds a pointer to a reflected object; MemberType() is the pointed-to class.
    bool IsObjectReference() const { return static_cast<bool>(access.readObject); }
    // The registered type of the value (of the pointed-to object for references); nullptr when
    // that type is not registered.
    const TypeInfo* MemberType() const { return memberType; }

    // ---- Attributes
    const Attributes& GetAttributes() const { return attributes; }
    template <class A>
    const A* GetAttribute() const {
        return attributes.Get<A>();
    }

    // ---- Access. Every call answers nullptr/false for an object that is not of the declaring
    // class (or an empty one for an instance member) and for a value of another C++ type.

    // Address of the field's storage; nullptr for properties.
    void* Address(ObjectRef target) const;
    template <class V>
    V* AddressAs(ObjectRef target) const {
        return Holds<V>() ? static_cast<V*>(Address(target)) : nullptr;
    }

    // Copy the value out to / in from an object of ValueType().
    bool GetRaw(ObjectRef target, void* out) const;
    bool SetRaw(ObjectRef target, const void* in) const;

    template <class V>
    std::optional<V> Get(ObjectRef target) const {
        if (!Holds<V>()) return std::nullopt;
        std::optional<V> value(std::in_place);
        if (!GetRaw(target, &*value)) return std::nullopt;
        return value;
    }
    template <class V>
    bool Set(ObjectRef target, const V& value) const {
        return Holds<V>() && SetRaw(target, &value);
    }

    // Object references: read the pointer, or store one after checking that the object is of
    // the pointed-to class (nullptr clears the member).
    Reflected* GetObject(ObjectRef target) const;
    bool SetObject(ObjectRef target, Reflected* value) const;

private:
    friend class TypeRegistry;
    template <class>
    friend class ClassBuilder;
    friend void DescribeObjectStorage(MemberInfo& member, const ObjectFieldKind& kind);
    friend MemberInfo& AddObjectField(TypeInfo& info, std::string memberName, const ObjectFieldKind& kind,
                                      std::function<void*(void* self)> address);

    struct Access {
        std::function<void*(void* self)> address;  // fields only
        std::function<void(void* self, void* out)> read;
        std::function<void(void* self, const void* in)> write;  // empty: property without setter
        std::function<void(void* self)> clear;                  // field back to its zero value
        std::function<Reflected*(void* self)> readObject;
        std::function<bool(void* self, Reflected* value)> writeObject;
    };

    template <class V>
    bool Holds() const {
        return valueType == std::type_index(typeid(V));
    }
    // The object as the declaring class; nullptr when it is not one (or for statics).
    void* Self(ObjectRef target) const;
    bool Reachable(ObjectRef target, void*& self) const;

    std::string name;
    const TypeInfo* declaringType = nullptr;
    Kind kind = Kind::Field;
    bool isStatic = false;
    bool isPublic = true;
    bool isSerialized = false;
    std::type_index valueType = std::type_index(typeid(void));
    const ValueShape* shape = &ValueShapeOf<void*>();
    std::type_index memberCppType = std::type_index(typeid(void));  // pointee for references
    const TypeInfo* memberType = nullptr;
    Attributes attributes;
    Access access;
};

}  // namespace engine
