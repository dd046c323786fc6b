#pragma once
// The scene module's classes in the program's type list.

namespace engine {

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& registry);

}  // namespace engine
