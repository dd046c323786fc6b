// Stand-in for the type registry's lookup so the engine links before the registry exists.
// Weak, so the registry's own definition wins; delete this file once the registry is merged.

#include <typeindex>

#include "engine/reflection/Reflected.h"

namespace engine {

class TypeInfo {};

__attribute__((weak)) const TypeInfo& TypeInfoFor(std::type_index) {
    static const TypeInfo unregistered;
    return unregistered;
}

}  // namespace engine
