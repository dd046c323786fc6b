#pragma once
// Root of every class that the type registry knows. VORN_CLASS in a class body gives it
// GetType(); the registry's start-up self-check catches a registered class that forgot it.

#include <typeindex>

namespace engine {

class TypeInfo;

// Implemented by the type registry: the registered type of a C++ type (a placeholder that the
// self-check reports when it was never registered).
const TypeInfo& TypeInfoFor(std::type_index type);

template <class T>
const TypeInfo& TypeOf() {
    return TypeInfoFor(std::type_index(typeid(T)));
}

class Reflected {
public:
    virtual ~Reflected() = default;
    virtual const TypeInfo& GetType() const { return TypeOf<Reflected>(); }
};

}  // namespace engine

#define VORN_CLASS(Type, Base)                                                         \
public:                                                                                \
    using Super = Base;                                                                \
    static const ::engine::TypeInfo& StaticType() { return ::engine::TypeOf<Type>(); } \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }        \
                                                                                       \
private:
