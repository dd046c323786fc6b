#pragma once
// The helper module's classes in the program's type list: the string, identifier, file, path,
// colour, scene and vector helpers and the small shared records beside them.

namespace engine {
class TypeRegistry;
}

namespace Vorn::Helper {

void RegisterHelperTypes(engine::TypeRegistry& registry);

}  // namespace Vorn::Helper
