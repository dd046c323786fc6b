/*
 * Turns a registered type into a resource path and fetches the JSON asset or template stored under
 * it. PathOf comes first in each lookup, and its empty result ends the lookup.
 */
#include "framework/core/VornResourcesHelper.h"

#include <functional>
#include <typeinfo>

#include "engine/core/Log.h"

namespace Vorn {

// A type named LoadingScreen gives "Vorn/LoadingScreen".
std::optional<std::string> VornResourcesHelper::PathOf(const engine::TypeInfo& type) {
    if (type.IsRegistered()) return std::string(VornRelativeResourcesLocation) + type.Name();
    // The message uses the C++ runtime name because an unregistered type has no registry name.
    engine::Log::Error(std::string("VornResourcesHelper: ") + type.CppType().name() +
                       " is not in the type registry, so it has no resource name");
    return std::nullopt;
}

std::optional<nlohmann::json> VornResourcesHelper::LoadObject(const engine::TypeInfo& type) {
    std::optional<std::string> path = PathOf(type);
    if (!path) return std::nullopt;
    return engine::Resources::LoadJson(*path);
}

std::optional<engine::Template> VornResourcesHelper::LoadSceneObject(const engine::TypeInfo& type) {
    std::optional<std::string> path = PathOf(type);
    if (!path) return std::nullopt;
    const std::function<engine::Template()>* build = engine::Resources::FindTemplate<engine::Template>(*path);
    if (!build) return std::nullopt;
    // The builder runs on every call, so nothing is cached here.
    return (*build)();
}

}  // namespace Vorn
