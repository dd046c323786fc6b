#pragma once
// Plug-in discovery: every concrete type of a registry ("assembly") that derives from or
// implements a base, found by a scan in registry order and cached per base and option.

#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"

namespace Vorn::Helper {

class AssemblyHelper {
public:
    // Compared for equality, not combined as flags.
    enum class RetrievalOptions { None = 0, TypesWithNoSubClasses = 1, NonBehaviour = 2 };

    using TypeList = std::vector<const engine::TypeInfo*>;
    struct TypeLookup {
        std::map<std::pair<const engine::TypeInfo*, RetrievalOptions>, TypeList> typesByBaseAndOption;
    };

    // One new instance of every concrete, non-component type found for T, in registry order.
    // An exception from a constructor reaches the caller.
    template <class T>
    static std::vector<std::unique_ptr<T>> CreateInstancesOf(RetrievalOptions retrievalOptions = RetrievalOptions::None,
                                                             const engine::TypeRegistry* assembly = nullptr);

    // A null assembly means the registry that holds the base type. The list is the cached one.
    static const TypeList& GetConcreteDerivedTypes(const engine::TypeInfo& baseType,
                                                   RetrievalOptions retrievalOptions = RetrievalOptions::None,
                                                   const engine::TypeRegistry* assembly = nullptr);
    static bool IsSubclass(const engine::TypeInfo& parentType, const engine::TypeInfo& subType);
    static bool IsSubclassOfRawGeneric(const engine::TypeInfo& genericType, const engine::TypeInfo& typeToCheck);
    // Some type of the same registry has it as its direct base.
    static bool TypeHasSubClass(const engine::TypeInfo& type);
    // A null assembly means the program's own (the current Runtime's registry).
    static bool DoesClassExist(std::string_view className, const engine::TypeRegistry* assembly = nullptr);

    // Filled on demand, never emptied; lives in the current Runtime.
    static const std::map<const engine::TypeRegistry*, TypeLookup>& CachedAssemblyTypeLookups();

private:
    static std::unique_ptr<engine::Reflected> CreatePlugin(const engine::TypeInfo& type);
};

template <class T>
std::vector<std::unique_ptr<T>> AssemblyHelper::CreateInstancesOf(RetrievalOptions retrievalOptions,
                                                                  const engine::TypeRegistry* assembly) {
    static_assert(std::has_virtual_destructor_v<T>, "plug-in bases are deleted through their base");
    std::vector<std::unique_ptr<T>> instances;
    for (const engine::TypeInfo* type : GetConcreteDerivedTypes(engine::TypeOf<T>(), retrievalOptions, assembly)) {
        if (type->IsComponent()) continue;
        std::unique_ptr<engine::Reflected> object = CreatePlugin(*type);
        T* typed = object ? dynamic_cast<T*>(object.get()) : nullptr;
        if (!typed) {
            if (object)
                engine::Log::Error("AssemblyHelper: " + type->FullName() +
                                   " is registered under a base it does not derive from");
            continue;
        }
        object.release();
        instances.emplace_back(typed);
    }
    return instances;
}

}  // namespace Vorn::Helper
