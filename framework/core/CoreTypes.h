#pragma once
// The start-up module's classes in the program's type list: scene flow, resources, build and
// Android hooks.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Core {

void RegisterCoreTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Core
