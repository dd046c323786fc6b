#include "framework/helper/AssemblyHelper.h"

#include "engine/core/Runtime.h"

namespace Vorn::Helper {

namespace {

using engine::TypeInfo;
using engine::TypeRegistry;

struct AssemblyHelperState {
    std::map<const TypeRegistry*, AssemblyHelper::TypeLookup> cachedAssemblyTypeLookups;
};

AssemblyHelperState& State() { return engine::Runtime::Current().State<AssemblyHelperState>(); }

bool Keeps(const TypeInfo& baseType, const TypeInfo& type, AssemblyHelper::RetrievalOptions option) {
    if (!AssemblyHelper::IsSubclass(baseType, type)) return false;
    // An open generic definition cannot be made, so it is never a concrete plug-in.
    if (type.IsAbstract() || type.IsGenericDefinition()) return false;
    switch (option) {
        case AssemblyHelper::RetrievalOptions::NonBehaviour:
            return !type.IsComponent();
        case AssemblyHelper::RetrievalOptions::TypesWithNoSubClasses:
            return !AssemblyHelper::TypeHasSubClass(type);
        case AssemblyHelper::RetrievalOptions::None:
            return true;
    }
    return true;
}

}  // namespace

const AssemblyHelper::TypeList& AssemblyHelper::GetConcreteDerivedTypes(const TypeInfo& baseType,
                                                                        RetrievalOptions retrievalOptions,
                                                                        const TypeRegistry* assembly) {
    if (!assembly) assembly = baseType.Registry();
    if (!assembly) {
        engine::Log::Error("AssemblyHelper: " + baseType.FullName() + " is not a registered type; no types found");
        static const TypeList none;
        return none;
    }
    TypeLookup& lookup = State().cachedAssemblyTypeLookups[assembly];
    auto key = std::make_pair(&baseType, retrievalOptions);
    if (auto cached = lookup.typesByBaseAndOption.find(key); cached != lookup.typesByBaseAndOption.end())
        return cached->second;
    TypeList found;
    for (const TypeInfo* type : assembly->Types())
        if (Keeps(baseType, *type, retrievalOptions)) found.push_back(type);
    return lookup.typesByBaseAndOption.emplace(key, std::move(found)).first->second;
}

bool AssemblyHelper::IsSubclass(const TypeInfo& parentType, const TypeInfo& subType) {
    if (parentType.IsGeneric()) return IsSubclassOfRawGeneric(parentType, subType);
    return parentType.IsAssignableFrom(subType);
}

bool AssemblyHelper::IsSubclassOfRawGeneric(const TypeInfo& genericType, const TypeInfo& typeToCheck) {
    const TypeInfo* root = typeToCheck.Registry() ? typeToCheck.Registry()->Find<engine::Reflected>() : nullptr;
    for (const TypeInfo* t = &typeToCheck; t && t != root; t = t->Base()) {
        if (t == &genericType || t->GenericDefinition() == &genericType) return true;
    }
    return false;
}

bool AssemblyHelper::TypeHasSubClass(const TypeInfo& type) {
    if (!type.Registry()) return false;
    for (const TypeInfo* other : type.Registry()->Types())
        if (other->Base() == &type) return true;
    return false;
}

bool AssemblyHelper::DoesClassExist(std::string_view className, const TypeRegistry* assembly) {
    if (!assembly) assembly = engine::CurrentTypeRegistry();
    return assembly && assembly->FindByName(className) != nullptr;
}

const std::map<const TypeRegistry*, AssemblyHelper::TypeLookup>& AssemblyHelper::CachedAssemblyTypeLookups() {
    return State().cachedAssemblyTypeLookups;
}

std::unique_ptr<engine::Reflected> AssemblyHelper::CreatePlugin(const TypeInfo& type) {
    if (!type.CanCreate()) {
        engine::Log::Error("AssemblyHelper: " + type.FullName() + " has no parameterless constructor; not created");
        return nullptr;
    }
    return type.Create();
}

}  // namespace Vorn::Helper
