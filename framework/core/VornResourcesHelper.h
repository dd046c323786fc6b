#pragma once
// Settings assets and scene-object templates named after their type, in the resources folder
// "Vorn/". A missing one is nullopt without a log line: each caller reports it in its own words.
// Scene-object templates are registered with the resources as engine::Template products:
//
//   engine::Resources::RegisterTemplate<engine::Template>("Vorn/LoadingScreen", [] { return loadingScreen; });

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflection/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace Vorn {

class VornResourcesHelper {
public:
    VornResourcesHelper() = delete;

    static constexpr std::string_view VornRelativeResourcesLocation = "Vorn/";
    // The same folder as a project path, for editor tooling.
    static constexpr std::string_view VornAbsoluteResourcesLocation = "Assets/Resources/Vorn/";

    // The asset "Vorn/" + T's simple type name, read into T.
    template <class T>
    static std::optional<T> LoadObject() {
        std::optional<std::string> path = PathOf(engine::TypeOf<T>());
        if (!path) return std::nullopt;
        return engine::Resources::Load<T>(*path);
    }
    // The same for a type known at run time, untyped.
    static std::optional<nlohmann::json> LoadObject(const engine::TypeInfo& type);
    static std::optional<engine::Template> LoadSceneObject(const engine::TypeInfo& type);

private:
    // Null (with an error line) for a type the registry does not know, which has no name.
    static std::optional<std::string> PathOf(const engine::TypeInfo& type);
};

}  // namespace Vorn
