/*
 * Registers the root object, the built-in values and the string list itself, then passes the same
 * registry to each module's function. The calls run in a fixed sequence, so where a new one is
 * placed decides its place in the type order.
 */
#include "engine/reflection/EngineTypes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/platform/PlatformTypes.h"
#include "engine/reflection/Reflected.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneTypes.h"
#include "engine/time/DateTime.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    registry.Class<Reflected>("System.Object").InAssembly(std::string(SystemAssemblyName));

    // Each C++ type is paired with its .NET name, so float is System.Single and not System.Float.
    registry.Primitive<bool>("System.Boolean");
    registry.Primitive<std::int32_t>("System.Int32");
    registry.Primitive<std::int64_t>("System.Int64");
    registry.Primitive<float>("System.Single");
    registry.Primitive<double>("System.Double");
    registry.Primitive<std::string>("System.String");
    registry.Primitive<DateTime>("System.DateTime");

    // The `1 suffix is .NET's count of generic arguments.
    registry.GenericDefinition<std::vector>("System.Collections.Generic.List`1")
        .InAssembly(std::string(SystemAssemblyName));
    // Registered without a name, since Of derives it from the definition and argument.
    registry.Class<std::vector<std::string>>().Of<std::vector, std::string>();

    RegisterPlatformTypes(registry);
    RegisterSceneTypes(registry);
    RegisterInputTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterAnimTypes(registry);
    RegisterAudioTypes(registry);
}

}  // namespace engine
