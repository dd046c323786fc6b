/*
 * Collects type descriptions, links them to each other in one finishing pass, and answers lookups
 * by C++ type or by name. Registration records bases and interfaces only as C++ types, so a type
 * may name one that is added later. Finish turns these into pointers for all types first, because
 * naming and the component flag both follow those links. The finished registry is then put in the
 * state of the current Runtime, where TypeInfoFor asks it before falling back on a placeholder.
 */
#include "engine/reflection/TypeRegistry.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct TypeRegistryState {
    std::shared_ptr<const TypeRegistry> registry;
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> placeholders;
};

std::string SimpleNameOf(const std::string& fullName) {
    // Cuts off the arguments first, as they hold dots too, then keeps what follows the last dot or
    // plus: "A.B+C[[D.E, F]]" gives "C".
    std::string plain = fullName.substr(0, fullName.find('['));
    std::size_t separator = plain.find_last_of(".+");
    return separator == std::string::npos ? plain : plain.substr(separator + 1);
}

}  // namespace

TypeRegistry::TypeRegistry(std::string assemblyName) : assemblyName(std::move(assemblyName)) {}

TypeInfo& TypeRegistry::Add(std::type_index type, std::string fullName) {
    auto info = std::make_unique<TypeInfo>(type);
    info->fullName = std::move(fullName);
    info->name.clear();  // set when finished
    TypeInfo& added = *info;
    // A refused type still gets a live description, kept in `rejected`, so the builder holding the
    // reference can go on writing to it. It has no registry pointer and no lookup finds it; for a
    // duplicate, the first registration stays in force.
    if (finished || byCppType.contains(type)) {
        registrationProblems.push_back(std::string(finished ? "registered after Finish: " : "registered twice: ") +
                                       (added.fullName.empty() ? type.name() : added.fullName));
        rejected.push_back(std::move(info));
        return added;
    }
    added.registry = this;
    byCppType[type] = &added;
    ordered.push_back(&added);
    types.push_back(std::move(info));
    return added;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byCppType.find(type);
    return it == byCppType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) const {
    auto it = byFullName.find(std::string(fullName));
    return it == byFullName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) const {
    for (const TypeInfo* type : ordered)
        if (type->Name() == name) return type;
    return nullptr;
}

// ---- Finish

const TypeInfo* TypeRegistry::Resolve(std::type_index type, const TypeInfo& user, std::string_view role,
                                      std::vector<std::string>& problems) const {
    const TypeInfo* found = Find(type);
    if (!found)
        problems.push_back(user.fullName + ": its " + std::string(role) + " " + type.name() + " is not registered");
    return found;
}

void TypeRegistry::ResolveHierarchy(TypeInfo& info, std::vector<std::string>& problems) {
    if (info.baseCpp && info.macroBaseCpp && *info.baseCpp != *info.macroBaseCpp)
        problems.push_back(info.fullName +
                           ": registered with another base than its VORN_CLASS names; is VORN_CLASS missing?");
    // An explicitly registered base wins over the one from VORN_CLASS, even after a mismatch was
    // reported.
    if (auto baseCpp = info.baseCpp ? info.baseCpp : info.macroBaseCpp)
        info.base = Resolve(*baseCpp, info, "base", problems);
    // An interface or argument that is not registered is reported and left out, so these lists
    // hold no null; a missing base leaves a null pointer.
    for (std::type_index implemented : info.interfaceCpp)
        if (const TypeInfo* found = Resolve(implemented, info, "interface", problems)) info.interfaces.push_back(found);
    if (info.genericDefinitionCpp)
        info.genericDefinition = Resolve(*info.genericDefinitionCpp, info, "generic definition", problems);
    for (std::type_index argument : info.genericArgumentCpp)
        if (const TypeInfo* found = Resolve(argument, info, "generic argument", problems))
            info.genericArguments.push_back(found);
}

