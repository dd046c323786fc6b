#pragma once
// The render module's classes in the program's type list.

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
