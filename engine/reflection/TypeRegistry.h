#pragma once
// The program's explicit, ordered registry of types (its "assembly"). Each module declares its
// types in one registration function; RegisterProgramTypes calls them in a fixed order, and that
// order is the program's type order. No self-registering statics: their order is unspecified and
// linkers drop them from static libraries.
//
// Build, then Finish() once; after that the registry is immutable. TypeInfoFor answers from the
// registry that the current Runtime uses (UseTypeRegistry).

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/EnumBuilder.h"
#include "engine/reflection/TypeInfo.h"

namespace engine {

// The assembly of the built-in types whose names stored texts carry.
inline constexpr std::string_view SystemAssemblyName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

class TypeRegistry {
public:
    explicit TypeRegistry(std::string assemblyName = "Vorn");
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // ---- Registration (before Finish)
    // A class or record. The full name may be left empty for a closed generic (Of<...>()).
    template <class T>
    ClassBuilder<T> Class(std::string fullName = {}) {
        return ClassBuilder<T>(Add(std::type_index(typeid(T)), std::move(fullName)));
    }
    template <class I>
    ClassBuilder<I> Interface(std::string fullName) {
        TypeInfo& info = Add(std::type_index(typeid(I)), std::move(fullName));
        info.isInterface = true;
        return ClassBuilder<I>(info);
    }
    // An open generic definition such as "System.Collections.Generic.List`1".
    template <template <class...> class G>
    ClassBuilder<GenericTag<G>> GenericDefinition(std::string fullName) {
        return ClassBuilder<GenericTag<G>>(Add(std::type_index(typeid(GenericTag<G>)), std::move(fullName)));
    }
    // An enumeration, with the names of its values.
    template <class E>
    EnumBuilder<E> Enum(std::string fullName) {
        return EnumBuilder<E>(Add(std::type_index(typeid(E)), std::move(fullName)));
    }
    // A built-in value type ("System.Int32") of the system assembly.
    template <class T>
    ClassBuilder<T> Primitive(std::string fullName) {
        return std::move(Class<T>(std::move(fullName)).InAssembly(std::string(SystemAssemblyName)));
    }

    // Resolves bases, interfaces and generic names, spreads the component flag down the base
    // chains and freezes the registry. Every problem is logged and returned.
    std::vector<std::string> Finish();
    bool IsFinished() const { return finished; }

    // ---- Lookup
    // Every type in registration order.
    const std::vector<const TypeInfo*>& Types() const { return ordered; }
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    template <template <class...> class G>
    const TypeInfo* FindGenericDefinition() const {
        return Find(std::type_index(typeid(GenericTag<G>)));
    }
    const TypeInfo* FindByFullName(std::string_view fullName) const;
    // The first type in registration order with that simple name.
    const TypeInfo* FindByName(std::string_view name) const;
    const std::string& AssemblyName() const { return assemblyName; }

    // ---- Start-up self-check
    // Creates every concrete creatable reflected type once and compares GetType() with its
    // registration. Answers (and logs) the classes whose GetType() names another type: they were
    // registered without VORN_CLASS in their body.
    std::vector<const TypeInfo*> CheckClassMacros() const;

private:
    TypeInfo& Add(std::type_index type, std::string fullName);
    const TypeInfo* Resolve(std::type_index type, const TypeInfo& user, std::string_view role,
                            std::vector<std::string>& problems) const;
    void ResolveHierarchy(TypeInfo& info, std::vector<std::string>& problems);
    void ResolveName(TypeInfo& info, std::vector<std::string>& problems, std::vector<const TypeInfo*>& naming);
    void ResolveMembers(TypeInfo& info);

    std::string assemblyName;
    bool finished = false;
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::vector<std::unique_ptr<TypeInfo>> rejected;  // duplicates and late registrations
    std::vector<const TypeInfo*> ordered;
    std::unordered_map<std::type_index, TypeInfo*> byCppType;
    std::unordered_map<std::string, const TypeInfo*> byFullName;
    std::vector<std::string> registrationProblems;
};

// The registry TypeInfoFor answers from in the current Runtime; it must be finished.
void UseTypeRegistry(std::shared_ptr<const TypeRegistry> registry);
// The current Runtime's registry, or nullptr.
const TypeRegistry* CurrentTypeRegistry();

}  // namespace engine