// Closed generic names need their arguments' names first, so naming recurses; `naming` holds
// the types being named to stop a cycle.
void TypeRegistry::ResolveName(TypeInfo& info, std::vector<std::string>& problems,
                               std::vector<const TypeInfo*>& naming) {
    // An empty name means not named yet, so a type already reached through another type's
    // arguments is not named twice.
    if (!info.name.empty()) return;
    for (const TypeInfo* open : naming)
        if (open == &info) return;
    naming.push_back(&info);
    if (info.genericDefinition && info.fullName.empty()) {
        // The link is const, so the writable entry comes from byCppType; at() finds it because
        // Resolve took the link from the same map.
        ResolveName(*byCppType.at(info.genericDefinition->cppType), problems, naming);
        std::string arguments;
        for (const TypeInfo* argument : info.genericArguments) {
            ResolveName(*byCppType.at(argument->cppType), problems, naming);
            // Each argument gets its own brackets inside the outer pair: G`2 with X of assembly A
            // and Y of assembly B becomes "G`2[[X, A],[Y, B]]".
            arguments += (arguments.empty() ? "[" : ",[") + argument->AssemblyQualifiedName() + "]";
        }
        info.fullName = info.genericDefinition->fullName + "[" + arguments + "]";
    }
    if (info.fullName.empty()) {
        problems.push_back(std::string("a type has no full name: ") + info.cppType.name());
        info.fullName = info.cppType.name();
    }
    if (!info.assemblyGiven)
        info.assemblyName = info.genericDefinition ? info.genericDefinition->assemblyName : assemblyName;
    info.name = SimpleNameOf(info.fullName);
    naming.pop_back();
}

void TypeRegistry::ResolveMembers(TypeInfo& info) {
    // The walk starts at the type itself, so a component root counts as a component too. It needs
    // the base links of other types, which Finish has set by now.
    for (const TypeInfo* t = &info; t; t = t->base) {
        if (t->isComponentRoot) info.isComponent = true;
        if (t->base == &info) break;  // a base cycle among generic definitions
    }
    for (MemberInfo& member : info.members) member.memberType = Find(member.memberCppType);
}

std::vector<std::string> TypeRegistry::Finish() {
    if (finished) return {};
    std::vector<std::string> problems = registrationProblems;
    for (auto& info : types) ResolveHierarchy(*info, problems);
    std::vector<const TypeInfo*> naming;
    for (auto& info : types) ResolveName(*info, problems, naming);
    for (auto& info : types) {
        // emplace keeps the entry already there, so the earlier registration is the one
        // FindByFullName answers for a shared name.
        if (!byFullName.emplace(info->fullName, info.get()).second)
            problems.push_back("two types share the full name " + info->fullName);
        ResolveMembers(*info);
    }
    finished = true;
    for (const std::string& problem : problems) Log::Error("Type registry: " + problem);
    return problems;
}

// ---- Self-check

std::vector<const TypeInfo*> TypeRegistry::CheckClassMacros() const {
    std::vector<const TypeInfo*> missing;
    for (const TypeInfo* type : ordered) {
        if (type->IsAbstract() || !type->CanCreate()) continue;
        std::unique_ptr<Reflected> object;
        try {
            object = type->Create();
        } catch (const std::exception& error) {
            Log::Error("Type registry: could not create " + type->FullName() + " for the type check: " + error.what());
            continue;
        }
        const TypeInfo& answered = object->GetType();
        // A class without the macro inherits GetType() and so answers with a base's C++ type.
        // Comparing C++ types rather than addresses lets a placeholder for the same type pass.
        if (answered.CppType() == type->CppType()) continue;
        Log::Error("Type registry: " + type->FullName() + " answers GetType() with " + answered.FullName() +
                   "; VORN_CLASS is missing from its body");
        missing.push_back(type);
    }
    return missing;
}

// ---- The current Runtime's registry

void UseTypeRegistry(std::shared_ptr<const TypeRegistry> registry) {
    // Null is let through and leaves the Runtime with no registry, so TypeInfoFor then answers
    // with placeholders.
    if (registry && !registry->IsFinished()) {
        Log::Error("Type registry: a registry must be finished before it is used; ignored");
        return;
    }
    TypeRegistryState& state = Runtime::Current().State<TypeRegistryState>();
    state.registry = std::move(registry);
}

const TypeRegistry* CurrentTypeRegistry() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    TypeRegistryState* state = runtime->FindState<TypeRegistryState>();
    return state ? state->registry.get() : nullptr;
}

const TypeInfo& TypeInfoFor(std::type_index type) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) {
        // Without a Runtime there is no state to keep placeholders in, so every type gets this one
        // shared description of void.
        static const TypeInfo noRuntime(std::type_index(typeid(void)));
        return noRuntime;
    }
    TypeRegistryState& state = runtime->State<TypeRegistryState>();
    // The registry is asked first on each call, so a placeholder made before it was set does not
    // hide a registered type.
    if (state.registry)
        if (const TypeInfo* found = state.registry->Find(type)) return *found;
    auto& placeholder = state.placeholders[type];
    // The entry is made once per type, so the warning comes at most once for each in this state.
    if (!placeholder) {
        placeholder = std::make_unique<TypeInfo>(type);
        if (state.registry) Log::Warning(std::string("Type registry: no registered type for ") + type.name());
    }
    return *placeholder;
}

}  // namespace engine
