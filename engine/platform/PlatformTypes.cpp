/*
 * Registers the RuntimePlatform enumeration under its engine name, with its value names taken from
 * RuntimePlatformNames.
 */
#include "engine/platform/PlatformTypes.h"

#include "engine/platform/RuntimePlatform.h"
#include "engine/reflection/TypeRegistry.h"

namespace engine {

void RegisterPlatformTypes(TypeRegistry& registry) {
    registry.Enum<RuntimePlatform>("Engine.RuntimePlatform").Names(RuntimePlatformNames);
}

}  // namespace engine
