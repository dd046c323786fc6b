#pragma once
// The registered description of one type: names, place in the hierarchy, generic shape, class
// attributes, members and how to create one. Built by the TypeRegistry and immutable after the
// registry is finished.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflection/Attributes.h"
#include "engine/reflection/MemberInfo.h"
#include "engine/reflection/Reflected.h"
#include "engine/reflection/ValueShape.h"

namespace engine {

class TypeRegistry;

// Stands for an open generic definition (List`1, SaveValue`1) in the registry; C++ has no type
// for a template itself.
template <template <class...> class G>
struct GenericTag {};

// One named value of an enumeration.
struct Enumerator {
    std::string name;
    std::int64_t value = 0;
};

// How a type is made without arguments.
enum class Construction {
    None,           // cannot be made by the registry (abstract, not reflected, or no constructor)
    Parameterless,  // T()
    Zeroed,         // T(ZeroInit{}), then every registered field set to zero
};

class TypeInfo {
public:
    // An unregistered placeholder for a C++ type: what TypeInfoFor answers for a type that the
    // current registry does not hold.
    explicit TypeInfo(std::type_index cppType);

    // ---- Names
    const std::string& FullName() const { return fullName; }
    // Without namespace and generic arguments ("List`1", "SaveValueInt").
    const std::string& Name() const { return name; }
    std::string Namespace() const;
    const std::string& AssemblyName() const { return assemblyName; }
    // "FullName, AssemblyName": the form generic arguments are written in.
    std::string AssemblyQualifiedName() const;

    // ---- Hierarchy
    const TypeInfo* Base() const { return base; }
    // Interfaces this type itself declares (not those of its bases).
    const std::vector<const TypeInfo*>& Interfaces() const { return interfaces; }
    bool IsAbstract() const { return isAbstract || isInterface; }
    bool IsInterface() const { return isInterface; }
    // Derives from the engine's scripted-component base (a registered component root).
    bool IsComponent() const { return isComponent; }
    // True when a value of `other` can be held as this type: the same type, derived from it, or
    // implementing it.
    bool IsAssignableFrom(const TypeInfo& other) const;

    // ---- Generics
    bool IsGenericDefinition() const { return isGenericDefinition; }
    // Open definitions and their closed forms alike.
    bool IsGeneric() const { return isGenericDefinition || genericDefinition != nullptr; }
    const TypeInfo* GenericDefinition() const { return genericDefinition; }
    const std::vector<const TypeInfo*>& GenericArguments() const { return genericArguments; }

    // ---- Enumerations
    bool IsEnum() const { return isEnum; }
    // An enumeration whose values combine as sets of bits.
    bool IsFlags() const { return isFlags; }
    // The named values in registration order.
    const std::vector<Enumerator>& Enumerators() const { return enumerators; }

    // ---- Attributes
    const Attributes& ClassAttributes() const { return attributes; }
    template <class A>
    const A* GetAttribute() const {
        return attributes.Get<A>();
    }

    // ---- Members this type itself declares, in registration order
    const std::vector<MemberInfo>& Members() const { return members; }
    const MemberInfo* FindMember(std::string_view memberName) const;

    // ---- Construction
    Construction GetConstruction() const { return factory ? construction : Construction::None; }
    bool CanCreate() const { return static_cast<bool>(factory); }
    // A new instance, or nullptr when the type cannot be created. Exceptions from the
    // constructor reach the caller.
    std::unique_ptr<Reflected> Create() const;
    // The reflected object as this C++ type (for reaching members); nullptr when it is not one.
    void* Cast(Reflected& object) const;

    // ---- Identity
    std::type_index CppType() const { return cppType; }
    // The structure of values of this type; nullptr for generic definitions and placeholders.
    const ValueShape* Shape() const { return shape; }
    bool IsRegistered() const { return registry != nullptr; }
    // The registry ("assembly") that holds this type; nullptr for a placeholder.
    const TypeRegistry* Registry() const { return registry; }

private:
    friend class TypeRegistry;
    template <class>
    friend class ClassBuilder;
    template <class>
    friend class EnumBuilder;
    friend MemberInfo& AddObjectField(TypeInfo& info, std::string memberName, const ObjectFieldKind& kind,
                                      std::function<void*(void* self)> address);

    std::type_index cppType;
    const ValueShape* shape = nullptr;
    const TypeRegistry* registry = nullptr;
    std::string fullName;
    std::string name;
    std::string assemblyName;
    bool assemblyGiven = false;

    const TypeInfo* base = nullptr;
    std::vector<const TypeInfo*> interfaces;
    bool isAbstract = false;
    bool isInterface = false;
    bool isComponentRoot = false;
    bool isComponent = false;
    bool isGenericDefinition = false;
    const TypeInfo* genericDefinition = nullptr;
    std::vector<const TypeInfo*> genericArguments;

    bool isEnum = false;
    bool isFlags = false;
    std::vector<Enumerator> enumerators;

    Attributes attributes;
    std::vector<MemberInfo> members;

    Construction construction = Construction::None;
    std::function<std::unique_ptr<Reflected>()> factory;
    std::function<void*(Reflected&)> cast;

    // What registration named by C++ type; resolved when the registry is finished.
    std::optional<std::type_index> baseCpp;
    std::optional<std::type_index> macroBaseCpp;  // the Super of VORN_CLASS, when present
    std::vector<std::type_index> interfaceCpp;
    std::optional<std::type_index> genericDefinitionCpp;
    std::vector<std::type_index> genericArgumentCpp;
};

}  // namespace engine
